/*
 * Binds the game's machine interface to the engine: the stake is the engine state's SpinWin in
 * dollars, each stake call forwards to one engine settle function, and each cue to one engine
 * sound.
 */
#include "cardgame/engine_machine.h"

#include "engine/cues.h"
#include "engine/machine_state.h"
#include "engine/settle.h"

namespace cardgame {

using engine::machineState;

double EngineMachine::stake() const {
    return machineState().SpinWin.dollars();
}

void EngineMachine::bookStake() {
    engine::stakeOnCardGame();
}

void EngineMachine::doubleStake() {
    engine::doubleCardGameStake();
}

void EngineMachine::loseStake() {
    engine::loseCardGameStake();
}

void EngineMachine::takeStake() {
    engine::takeCardGameWin();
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
