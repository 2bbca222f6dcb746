// WAV playback behind an interface: the programs play cues, tests record them,
// and a machine without an audio device plays nothing but keeps the same pacing.
#pragma once

#include "ui/files.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

enum class Wait { Async, Sync };               // Sync returns when the sound has ended
enum class Fallback { DefaultSound, Silent };  // what a missing file does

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

// Length in milliseconds of a PCM WAV image, from its header; 0 if it is not one.
int wavDurationMs(const Bytes& wav);

// The player the programs share; tests swap in a recording one (nullptr restores).
SoundPlayer& soundPlayer();
void setSoundPlayer(SoundPlayer* player);

} // namespace ui
