// The five sound cues. None plays while the machine window is minimized or
// SoundOn is not 1.
#pragma once

#include "core/files.h"

#include <string>

namespace engine {

// All bytes of AppPath/name; empty when the file is missing.
core::Bytes LoadWaveFile(const std::string& name);

void PlayTickSound();     // from TickSoundData, returns at once
void PlayBetSound();      // KELTO3.WAV, returns at once
void PlayPoolSound();     // KELTO5.WAV, returns at once
void PlayWinSound(int n); // SoundNames(n).WAV, n = 1..3, waits for the end
void PlayLoseSound();     // one of KELTO0..2.WAV at random, waits for the end

// Options > Sound: index 0 On, 1 Off.
void setSoundOption(int index);

} // namespace engine
