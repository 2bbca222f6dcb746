// The player's own play in the running game: one point per paid spin, from the game's
// start (the program's start, File > New Game or a saved game loaded) to now, the
// figures a player asks of a session, and the tally that goes into the lifetime record.
// Plain C++: the engine reports each spin through engine::PlayListener.
#pragma once

#include "engine/money.h"
#include "engine/play_events.h"
#include "record/session.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace history {

using engine::Money;

// One paid spin as the history keeps it: what the engine reported, and the session's
// running sums after it.
struct Point {
    engine::PaidSpin spin;
    Money wagered; // every wager of the session so far, this one included
    Money net;     // paid minus wagered, so far
    // Credits that came from neither wagers nor pays (the start, borrowing): what the
    // credits would be had every spin paid back its wager.
    Money base() const { return spin.creditsAfter - net; }
    bool operator==(const Point&) const = default;
};

struct Figures {
    int spins = 0;
    std::int64_t seconds = 0; // time played
    Money net;
    Money biggestWin;      // the most one spin paid beyond its wager
    int longestDryRun = 0; // paid spins in a row that paid nothing
    int poolsWon = 0;
    int freeSpinRuns = 0; // paid spins that earned free spins
    int doublesWon = 0;   // card game guesses
    int doublesLost = 0;
    bool operator==(const Figures&) const = default;
};

// Seconds since the epoch (UTC); the history asks it when a session begins and ends.
using Now = std::function<std::int64_t()>;
std::int64_t systemNow();

class SessionHistory final : public engine::PlayListener {
  public:
    explicit SessionHistory(Now now = systemNow);

    // engine::PlayListener: a point for each paid spin; a game begun ends the session
    // and starts a new one at the machine's credits.
    void paidSpinSettled(const engine::PaidSpin& spin) override;
    void gameBegun() override;

    // Starts a new session with `startCredits` (the one running is dropped).
    void begin(Money startCredits);
    // The saved game's name the session is played under (after a load).
    void setName(std::string name);
    // Ends the session: its entry for the record when it had a paid spin (and then
    // onEnded is told), nothing otherwise. A new, empty session begins at the same
    // credits.
    std::optional<record::Session> end();

    const std::vector<Point>& points() const { return points_; }
    Money startCredits() const { return start_; }
    Figures figures() const;
    const record::Tally& tally() const { return tally_; }

    // Told of each session with play that ends (New Game, a load, end()).
    std::function<void(const record::Session&)> onEnded;
    // Told after every change: a point added, a session begun.
    std::function<void()> onChanged;
    // Told when the engine begins a game (start, New Game, a load), after the new
    // session has begun.
    std::function<void()> onGameBegun;

  private:
    void restart(Money startCredits);

    Now now_;
    Money start_;
    std::int64_t began_ = 0;
    std::vector<Point> points_;
    record::Tally tally_;
};

} // namespace history
