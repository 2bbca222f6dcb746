#include "engine/cues.h"

#include "engine/machine_state.h"
#include "engine/machine_view.h"
#include "ui/random.h"
#include "ui/sound.h"
#include "ui/text.h"

#include <cmath>

namespace engine {

namespace {

// Every cue stays quiet while the machine window is minimized or sound is off.
bool CuesAllowed() {
    return !View().isMinimized() && Machine().SoundOn == 1;
}

void PlayFile(const std::string& name, ui::Wait wait) {
    ui::soundPlayer().playFile(ui::pathIn(Machine().AppPath, name), wait,
                               ui::Fallback::DefaultSound);
}

} // namespace

ui::Bytes LoadWaveFile(const std::string& name) {
    auto bytes = ui::readFile(ui::pathIn(Machine().AppPath, name));
    return bytes ? *bytes : ui::Bytes{};
}

void PlayTickSound() {
    if (!CuesAllowed())
        return;
    ui::soundPlayer().playMemory(Machine().TickSoundData, ui::Wait::Async, ui::Fallback::Silent);
}

void PlayBetSound() {
    if (CuesAllowed())
        PlayFile("KELTO3.WAV", ui::Wait::Async);
}

void PlayPoolSound() {
    if (CuesAllowed())
        PlayFile("KELTO5.WAV", ui::Wait::Async);
}

void PlayWinSound(int n) {
    if (!CuesAllowed() || n < 1 || n > 3)
        return;
    PlayFile(ui::trimBlanks(Machine().SoundNames[n]) + ".WAV", ui::Wait::Sync);
}

void PlayLoseSound() {
    ui::rng().reseedFromClock();
    if (!CuesAllowed())
        return;
    const int d = int(std::floor(ui::rng().next() * 3));
    PlayFile("KELTO" + std::to_string(d) + ".WAV", ui::Wait::Sync);
}

void SetSoundOption(int index) {
    Machine().SoundOn = index == 0 ? 1 : 0;
}

} // namespace engine
