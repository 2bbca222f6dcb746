// Shared by the card game window's tests: the machine of the engine as a game finds
// it, a sound player that writes into an event log, and card pictures to compare with.
#pragma once

#include "cardgame/card_game.h"
#include "cards/cards.h"
#include "core/random.h"
#include "core/sound.h"
#include "engine/machine_state.h"
#include "rules_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace cardgame::test {

// Every sound request, as "sound NAME sync|async" ("tick" for the in-memory cue).
class LoggingSoundPlayer final : public core::SoundPlayer {
  public:
    explicit LoggingSoundPlayer(std::vector<std::string>& log) : log_(log) {}
    void playFile(const std::string& path, core::Wait wait, core::Fallback) override {
        log_.push_back("sound " + path.substr(path.find_last_of("/\\") + 1) + suffix(wait));
    }
    void playMemory(const core::Bytes&, core::Wait wait, core::Fallback) override {
        log_.push_back(std::string("sound tick") + suffix(wait));
    }
    void stop() override {}

  private:
    static const char* suffix(core::Wait wait) {
        return wait == core::Wait::Sync ? " sync" : " async";
    }
    std::vector<std::string>& log_;
};

// The machine as a game finds it: a fresh record with the win of the spin at stake,
// quiet sounds and a random source that always draws 0. Set up in the constructor,
// so that members of a derived fixture (a window that loads at once) find it ready.
class CardGameFixture : public testing::Test {
  protected:
    CardGameFixture() {
        engine::resetMachine();
        auto& m = engine::machineState();
        m.SoundNames = {"", "KELTOA", "KELTOB", "KELTOC"};
        m.SpinWin = 5;
        core::setRng(&random_);
        core::setSoundPlayer(&sounds_);
    }
    ~CardGameFixture() override {
        core::setRng(nullptr);
        core::setSoundPlayer(nullptr);
        engine::resetMachine();
    }

    std::vector<std::string> log_;
    core::ScriptedRandom random_;
    LoggingSoundPlayer sounds_{log_};
};

// Whether the card at `place` of `surface` shows `card` face up (or a back when `card`
// is 0) in its left `visible` columns, the part no later card covers.
inline ::testing::AssertionResult showsCard(const raster::Picture& surface, CardPlace place,
                                            std::int16_t card = 0,
                                            int visible = cards::kCardWidth) {
    raster::Picture expected = surface; // keeps the background under the rounded corners
    if (card)
        cards::DrawCard(expected, std::int16_t(place.x), std::int16_t(place.y), card);
    else
        cards::DrawCardBack(expected, std::int16_t(place.x), std::int16_t(place.y));
    for (int y = place.y; y < place.y + cards::kCardHeight; ++y)
        for (int x = place.x; x < place.x + visible && x < surface.width(); ++x)
            if (surface.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") differs from "
                       << (card ? "card " + std::to_string(card) : std::string("a card back"));
    return ::testing::AssertionSuccess();
}

} // namespace cardgame::test
