/*
 * Declares the options that choose a rule set and turns the parsed command line into house::Rules.
 * The rules start from the named preset, or from the common game for "common". Each override that
 * was given then replaces one field. A value its house parser rejects, an unknown set name, or
 * --das together with --no-das stops the run through cli::fail, with a message naming the accepted
 * choices.
 */
#include "rules_options.h"

#include "cli/cli.h"

#include <QCommandLineParser>
#include <QStringList>

namespace qornrules {

namespace {

// Lists every preset's id, then "common", which chosen() handles itself rather than through
// presetById.
QString presetIds() {
    QStringList ids;
    for (const house::Preset& p : house::presets())
        ids << QString::fromUtf8(p.id.data(), qsizetype(p.id.size()));
    ids << "common";
    return ids.join(", ");
}

// Runs the given house parser on the option's text. An empty result means the value was not
// understood, and the message names the option and its accepted choices.
template <typename T>
T valueOf(const QCommandLineParser& parser, const char* name, const QString& choices,
          std::optional<T> (*parse)(std::string_view)) {
    const QString text = parser.value(name);
    const std::optional<T> v = parse(text.toStdString());
    if (!v)
        cli::fail(QStringLiteral("--%1 must be %2, not \"%3\"").arg(name, choices, text));
    return *v;
}

} // namespace

// --rules defaults to "machine", which chosen() looks up like any other name.
QList<QCommandLineOption> options() {
    return {
        {"rules",
         "The table: " + presetIds() +
             " (machine, this machine's rules, is the default; common is the usual two-deck "
             "game of published tables, with no limit on a hand's cards).",
         "SET", "machine"},
        {"decks", "Decks in the shoe: 1, 2, 4, 6 or 8.", "N"},
        {"soft17", "The dealer hits or stands on a soft 17: hit or stand.", "RULE"},
        {"blackjack", "What a blackjack pays: 3:2, 6:5 or 2:1.", "ODDS"},
        {"double", "Which first two cards may be doubled: any, 9-11 or 10-11.", "CARDS"},
        {"das", "A split hand may be doubled."},
        {"no-das", "A split hand may not be doubled."},
    };
}

house::Rules chosen(const QCommandLineParser& parser) {
    const QString name = parser.value("rules");
    house::Rules r;
    // "common" is matched before the presets are searched.
    if (name == "common") {
        r = house::commonGame();
    } else if (const house::Preset* p = house::presetById(name.toStdString())) {
        r = p->rules;
    } else {
        cli::fail("--rules must be one of " + presetIds() + ", not \"" + name + "\"");
    }
    // Each override is applied only when given, so an unset option leaves the preset's field as it
    // was.
    if (parser.isSet("decks"))
        r.decks = valueOf<int>(parser, "decks", "1, 2, 4, 6 or 8", house::parseDecks);
    if (parser.isSet("soft17"))
        r.soft17 = valueOf<house::Soft17>(parser, "soft17", "hit or stand", house::parseSoft17);
    if (parser.isSet("blackjack"))
        r.blackjack =
            valueOf<house::Odds>(parser, "blackjack", "3:2, 6:5 or 2:1", house::parseBlackjack);
    if (parser.isSet("double"))
        r.doubleOn =
            valueOf<house::DoubleOn>(parser, "double", "any, 9-11 or 10-11", house::parseDouble);
    // The two flags are checked together first, so giving both is refused rather than letting the
    // later assignment win.
    if (parser.isSet("das") && parser.isSet("no-das"))
        cli::fail("--das and --no-das contradict each other");
    if (parser.isSet("das"))
        r.doubleAfterSplit = true;
    if (parser.isSet("no-das"))
        r.doubleAfterSplit = false;
    return r;
}

} // namespace qornrules
