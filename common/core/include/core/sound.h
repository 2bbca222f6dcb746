// WAV playback behind an interface: the programs play cues, tests record them,
// and a machine without an audio device plays nothing but keeps the same pacing.
#pragma once

#include "core/files.h"
#include "core/wav.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

enum class Wait { Async, Sync };              // Sync returns when the sound has ended
enum class Fallback { DefaultSound, Silent }; // what a missing or unplayable cue does

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file; a new cue stops the one still playing.
    virtual void playFile(const std::string& path, Wait wait, Fallback fallback) = 0;
    // Plays a WAV image held in memory (an empty image plays nothing).
    virtual void playMemory(const Bytes& wav, Wait wait, Fallback fallback) = 0;
    virtual void stop() = 0;
};

// Remembers every request instead of playing it.
class RecordingSoundPlayer final : public SoundPlayer {
  public:
    struct Request {
        std::string path; // empty for an in-memory image
        std::size_t bytes = 0;
        Wait wait = Wait::Async;
        Fallback fallback = Fallback::DefaultSound;
    };
    void playFile(const std::string& path, Wait wait, Fallback fallback) override {
        played.push_back({path, 0, wait, fallback});
    }
    void playMemory(const Bytes& wav, Wait wait, Fallback fallback) override {
        played.push_back({"", wav.size(), wait, fallback});
    }
    void stop() override { ++stops; }
    std::vector<Request> played;
    int stops = 0;
};

// What the player does with a cue image (nullopt: the file could not be read). An
// image that is missing, empty or not a sound the backend plays follows the
// caller's Fallback; a synchronous cue holds the game for its length, never longer
// than kMaxCueWaitMs.
struct CuePlan {
    bool play = false; // start the sound
    bool beep = false; // the system's default sound instead
    int waitMs = 0;
};
CuePlan planCue(const std::optional<Bytes>& image, Wait wait, Fallback fallback);

// The player the programs share: silent until a program installs its own (the
// windowed programs install ui::QtSoundPlayer); tests swap in a recording one.
// One registration per thread, like the random source and the clock; nullptr
// restores the silent one.
SoundPlayer& soundPlayer();
void setSoundPlayer(SoundPlayer* player);

} // namespace core
