// The folder of the files the machine writes, KELTO.SAV and KELTO.BAN: the program
// folder when the program runs from a folder it may write (a build folder, as it
// always did), else the player's own folder ($XDG_DATA_HOME/kelto), which is made
// when it is first needed.
#pragma once

#include <string>

namespace storage {

// Machine().filesPath, or AppPath before start-up has chosen one (as in tests that
// set only AppPath).
std::string filesFolder();

// Makes the player's folder, and its missing parents, private to the player (mode
// 0700) when it is not there yet; every writer calls it first. The program folder
// is never made. False when the folder is not there afterwards: the write that
// follows then fails and says where.
bool makeFilesFolder();

// Once at start, before anything is read: a program that keeps its files in the
// player's folder takes the saved games and banner text an earlier run left in the
// program folder, each one only when the player's folder has none of that name.
// They are copied, never moved, and nothing is ever replaced, so a player who still
// runs the old copy keeps its files too.
void copyOldFiles();

} // namespace storage
