// card-sheet OUT.png: every face, the backs, overlaps and the double size on one
// green table, for looking at the card artwork the way the games show it.
#include "cli/cli.h"
#include "sheet.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    cli::setUp(parser, "card-sheet",
               "Draws every face, the backs, overlaps and the double size on one green table.");
    parser.addPositionalArgument("OUT.png", "The picture to write.");
    cli::parse(parser, 1, 1);
    const QString out = parser.positionalArguments().first();
    if (!cards::cardSheet().image().save(out, "PNG")) {
        std::fprintf(stderr, "card-sheet: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
