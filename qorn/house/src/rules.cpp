/*
 * Turns a Rules record into words for players, for the table line and for the kept settings, reads
 * the settings back, and holds the named presets. Every preset is built by table() from kMachine,
 * so its card limits and insurance stay the machine's, which is what playable() demands. toText()
 * and fromText() use the same word functions for each switch, so a line written by one is read by
 * the other.
 */
#include "house/rules.h"

#include <algorithm>
#include <array>

namespace house {

namespace {

// Spells 0 to 8 as words; any other number stays in digits, so 10 gives "10".
std::string number(int n) {
    static constexpr std::array<const char*, 9> kWords = {"no",   "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight"};
    return n >= 0 && n < int(kWords.size()) ? kWords[std::size_t(n)] : std::to_string(n);
}

// Only an ASCII lowercase first letter is raised; anything else is left as it is.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// The players' form, "2 to 1"; oddsWord gives the settings' "2:1".
std::string odds(const Odds& o) {
    return std::to_string(o.win) + " to " + std::to_string(o.per);
}

} // namespace

// Five phrases, only the first capitalised; "one split" is the same for every table.
std::vector<std::string> describe(const Rules& r) {
    const std::string decks = number(r.decks) + (r.decks == 1 ? " deck" : " decks");
    const std::string soft17 =
        r.soft17 == Soft17::Hit ? "the dealer hits a soft 17" : "the dealer stands on a soft 17";
    std::string doubling = r.doubleOn == DoubleOn::AnyTwo         ? "double on any two cards"
                           : r.doubleOn == DoubleOn::NineToEleven ? "double on 9, 10 or 11 only"
                                                                  : "double on 10 or 11 only";
    // The split rule rides on the doubling phrase rather than getting a phrase of its own.
    doubling += r.doubleAfterSplit ? ", also after a split" : ", not after a split";
    return {capitalised(decks), soft17, "blackjack pays " + odds(r.blackjack), doubling,
            "one split"};
}

std::string shoeWord(const Rules& r) {
    return number(r.decks) + "-deck";
}

// Besides a known shoe and a nonzero payout, the three card limits must be the machine's, the
// places the table draws; commonGame(), with no limits, fails here. Insurance and the doubling
// rules are not checked.
bool playable(const Rules& r) {
    const bool knownShoe =
        std::find(kDeckChoices.begin(), kDeckChoices.end(), r.decks) != kDeckChoices.end();
    return knownShoe && r.blackjack.win > 0 && r.blackjack.per > 0 &&
           r.handCardLimit == kMachine.handCardLimit &&
           r.splitHandCardLimit == kMachine.splitHandCardLimit &&
           r.dealerCardLimit == kMachine.dealerCardLimit;
}

namespace {

// Starts from kMachine so that only the five switches differ.
constexpr Rules table(int decks, Soft17 soft17, Odds blackjack, DoubleOn doubleOn, bool das) {
    Rules r = kMachine;
    r.decks = decks;
    r.soft17 = soft17;
    r.blackjack = blackjack;
    r.doubleOn = doubleOn;
    r.doubleAfterSplit = das;
    return r;
}

constexpr Odds kThreeToTwo{3, 2};
constexpr Odds kSixToFive{6, 5};

// The machine comes first; each other preset differs from the rest in at least one switch, so
// presetOf() finds each by its rules.
constexpr std::array<Preset, 7> kPresets{{
    {"machine", "This machine", kMachine},
    {"double-deck", "Two decks, 3 to 2",
     table(2, Soft17::Hit, kThreeToTwo, DoubleOn::AnyTwo, true)},
    {"single-deck", "One deck, 3 to 2",
     table(1, Soft17::Hit, kThreeToTwo, DoubleOn::TenEleven, false)},
    {"six-deck", "Six decks, stands on soft 17",
     table(6, Soft17::Stand, kThreeToTwo, DoubleOn::AnyTwo, true)},
    {"six-deck-h17", "Six decks, hits soft 17",
     table(6, Soft17::Hit, kThreeToTwo, DoubleOn::AnyTwo, true)},
    {"six-to-five", "Six decks, blackjack 6 to 5",
     table(6, Soft17::Hit, kSixToFive, DoubleOn::AnyTwo, true)},
    {"eight-deck", "Eight decks", table(8, Soft17::Stand, kThreeToTwo, DoubleOn::AnyTwo, true)},
}};

} // namespace

std::span<const Preset> presets() {
    return kPresets;
}

// A linear search over the seven presets; an unknown id gives nullptr.
const Preset* presetById(std::string_view id) {
    for (const Preset& p : kPresets)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Compares every field, insurance and limits included, so rules that match a preset's five
// switches but differ elsewhere give nullptr.
const Preset* presetOf(const Rules& r) {
    for (const Preset& p : kPresets)
        if (p.rules == r)
            return &p;
    return nullptr;
}

std::string soft17Word(Soft17 s) {
    return s == Soft17::Hit ? "hit" : "stand";
}

std::string oddsWord(const Odds& o) {
    return std::to_string(o.win) + ":" + std::to_string(o.per);
}

std::string doubleWord(DoubleOn d) {
    switch (d) {
    case DoubleOn::AnyTwo:
        return "any";
    case DoubleOn::NineToEleven:
        return "9-11";
    case DoubleOn::TenEleven:
        return "10-11";
    }
    // Reached only for a value outside the enumeration.
    return "any";
}

// Matched against the digits of each allowed size, so "3", "02" or " 2" are refused.
std::optional<int> parseDecks(std::string_view text) {
    for (int d : kDeckChoices)
        if (text == std::to_string(d))
            return d;
    return std::nullopt;
}

std::optional<Soft17> parseSoft17(std::string_view text) {
    if (text == "hit")
        return Soft17::Hit;
    if (text == "stand")
        return Soft17::Stand;
    return std::nullopt;
}

// Only the three payouts in the list are accepted; "7:5" gives none.
std::optional<Odds> parseBlackjack(std::string_view text) {
    for (Odds o : {kThreeToTwo, kSixToFive, Odds{2, 1}})
        if (text == oddsWord(o))
            return o;
    return std::nullopt;
}

// Reads back exactly what doubleWord() writes.
std::optional<DoubleOn> parseDouble(std::string_view text) {
    for (DoubleOn d : {DoubleOn::AnyTwo, DoubleOn::NineToEleven, DoubleOn::TenEleven})
        if (text == doubleWord(d))
            return d;
    return std::nullopt;
}

std::string toText(const Rules& r) {
    return "decks=" + std::to_string(r.decks) + " soft17=" + soft17Word(r.soft17) +
           " blackjack=" + oddsWord(r.blackjack) + " double=" + doubleWord(r.doubleOn) +
           " das=" + (r.doubleAfterSplit ? "yes" : "no");
}

std::optional<Rules> fromText(std::string_view text) {
    // Starts from the machine so the fields the line does not carry (card limits, insurance) are
    // the machine's.
    Rules r = kMachine;
    int seen = 0;
    while (!text.empty()) {
        // Splits on single spaces; a run of spaces leaves empty words, which are skipped.
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        if (word.empty())
            continue;
        const std::size_t eq = word.find('=');
        // A word without '=' makes the whole line invalid.
        if (eq == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = word.substr(0, eq);
        const std::string_view value = word.substr(eq + 1);
        // An unknown key leaves known false, so a line with "extra=1" is refused.
        bool known = false;
        if (key == "decks") {
            const auto d = parseDecks(value);
            known = d.has_value();
            r.decks = d.value_or(r.decks);
        } else if (key == "soft17") {
            const auto s = parseSoft17(value);
            known = s.has_value();
            r.soft17 = s.value_or(r.soft17);
        } else if (key == "blackjack") {
            const auto o = parseBlackjack(value);
            known = o.has_value();
            r.blackjack = o.value_or(r.blackjack);
        } else if (key == "double") {
            const auto d = parseDouble(value);
            known = d.has_value();
            r.doubleOn = d.value_or(r.doubleOn);
        } else if (key == "das") {
            known = value == "yes" || value == "no";
            // Assigned even for a bad value, but then the whole line is refused below.
            r.doubleAfterSplit = value == "yes";
        }
        if (!known)
            return std::nullopt;
        ++seen;
    }
    // Exactly five accepted pairs are needed: "decks=2" alone gives 1 and fails, and a sixth pair
    // such as a repeated das=no gives 6 and fails.
    if (seen != 5)
        return std::nullopt;
    return r;
}

std::string shortLine(const Rules& r) {
    // Digits here, unlike describe(): "1 deck", "6 decks".
    const std::string decks = std::to_string(r.decks) + (r.decks == 1 ? " deck" : " decks");
    const std::string doubling = r.doubleOn == DoubleOn::AnyTwo         ? "Double any"
                                 : r.doubleOn == DoubleOn::NineToEleven ? "Double 9-11"
                                                                        : "Double 10-11";
    // Three spaces between parts, giving "2 decks   H17   BJ 2:1   Double 9-11   No DAS" for the
    // machine.
    return decks + "   " + (r.soft17 == Soft17::Hit ? "H17" : "S17") + "   BJ " +
           oddsWord(r.blackjack) + "   " + doubling + "   " +
           (r.doubleAfterSplit ? "DAS" : "No DAS");
}

} // namespace house
