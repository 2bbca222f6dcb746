// The card game played on the slot machine of the engine: the stake is the spin's
// win in engine::machineState(), and the engine books it and plays the cues.
#pragma once

#include "cardgame/high_low.h"

namespace cardgame {

class EngineMachine final : public CardGameMachine {
  public:
    double stake() const override;
    void bookStake() override;
    void doubleStake() override;
    void loseStake() override;
    void takeStake() override;
    void playWinCue(int sound) override;
    void playLoseCue() override;
    void playTickCue() override;
};

} // namespace cardgame
