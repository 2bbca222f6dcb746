// The review sheet of card-sheet: every face, the backs, overlaps and the double size.
#pragma once

#include "ui/picture.h"

namespace cards {

ui::Picture CardSheet();

} // namespace cards
