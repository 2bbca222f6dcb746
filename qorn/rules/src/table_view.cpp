#include "rules/table_view.h"

namespace rules {

thread_local constinit TableView* detail::registeredView = nullptr;

TableView& detail::silentView() {
    // Stateless, so one stand-in serves every thread.
    static SilentTableView silent;
    return silent;
}

void SetTableView(TableView* view) {
    detail::registeredView = view;
}

} // namespace rules
