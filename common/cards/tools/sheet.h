// The review sheet of card-sheet: every face, the backs, overlaps and the double size.
#pragma once

#include "raster/picture.h"

namespace cards {

raster::Picture cardSheet();

} // namespace cards
