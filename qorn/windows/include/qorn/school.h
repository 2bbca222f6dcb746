// The windows that teach: the table's rules, the strategy drill and the count
// drill. Each opens over `from` (beside it when the screen has room) for the
// rules the player has chosen (qorn::tableRules), and is closed by Esc.
#pragma once

class QWidget;

namespace qorn {

class TableWindow;

// The Table Rules window: presets, switches and the exact return of the rules
// chosen. A change takes effect at once when no hand is in play at `table`
// (null from the opening screen), else at the next hand.
void showTableRules(QWidget* from, TableWindow* table = nullptr);

// Flash hands answered by H, S, D or P.
void showStrategyDrill(QWidget* from);

// Cards shown one by one, or a few at a time, and the running count asked for.
void showCountDrill(QWidget* from);

} // namespace qorn
