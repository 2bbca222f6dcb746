// The strategy drill: flash hands dealt from the chosen rules.
#include "qorn/school.h"

namespace qorn {

void showStrategyDrill(QWidget*) {}

} // namespace qorn
