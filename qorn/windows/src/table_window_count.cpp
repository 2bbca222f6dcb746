// The table's count: the Hi-Lo running count and the true count of the cards
// seen since the shoe was shuffled.
#include "qorn/preferences.h"
#include "qorn/table_window.h"

namespace qorn {

void TableWindow::switchCount() {
    setCountShown(!countShown());
}

} // namespace qorn
