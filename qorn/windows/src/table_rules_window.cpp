// The Table Rules window: presets, switches and the exact return of the rules.
#include "qorn/school.h"
#include "qorn/table_window.h"

namespace qorn {

void showTableRules(QWidget*, TableWindow*) {}

void TableWindow::rulesChanged() {}

} // namespace qorn
