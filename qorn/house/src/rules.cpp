#include "house/rules.h"

#include <array>

namespace house {

namespace {

std::string number(int n) {
    static constexpr std::array<const char*, 9> kWords = {"no",   "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight"};
    return n >= 0 && n < int(kWords.size()) ? kWords[std::size_t(n)] : std::to_string(n);
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string odds(const Odds& o) {
    return std::to_string(o.win) + " to " + std::to_string(o.per);
}

} // namespace

std::vector<std::string> describe(const Rules& r) {
    const std::string decks = number(r.decks) + (r.decks == 1 ? " deck" : " decks");
    const std::string soft17 =
        r.soft17 == Soft17::Hit ? "the dealer hits a soft 17" : "the dealer stands on a soft 17";
    std::string doubling =
        r.doubleOn == DoubleOn::AnyTwo ? "double on any two cards" : "double on 9, 10 or 11 only";
    doubling += r.doubleAfterSplit ? ", also after a split" : ", not after a split";
    return {capitalised(decks), soft17, "blackjack pays " + odds(r.blackjack), doubling,
            "one split"};
}

std::string shoeWord(const Rules& r) {
    return number(r.decks) + "-deck";
}

} // namespace house
