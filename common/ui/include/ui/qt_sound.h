// The sound player of the windowed programs: plays through Qt Multimedia when an
// output exists and keeps the same pacing when none does. Copies of in-memory cues
// live in a folder only this process can reach, removed with the player.
#pragma once

#include "core/sound.h"

#include <memory>
#include <string>

namespace ui {

class QtSoundPlayer final : public core::SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void playFile(const std::string& path, core::Wait wait, core::Fallback fallback) override;
    void playMemory(const core::Bytes& wav, core::Wait wait, core::Fallback fallback) override;
    void stop() override;
    // The folder of in-memory cue copies; empty until the first one is played.
    std::string cueFolder() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ui
