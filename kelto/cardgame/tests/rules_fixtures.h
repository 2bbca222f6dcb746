// Shared by the card game's tests, without any window: cards written as short
// strings, a stacked deck, and a fake machine and a fake window that log what the
// rules tell them.
#pragma once

#include "cardgame/high_low.h"
#include "cards/codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cardgame::test {

// "7C" is the seven of clubs, "AH" the ace of hearts, "TD" the ten of diamonds, "KS"
// the king of spades.
inline std::int16_t card(std::string_view text) {
    const auto card = cards::parseCard(text);
    EXPECT_TRUE(card.has_value()) << text;
    return card.value_or(std::int16_t(0));
}

// Short text of a card for logs: "KC"; "--" for no card.
inline std::string text(std::int16_t card) {
    if (card < 1 || card > 52)
        return "--";
    const cards::DecodedCard d = cards::decodeCard(card);
    return {"A23456789TJQK"[d.rank - 1], "CHDS"[d.suit]};
}

// Puts the given cards at deck positions first, first + 1, ...
inline void stackDeck(cards::CardDeck& deck, int first,
                      const std::vector<std::string_view>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i)
        deck(first + int(i)) = card(cards[i]);
}

// A whole deck in the order ace to king of clubs, hearts, diamonds, spades, with
// `top` moved to the top in the order given.
inline void stackWholeDeck(cards::CardDeck& deck, const std::vector<std::string_view>& top) {
    std::vector<std::int16_t> order;
    for (std::string_view c : top)
        order.push_back(card(c));
    for (std::int16_t card = 1; card <= 52; ++card)
        if (std::find(order.begin(), order.end(), card) == order.end())
            order.push_back(card);
    for (int p = 1; p <= 52; ++p)
        deck(p) = order[std::size_t(p - 1)];
}

// The slot machine as the rules see it: the stake in a plain number, every booking
// and cue written to the log ("book", "double", "lose", "take", "win cue 2",
// "lose cue", "tick").
class FakeMachine final : public CardGameMachine {
  public:
    explicit FakeMachine(std::vector<std::string>& log) : log_(log) {}
    double stake() const override { return amount; }
    void bookStake() override { log_.push_back("book"); }
    void doubleStake() override {
        amount *= 2;
        log_.push_back("double");
    }
    void loseStake() override {
        amount = 0;
        log_.push_back("lose");
    }
    void takeStake() override {
        taken = amount;
        log_.push_back("take");
    }
    void playWinCue(int sound) override { log_.push_back("win cue " + std::to_string(sound)); }
    void playLoseCue() override { log_.push_back("lose cue"); }
    void playTickCue() override { log_.push_back("tick"); }

    double amount = 5;
    double taken = -1; // the stake at Take; -1 while not taken

  private:
    std::vector<std::string>& log_;
};

// The window as the rules see it: cards laid are logged ("up 7 KC", "back 8") and
// kept by position, the way they would lie on the table.
class FakeView final : public CardGameView {
  public:
    explicit FakeView(std::vector<std::string>& log) : log_(log) {}
    void showCard(int position, std::int16_t card) override {
        table[position] = card;
        log_.push_back("up " + std::to_string(position) + " " + text(card));
    }
    void showCardBack(int position) override {
        table[position] = 0;
        log_.push_back("back " + std::to_string(position));
    }
    void showCards() override { log_.push_back("cards"); }
    void showWinnings(const std::string& amount) override {
        winnings = amount;
        log_.push_back("winnings " + amount);
    }
    void showResult(const std::string& text) override {
        result = text;
        log_.push_back("result " + text);
    }
    void showButton(GameButton button, bool visible) override {
        shown[button] = visible;
        log_.push_back(std::string(visible ? "show " : "hide ") + name(button));
    }
    void enableGuesses() override { log_.push_back("enable guesses"); }
    void setTakeCaption(const std::string& caption) override {
        takeCaption = caption;
        log_.push_back("take caption " + caption);
    }
    void closeGame() override { log_.push_back("close"); }

    // Buttons as the window would show them, by name: "Higher Lower" before a guess.
    std::string visibleButtons() const {
        std::string names;
        for (auto [button, on] : shown)
            if (on)
                names += (names.empty() ? "" : " ") + std::string(name(button));
        return names;
    }
    static const char* name(GameButton b) {
        const char* names[] = {"Higher", "Lower", "Double", "Take"};
        return names[int(b)];
    }

    std::map<int, std::int16_t> table; // deck position -> card face up, 0 face down
    std::string winnings, result, takeCaption = "Take";
    std::map<GameButton, bool> shown{{GameButton::Higher, true},
                                     {GameButton::Lower, true},
                                     {GameButton::Double, false},
                                     {GameButton::Take, false}};

  private:
    std::vector<std::string>& log_;
};

// The guess that wins against a card of this rank (none wins against a 7).
inline Guess rightGuess(int rank) {
    return rank >= 8 ? Guess::Higher : Guess::Lower;
}

} // namespace cardgame::test
