// Start-up and File > New Game.
#pragma once

namespace engine {

// The file whose presence marks a folder as the program's data folder.
inline constexpr const char* kDataMarker = "KELTO.html";

// The start-up steps before the machine window exists: texts, the folders of the
// program's data and of the files it writes, defaults and the tick sound.
void startUp();
// The engine's part of the machine window's load: New Game, the 25 cent coin, the
// banner choice on, the normal button faces and the resting wheel frame. The window
// itself starts the banner and centres itself.
void machineWindowLoaded();

void NewGame();
void SetProgramInfo();
void StartNewGame();
void ResetGameState();

} // namespace engine
