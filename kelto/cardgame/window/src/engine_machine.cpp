#include "cardgame/engine_machine.h"

#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/settle.h"

namespace cardgame {

using engine::Machine;

double EngineMachine::stake() const {
    return Machine().SpinWin.dollars();
}

void EngineMachine::bookStake() {
    engine::StakeOnCardGame();
}

void EngineMachine::doubleStake() {
    Machine().SpinWin = Machine().SpinWin * 2;
}

void EngineMachine::loseStake() {
    Machine().SpinWin = 0;
}

void EngineMachine::takeStake() {
    engine::TakeCardGameWin();
}

void EngineMachine::playWinCue(int sound) {
    engine::PlayWinSound(sound);
}

void EngineMachine::playLoseCue() {
    engine::PlayLoseSound();
}

void EngineMachine::playTickCue() {
    engine::PlayTickSound();
}

} // namespace cardgame
