// The count drill: cards shown one by one or a few at a time, then the count asked.
#include "qorn/school.h"

namespace qorn {

void showCountDrill(QWidget*) {}

} // namespace qorn
