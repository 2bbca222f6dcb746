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
bool CuesAllowed() {
    return !View().isMinimized() && Machine().SoundOn == 1;
}

void PlayFile(const std::string& name, core::Wait wait) {
    core::soundPlayer().playFile(core::pathIn(Machine().AppPath, name), wait,
                                 core::Fallback::DefaultSound);
}

} // namespace

core::Bytes LoadWaveFile(const std::string& name) {
    auto bytes = core::readFile(core::pathIn(Machine().AppPath, name));
    return bytes ? *bytes : core::Bytes{};
}

void PlayTickSound() {
    if (!CuesAllowed())
        return;
    core::soundPlayer().playMemory(Machine().TickSoundData, core::Wait::Async,
                                   core::Fallback::Silent);
}

void PlayBetSound() {
    if (CuesAllowed())
        PlayFile("KELTO3.WAV", core::Wait::Async);
}

void PlayPoolSound() {
    if (CuesAllowed())
        PlayFile("KELTO5.WAV", core::Wait::Async);
}

void PlayWinSound(int n) {
    if (!CuesAllowed() || n < 1 || n > 3)
        return;
    PlayFile(core::trimBlanks(Machine().SoundNames[std::size_t(n)]) + ".WAV", core::Wait::Sync);
}

void PlayLoseSound() {
    core::rng().reseedFromClock();
    if (!CuesAllowed())
        return;
    const int d = int(std::floor(core::rng().next() * 3));
    PlayFile("KELTO" + std::to_string(d) + ".WAV", core::Wait::Sync);
}

void SetSoundOption(int index) {
    Machine().SoundOn = index == 0 ? 1 : 0;
}

} // namespace engine
