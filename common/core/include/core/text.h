// Text encodings of the games' data files: single-byte Windows-1252.
#pragma once

#include <string>

namespace core {

// Windows-1252 bytes to UTF-8 (the five unassigned bytes map to U+FFFD).
std::string fromWindows1252(const std::string& bytes);
// UTF-8 to Windows-1252; characters the code page lacks become '?'.
std::string toWindows1252(const std::string& utf8);

// Surrounding blanks removed (spaces only: tabs and line ends are text).
std::string trimBlanks(const std::string& s);
// Trailing blanks removed: the fixed-length, space-padded texts are read so.
std::string trimTrailingBlanks(const std::string& s);
// CR LF line breaks as plain new lines, for the text boxes.
std::string withoutCarriageReturns(std::string s);

} // namespace core
