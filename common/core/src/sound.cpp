#include "core/sound.h"

#include <algorithm>

namespace core {

CuePlan planCue(const std::optional<Bytes>& image, Wait wait, Fallback fallback) {
    const WavInfo wav = image ? readWav(*image) : WavInfo{};
    if (!wav.valid)
        return {false, fallback == Fallback::DefaultSound, 0};
    return {true, false, wait == Wait::Sync ? std::min(wav.durationMs, kMaxCueWaitMs) : 0};
}

namespace {
// Until a program installs its real player (the windowed programs install the Qt
// one at start), cues are silent: the rules and tools never need a sound device.
class SilentSoundPlayer final : public SoundPlayer {
  public:
    void playFile(const std::string&, Wait, Fallback) override {}
    void playMemory(const Bytes&, Wait, Fallback) override {}
    void stop() override {}
};

// One registration per thread, like the random source; the silent player is
// stateless and serves every thread.
thread_local constinit SoundPlayer* current = nullptr;
} // namespace

SoundPlayer& soundPlayer() {
    if (current)
        return *current;
    static SilentSoundPlayer silent;
    return silent;
}

void setSoundPlayer(SoundPlayer* player) {
    current = player;
}

} // namespace core
