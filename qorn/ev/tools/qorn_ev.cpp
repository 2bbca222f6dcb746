// qorn-ev: the blackjack machine's exact strategy table and return, or the
// action values of one hand, as text or as JSON.
#include "cli/cli.h"
#include "ev/engine.h"
#include "rules_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>

namespace {

// The parsed command line. `hand` is filled only when --hand and --up were both given, and main
// then values that one hand instead of printing the table; `handText` keeps the cards as typed so
// the output can echo them.
struct Options {
    house::Rules rules;
    QString rulesName;
    bool json = false;
    bool detail = false;
    std::optional<ev::Query> hand;
    QString handText;
};

// Turns card text into ranks with ev::parseRanks; text it cannot read is reported through
// cli::fail with the option's name and the text given.
std::vector<int> ranksOrFail(const QString& what, const QString& text) {
    const auto ranks = ev::parseRanks(text.toStdString());
    if (!ranks)
        cli::fail(QStringLiteral("%1 must be cards such as \"AS 7D\", not \"%2\"").arg(what, text));
    return *ranks;
}

// The hand of --hand, --up, --seen and --split-hand, with the cards it leaves
// in a fresh shoe of `rules`.
ev::Query handQuery(const QCommandLineParser& parser, const house::Rules& rules) {
    // The shoe starts full at the rules' deck count, so a --decks override changes how many cards
    // are unseen.
    ev::Query q;
    q.unseen = ev::RankCounts::decks(rules.decks);
    q.player = ranksOrFail("--hand", parser.value("hand"));
    const std::vector<int> upCard = ranksOrFail("--up", parser.value("up"));
    // The up card must parse to exactly one card: "9C 8D" parses but is refused here.
    if (upCard.size() != 1)
        cli::fail("--up must be one card, not \"" + parser.value("up") + "\"");
    q.up = upCard[0];
    q.splitHand = parser.isSet("split-hand");
    // Checked after parsing, so unreadable text is reported before a short hand is.
    if (q.player.size() < 2)
        cli::fail("--hand needs at least two cards");
    // The hand, the up card and every --seen card are gathered and removed together, so a rank
    // repeated across them is counted against the shoe as a whole; remove returning false means
    // the shoe has no card of that rank left.
    std::vector<int> out = q.player;
    out.push_back(q.up);
    for (int rank : ranksOrFail("--seen", parser.value("seen")))
        out.push_back(rank);
    for (int rank : out)
        if (!q.unseen.remove(rank))
            cli::fail("more cards of a rank than the shoe's " + QString::number(rules.decks) +
                      " decks hold");
    // Each rank becomes its card value and Hand::of judges the total, so a bust hand such as "KS
    // QD 5C" (25) is refused here before the engine is asked.
    if (ev::Hand::of([&] {
            std::vector<int> v;
            for (int r : q.player)
                v.push_back(ev::valueOfRank(r));
            return v;
        }())
            .busted())
        cli::fail("--hand is over 21");
    return q;
}

// Checks run in order: the rules are chosen, --hand and --up must come as a pair, and without a
// hand --seen and --split-hand are refused; only then is the hand's query built.
Options parse() {
    QCommandLineParser parser;
    cli::setUp(parser, "qorn-ev",
               "Works out by exact enumeration the blackjack machine's strategy table (the "
               "value of every action for each hand total against each up card) and the "
               "game's return from a fresh shoe, or the action values of one hand.");
    const QCommandLineOption json("json", "Print JSON for programs instead of text.");
    const QCommandLineOption detail("detail", "Also print the value of every action of every "
                                              "cell of the table.");
    const QCommandLineOption hand("hand", "One hand to value instead, e.g. \"AS 7D\".", "CARDS");
    const QCommandLineOption up("up", "The dealer's up card of --hand, e.g. 9C.", "CARD");
    const QCommandLineOption seen(
        "seen",
        "Other cards already out of the shoe for --hand (the split pair's other card, "
        "earlier hands).",
        "CARDS", "");
    const QCommandLineOption splitHand("split-hand",
                                       "--hand is one of two split hands (its first card the "
                                       "pair's): no split, no blackjack.");
    parser.addOptions(qornrules::options());
    parser.addOptions({json, detail, hand, up, seen, splitHand});
    cli::parse(parser, 0, 0);

    Options o;
    o.rulesName = parser.value("rules");
    // The rules must be known before handQuery, which takes the shoe's size from them.
    o.rules = qornrules::chosen(parser);
    o.json = parser.isSet(json);
    o.detail = parser.isSet(detail);
    // Fails when exactly one of the two is given.
    if (parser.isSet(hand) != parser.isSet(up))
        cli::fail("--hand and --up go together");
    if (!parser.isSet(hand)) {
        if (parser.isSet(seen) || parser.isSet(splitHand))
            cli::fail("--seen and --split-hand need --hand");
        return o;
    }
    o.hand = handQuery(parser, o.rules);
    o.handText = parser.value(hand);
    return o;
}

// Scales a fraction to percent, always signed, four places: -0.0044 prints "-0.4400%".
std::string percent(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.4f%%", 100 * v);
    return text;
}

// A card limit of zero or less reads "any number of"; any doubling rule other than AnyTwo or
// NineToEleven reads "10 and 11".
QString rulesText(const house::Rules& r) {
    auto limit = [](int n) { return n > 0 ? QString::number(n) : QString("any number of"); };
    const char* doubling = r.doubleOn == house::DoubleOn::AnyTwo         ? "any two cards"
                           : r.doubleOn == house::DoubleOn::NineToEleven ? "9 to 11"
                                                                         : "10 and 11";
    return QStringLiteral("%1 decks, dealer %2 soft 17, blackjack pays %3 to %4, double on %5%6, "
                          "one split, %7 cards a hand, %8 a split hand, %9 for the dealer")
        .arg(r.decks)
        .arg(r.soft17 == house::Soft17::Hit ? "hits" : "stands on")
        .arg(r.blackjack.win)
        .arg(r.blackjack.per)
        .arg(doubling)
        .arg(r.doubleAfterSplit ? " also after a split" : ", not after a split")
        .arg(limit(r.handCardLimit), limit(r.splitHandCardLimit), limit(r.dealerCardLimit));
}

// Up cards in the order printed tables use: 2 to 10, then the ace.
constexpr int kUpOrder[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};

// One printed line of the table: its label, the StrategyTable lookup that finds its cells, and
// `n`, passed as the hard or soft total or as the pair's card value.
struct Row {
    std::string name;
    const ev::ActionValues& (*cell)(const ev::StrategyTable&, int, int);
    int n;
};

// Rows run hard 5 to 21, soft 13 to 21, then each pair from ace to ten; the three lambdas capture
// nothing, so they convert to Row's function pointer.
std::vector<Row> rowsOf() {
    std::vector<Row> rows;
    auto hard = [](const ev::StrategyTable& t, int n, int up) -> const ev::ActionValues& {
        return t.hard(n, up);
    };
    auto soft = [](const ev::StrategyTable& t, int n, int up) -> const ev::ActionValues& {
        return t.soft(n, up);
    };
    auto pair = [](const ev::StrategyTable& t, int n, int up) -> const ev::ActionValues& {
        return t.pair(n, up);
    };
    for (int n = 5; n <= 21; ++n)
        rows.push_back({"hard " + std::to_string(n), hard, n});
    for (int n = 13; n <= 21; ++n)
        rows.push_back({"soft " + std::to_string(n), soft, n});
    for (int n = 1; n <= ev::kValues; ++n)
        rows.push_back({ev::valueName(n) + "," + ev::valueName(n), pair, n});
    return rows;
}

// Only legal actions get a key; "best" is always written.
QJsonObject valuesJson(const ev::ActionValues& v) {
    QJsonObject o;
    for (ev::Action a : ev::kAllActions)
        if (v.isLegal(a))
            o[ev::actionName(a)] = v.value(a);
    o["best"] = ev::actionName(v.best());
    return o;
}

// byUpCard is indexed by card value; it is written under each card's printed name in kUpOrder.
QJsonObject returnJson(const ev::GameReturn& r) {
    QJsonObject o;
    o["value"] = r.value;
    o["naturals"] = r.naturals;
    o["dealer21"] = r.dealer21;
    o["bestInsurance"] = r.bestInsurance;
    QJsonObject up;
    for (int u : kUpOrder)
        up[QString::fromStdString(ev::valueName(u))] = r.byUpCard[std::size_t(u)];
    o["byUpCard"] = up;
    return o;
}

void printJson(const QJsonObject& o) {
    std::printf("%s", QJsonDocument(o).toJson(QJsonDocument::Indented).constData());
}

// One engine evaluation serves both outputs. A natural carries naturalValue and no action values,
// and insurance appears only when the engine returns one.
int valueHand(const Options& o) {
    ev::Engine engine(o.rules);
    const ev::Answer a = engine.evaluate(*o.hand);
    // The up card is named by its value, so any ten-card prints under the ten's name.
    const std::string up = ev::valueName(ev::valueOfRank(o.hand->up));
    if (o.json) {
        QJsonObject j;
        j["rules"] = o.rulesName;
        j["hand"] = o.handText;
        j["up"] = QString::fromStdString(up);
        j["splitHand"] = o.hand->splitHand;
        j["cardsUnseen"] = o.hand->unseen.total();
        j["dealer21"] = a.dealer21;
        j["natural"] = a.natural;
        if (a.natural)
            j["naturalValue"] = a.naturalValue;
        else
            j["actions"] = valuesJson(a.actions);
        if (a.insurance)
            j["insurance"] = *a.insurance;
        printJson(j);
        return 0;
    }
    std::printf("hand: %s against %s%s, %d cards unseen\n", qPrintable(o.handText), up.c_str(),
                o.hand->splitHand ? " (a split hand)" : "", o.hand->unseen.total());
    std::printf("dealer's 21 under the hole card: %.4f%%\n", 100 * a.dealer21);
    if (a.insurance)
        std::printf("insurance, per coin insured: %s\n", percent(*a.insurance).c_str());
    // A blackjack is settled at the deal, so there are no action values to list after it.
    if (a.natural) {
        std::printf("blackjack: settled at the deal, worth %s\n", percent(a.naturalValue).c_str());
        return 0;
    }
    std::printf("per coin bet, given no dealer 21:\n");
    for (ev::Action act : ev::kAllActions)
        if (a.actions.isLegal(act))
            std::printf("  %-7s %s%s\n", ev::actionName(act), percent(a.actions.value(act)).c_str(),
                        act == a.actions.best() ? "  best" : "");
    return 0;
}

// The table and both returns are worked out before the format is chosen, so JSON and text report
// the same three results; tableReturn is given the table just computed.
int tableAndReturn(const Options& o) {
    ev::Engine engine(o.rules);
    const ev::StrategyTable table = engine.strategyTable();
    const ev::GameReturn best = engine.bestReturn();
    const ev::GameReturn played = engine.tableReturn(table);
    const std::vector<Row> rows = rowsOf();
    if (o.json) {
        QJsonObject j;
        j["rules"] = o.rulesName;
        j["rulesText"] = rulesText(o.rules);
        QJsonObject cells;
        for (const Row& row : rows) {
            QJsonObject byUp;
            // Every cell of a row is keyed by the up card's printed name, in printed-table order.
            for (int u : kUpOrder)
                byUp[QString::fromStdString(ev::valueName(u))] =
                    valuesJson(row.cell(table, row.n, u));
            cells[QString::fromStdString(row.name)] = byUp;
        }
        j["table"] = cells;
        j["bestPlay"] = returnJson(best);
        j["tablePlay"] = returnJson(played);
        printJson(j);
        return 0;
    }
    std::printf("rules: %s\n\n", qPrintable(rulesText(o.rules)));
    std::printf("strategy (S stand, H hit, D double, P split; a D where no double is offered\n"
                "is the better of S and H in the same cell), up card across:\n\n        ");
    for (int u : kUpOrder)
        std::printf("  %s", ev::valueName(u).c_str());
    std::printf("\n");
    for (const Row& row : rows) {
        std::printf("%-8s", row.name.c_str());
        // Each cell prints the letter of its best action.
        for (int u : kUpOrder)
            std::printf("  %c", ev::actionLetter(row.cell(table, row.n, u).best()));
        std::printf("\n");
    }
    // With --detail every legal action of every cell follows the chart, to six places.
    if (o.detail) {
        std::printf("\nvalue of each action per coin bet, given no dealer 21:\n");
        for (const Row& row : rows)
            for (int u : kUpOrder) {
                const ev::ActionValues& v = row.cell(table, row.n, u);
                std::printf("%-8s vs %s:", row.name.c_str(), ev::valueName(u).c_str());
                for (ev::Action a : ev::kAllActions)
                    if (v.isLegal(a))
                        std::printf("  %s %+.6f", ev::actionName(a), v.value(a));
                std::printf("\n");
            }
    }
    std::printf("\nexpected return per coin bet, from a fresh shoe:\n");
    std::printf("  best play on the cards seen: %s\n", percent(best.value).c_str());
    std::printf("  playing the table above:     %s\n", percent(played.value).c_str());
    // Both frequencies come from the best-play return.
    std::printf("  player's blackjack %.4f%%, dealer's 21 %.4f%%\n", 100 * best.naturals,
                100 * best.dealer21);
    std::printf("  insurance is never worth taking off the top: at best %s a coin\n",
                percent(best.bestInsurance).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options o = parse();
    // A parsed hand selects the one-hand report; otherwise the whole table and return are printed.
    return o.hand ? valueHand(o) : tableAndReturn(o);
}
