/*
 * Builds the one-line description of the cards on the table, naming the dealer's and the player's
 * cards in slot order. describeTable reads the dealer's slots, then reads the player's slots
 * either as one hand or, when split, as two hands divided at kSplitHandSlots. playerSlots gathers
 * the spoken names of the filled slots in a range, and listOf joins them with commas.
 */
#include "qorn/table_text.h"

#include "cards/codes.h"

#include <vector>

namespace qorn {

namespace {

// The cards of slots first to last, joined by commas; "no cards" when empty.
std::string listOf(const std::vector<std::string>& names) {
    if (names.empty())
        return "no cards";
    std::string text = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        text += ", " + names[i];
    return text;
}

// Reads slots first to last inclusive; a slot holding 0 is empty and is skipped, so only dealt
// cards get a name.
std::vector<std::string> playerSlots(const rules::TableState& t, int first, int last) {
    std::vector<std::string> names;
    for (int slot = first; slot <= last; ++slot)
        if (t.PlayerCards[std::size_t(slot)] != 0)
            names.push_back(cards::spokenCard(t.PlayerCards[std::size_t(slot)]));
    return names;
}

} // namespace

std::string describeTable(const rules::TableState& t, bool holeShown) {
    std::vector<std::string> dealer;
    for (int slot = 1; slot <= rules::kHandSlots; ++slot) {
        const std::int16_t card = t.DealerCards[std::size_t(slot)];
        if (card == 0)
            continue;
        // The second dealer card is read as "hidden card" only while a hand is in play and
        // holeShown is false; once the hand is over it is spoken like any other card.
        const bool hidden = slot == 2 && t.HandActive == 1 && !holeShown;
        dealer.push_back(hidden ? "hidden card" : cards::spokenCard(card));
    }
    // Only the player's first slot is checked: with no dealer card and that slot empty, nothing
    // has been dealt.
    if (dealer.empty() && t.PlayerCards[1] == 0)
        return "No cards on the table";
    std::string text = "Dealer: " + listOf(dealer) + "; ";
    if (t.SplitMode == 0)
        return text + "Player: " + listOf(playerSlots(t, 1, rules::kHandSlots));
    // A split gives, for instance, "Dealer: ...; Player, hand 1: ...; hand 2 (in play): ..." while
    // SplitHand is 2 and the hand is active; "(in play)" never appears once the hand is over.
    const bool playing = t.HandActive == 1;
    const char* inPlay = " (in play)";
    text += std::string("Player, hand 1") + (playing && t.SplitHand == 1 ? inPlay : "") + ": " +
            listOf(playerSlots(t, 1, rules::kSplitHandSlots));
    text += std::string("; hand 2") + (playing && t.SplitHand == 2 ? inPlay : "") + ": " +
            listOf(playerSlots(t, rules::kSplitHandSlots + 1, rules::kHandSlots));
    return text;
}

} // namespace qorn
