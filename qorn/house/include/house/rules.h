// The rules of a blackjack table, in one record. The game's routines, the
// exact calculator, the coach, the simulator and the strategy chart read them
// from here, so no two of them can play different games. Each rule that tables
// differ in is a value; the machine's own table is kMachine.
//
// Fixed for every table: one split, one card to each split ace, no double on a
// split ace, no surrender, and the dealer's two-card 21 settled at the deal.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace house {

enum class Soft17 { Hit, Stand };

// Which first two cards may be doubled.
enum class DoubleOn { AnyTwo, NineToEleven, TenEleven };

// A payout as players say it: `win` to `per`, so {2, 1} is "2 to 1".
struct Odds {
    int win = 1;
    int per = 1;
    constexpr double perCoin() const { return double(win) / double(per); }
    // What `stake` coins win, rounded down to whole coins.
    constexpr int winOn(int stake) const { return stake * win / per; }
    constexpr bool operator==(const Odds&) const = default;
};

struct Rules {
    int decks = 2;
    Soft17 soft17 = Soft17::Hit;
    Odds blackjack{2, 1}; // a two-card 21 of an unsplit hand
    DoubleOn doubleOn = DoubleOn::NineToEleven;
    bool doubleAfterSplit = false;
    // A hand that reaches this many cards stands by itself; 0 = no limit.
    int handCardLimit = 10;
    int splitHandCardLimit = 5;
    // The dealer stops drawing at this many cards, whatever the total; 0 = no limit.
    int dealerCardLimit = 10;
    // Insurance, offered when the dealer shows an ace: up to this many coins,
    // paid at these odds when the dealer has 21.
    int insuranceMost = 10;
    Odds insurance{2, 1};
    constexpr bool operator==(const Rules&) const = default;
};

inline constexpr int kCardsInDeck = 52;

// The shoes a table may deal from, and the largest, which sizes the records.
inline constexpr std::array<int, 5> kDeckChoices{1, 2, 4, 6, 8};
inline constexpr int kMostDecks = 8;

// This machine: two decks, the dealer hits a soft 17, a blackjack pays 2 to 1,
// doubles on 9 to 11 only and never after a split, ten places for a hand, five
// for a split hand, ten for the dealer, insurance up to 10 coins at 2 to 1.
inline constexpr Rules kMachine{};

// The usual two-deck casino game that published tables describe: the dealer
// hits a soft 17, a blackjack pays 3 to 2, a double on any first two cards, also
// after a split, no limit on the cards of a hand.
constexpr Rules commonGame() {
    Rules r;
    r.blackjack = {3, 2};
    r.doubleOn = DoubleOn::AnyTwo;
    r.doubleAfterSplit = true;
    r.handCardLimit = 0;
    r.splitHandCardLimit = 0;
    r.dealerCardLimit = 0;
    return r;
}

// Whether the dealer draws to a hand of `cards` cards totalling `total`
// (`soft`: an ace in it still counts 11).
constexpr bool dealerDraws(const Rules& r, int total, bool soft, int cards) {
    if (r.dealerCardLimit > 0 && cards >= r.dealerCardLimit)
        return false;
    return total < 17 || (total == 17 && soft && r.soft17 == Soft17::Hit);
}

// Whether a first two cards totalling `total` may be doubled (the split rule
// and the cards' count are the caller's).
constexpr bool mayDouble(const Rules& r, int total) {
    switch (r.doubleOn) {
    case DoubleOn::AnyTwo:
        return true;
    case DoubleOn::NineToEleven:
        return total >= 9 && total <= 11;
    case DoubleOn::TenEleven:
        return total == 10 || total == 11;
    }
    return false;
}

// The shoe is reshuffled at the start of a hand once more than this many of its
// cards are used: 45 a deck, the machine's 90 of 104 at every size of shoe.
constexpr int reshuffleAfter(const Rules& r) {
    return 45 * r.decks;
}

// Whether a table can deal these rules: a shoe it knows, payouts that pay
// something, and hands that fit the places drawn for them.
bool playable(const Rules& r);

// Rule sets a player meets at other tables, each named. The first is this
// machine's. Each keeps the machine's table as it is drawn: ten places for a
// hand, five for a split hand, ten for the dealer, insurance up to 10 coins.
struct Preset {
    std::string_view id;   // for the command line: "machine", "six-deck"
    std::string_view name; // for players: "This machine"
    Rules rules;
};
std::span<const Preset> presets();
// The preset by its id, or none.
const Preset* presetById(std::string_view id);
// The preset whose rules these are, or none (the player's own mix).
const Preset* presetOf(const Rules& r);

// One switch each, in the words of the command line and of the kept settings:
// "hit" / "stand", "3:2", "any" / "9-11" / "10-11", "yes" / "no".
std::string soft17Word(Soft17 s);
std::string oddsWord(const Odds& o);
std::string doubleWord(DoubleOn d);
std::optional<int> parseDecks(std::string_view text);
std::optional<Soft17> parseSoft17(std::string_view text);
// Only the payouts a table offers a blackjack: 3:2, 6:5 and 2:1.
std::optional<Odds> parseBlackjack(std::string_view text);
std::optional<DoubleOn> parseDouble(std::string_view text);

// The switches as one line of text to keep ("decks=6 soft17=stand blackjack=3:2
// double=any das=yes"), and back, on the machine's table; none for a line that
// is not one, or rules no table here deals.
std::string toText(const Rules& r);
std::optional<Rules> fromText(std::string_view text);

// The rules in force in one short line for the table: "2 decks  H17  BJ 2:1
// Double 9-11  No DAS", in the words players use at tables.
std::string shortLine(const Rules& r);

// The rules for players, a phrase each, the first capitalised: "Two decks",
// "the dealer hits a soft 17", "blackjack pays 2 to 1", "double on 9, 10 or 11
// only, not after a split", "one split".
std::vector<std::string> describe(const Rules& r);
// "two-deck", as in "a fresh two-deck shoe".
std::string shoeWord(const Rules& r);

} // namespace house
