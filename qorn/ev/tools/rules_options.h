// The table-rules switches the blackjack tools share: --rules names a preset
// (the machine's by default), and --decks, --soft17, --blackjack, --double and
// --das / --no-das each override one rule of it.
#pragma once

#include "house/rules.h"

#include <QCommandLineOption>
#include <QList>

class QCommandLineParser;

namespace qornrules {

// The switches, to add to a parser.
QList<QCommandLineOption> options();
// The rules they ask for; a value no table deals ends the program (cli::fail).
house::Rules chosen(const QCommandLineParser& parser);

} // namespace qornrules
