/*
 * Plays the machine's sound cues: a preloaded tick sound from memory and WAV files from the
 * application folder. Every cue first checks that the window isn't minimized and that SoundOn is
 * 1. Bet, pool and tick cues play asynchronously. Win and lose cues play synchronously, so the
 * caller waits for them to finish. startUp uses LoadWaveFile to fill TickSoundData before any tick
 * plays.
 */
#include "engine/cues.h"

#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "engine/machine_state.h"
#include "engine/machine_view.h"

#include <cmath>

namespace engine {

namespace {

// Every cue stays quiet while the machine window is minimized or sound is off.
bool cuesAllowed() {
    return !machineView().isMinimized() && machineState().SoundOn == 1;
}

void playFile(const std::string& name, core::Wait wait) {
    core::soundPlayer().playFile(core::pathIn(machineState().AppPath, name), wait,
                                 core::Fallback::DefaultSound);
}

} // namespace

// A file that can't be read gives empty bytes rather than failing.
core::Bytes LoadWaveFile(const std::string& name) {
    auto bytes = core::readFile(core::pathIn(machineState().AppPath, name));
    return bytes ? *bytes : core::Bytes{};
}

void PlayTickSound() {
    if (!cuesAllowed())
        return;
    // Uses the Silent fallback, so a missing or empty tick plays nothing, while the file cues fall
    // back to the default sound.
    core::soundPlayer().playMemory(machineState().TickSoundData, core::Wait::Async,
                                   core::Fallback::Silent);
}

void PlayBetSound() {
    if (cuesAllowed())
        playFile("KELTO3.WAV", core::Wait::Async);
}

void PlayPoolSound() {
    if (cuesAllowed())
        playFile("KELTO5.WAV", core::Wait::Async);
}

// n picks from SoundNames[1..3], which StartNewGame fills, so n = 2 plays "KELTOB.WAV". Any other
// n, element 0 included, plays nothing.
void PlayWinSound(int n) {
    if (!cuesAllowed() || n < 1 || n > 3)
        return;
    playFile(core::trimBlanks(machineState().SoundNames[std::size_t(n)]) + ".WAV",
             core::Wait::Sync);
}

void PlayLoseSound() {
    // The reseed comes before the cue check, so it happens even when the cue is silenced.
    core::rng().reseedFromClock();
    if (!cuesAllowed())
        return;
    // If next() stays below 1, d is 0, 1 or 2.
    const int d = int(std::floor(core::rng().next() * 3));
    playFile("KELTO" + std::to_string(d) + ".WAV", core::Wait::Sync);
}

void setSoundOption(int index) {
    // Option 0 means sound on; every other index turns it off.
    machineState().SoundOn = index == 0 ? 1 : 0;
}

} // namespace engine
