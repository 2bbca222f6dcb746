// kelto-par: the slot machine's exact odds and returns for a wager, or for every
// wager from 1 to 64 coins, as text tables or as JSON.
#include "cli/cli.h"
#include "engine/strips.h"
#include "par/par.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>

namespace {

// Reads the wager from the command line and prints the machine's exact figures for it. A wager
// from 1 to 64 gives one par::Sheet, printed as a long text sheet or as one JSON object. The word
// "all" gives a sheet for each wager from 1 to 64, printed as a summary table with a row per wager
// or as a JSON array of those objects. The text and JSON outputs read the same Sheet fields.
// Return bands are not part of the sheet: each output works them out with par::returnBand for
// fixed spin counts.
struct Options {
    int coins = 8; // 0: every wager
    bool json = false;
};

Options parse() {
    QCommandLineParser parser;
    cli::setUp(parser, "kelto-par",
               "Works out exactly, by weighing every stop of the nine wheels, the slot "
               "machine's odds and returns for a wager: each line's pay classes, the hit "
               "frequency, the bonus steps, the free spins and the pool, the long-run "
               "return and its spread.");
    const QCommandLineOption coins("coins",
                                   "Coins per spin, 1 to 64, or \"all\" for a row per wager "
                                   "(default 8).",
                                   "N", "8");
    const QCommandLineOption json("json", "Print JSON for programs instead of text.");
    parser.addOptions({coins, json});
    cli::parse(parser, 0, 0);
    Options o;
    o.json = parser.isSet(json);
    // Only the exact text "all" selects every wager. Any other value goes through cli::wholeIn
    // with the range 1 to 64, so a numeric wager stays apart from the 0 that stands for every
    // wager.
    if (parser.value(coins) != "all")
        o.coins = int(cli::wholeIn("--coins", parser.value(coins), 1, 64));
    else
        o.coins = 0;
    return o;
}

// Paid-spin counts for the return bands in the text sheet and in JSON: 1,000, 100,000 and
// 10,000,000. The summary table uses only 100,000, which it names on its own.
constexpr double kBandSpins[] = {1e3, 1e5, 1e7};

// Two decimals by default; the tables ask for 3 or 4 where smaller chances and returns need them.
std::string percent(double v, int decimals = 2) {
    return par::percentText(v, decimals);
}

std::string symbolName(int symbol) {
    return std::string(engine::symbolName(symbol));
}

// The pay classes as the pay chart reads them.
const char* const kRegularNames[par::kRegularClasses] = {
    "Star Star Star", "3 Bar",      "3 Watermelon",        "3 Bolt",      "3 Apple",
    "3 Grapes",       "3 Cherries", "Cherries Cherries -", "Cherries - -"};
// Read by class index next to engine::freeSpinPays() and each line's freeSpin array, so the order
// here must follow those tables; likewise for kRegularNames with engine::linePays().
const char* const kFreeSpinNames[par::kFreeSpinClasses] = {"Star Star Star", "3 TripleBar",
                                                           "3 DoubleBar", "3 Bar", "any bars"};

// The keys mirror the Sheet members. Bonus steps carry the symbol's name rather than its number.
// The bands are computed here for each count in kBandSpins, e.g. {"spins": 100000, "low": …,
// "high": …}.
QJsonObject sheetJson(const par::Sheet& s) {
    QJsonObject o;
    o["coins"] = s.coins;
    o["totalReturn"] = s.totalReturn;
    o["lineReturn"] = s.lineReturn;
    o["freeSpinReturn"] = s.freeSpinReturn;
    o["poolReturn"] = s.poolReturn;
    o["hitFrequency"] = s.hitFrequency;
    o["freeSpinRuns"] = s.freeSpinRuns;
    o["freeSpinRunMean"] = s.freeSpinRunMean;
    o["poolWins"] = s.poolWins;
    o["meanPool"] = s.meanPool;
    o["spinSd"] = s.spinSd;
    o["longRunSd"] = s.longRunSd;
    QJsonArray steps;
    for (const auto& step : s.steps)
        steps.append(QJsonObject{{"symbol", QString::fromStdString(symbolName(step.symbol))},
                                 {"lineClass", step.lineClass},
                                 {"chance", step.chance},
                                 {"perSpin", step.perSpin}});
    o["steps"] = steps;
    QJsonArray bands;
    for (double n : kBandSpins) {
        const par::Band b = par::returnBand(s, n);
        bands.append(QJsonObject{{"spins", n}, {"low", b.low}, {"high", b.high}});
    }
    o["bands"] = bands;
    QJsonArray classReturn, freeClassReturn;
    for (double r : s.classReturn)
        classReturn.append(r);
    for (double r : s.freeSpinClassReturn)
        freeClassReturn.append(r);
    o["classReturn"] = classReturn;
    o["freeSpinClassReturn"] = freeClassReturn;
    QJsonArray lines;
    // Each line gives the coins on it and, in class order, each class's probability and return,
    // for paid spins and free spins alike.
    for (const auto& line : s.lines) {
        QJsonArray regular, free;
        for (const auto& c : line.regular)
            regular.append(QJsonObject{{"probability", c.probability}, {"return", c.ret}});
        for (const auto& c : line.freeSpin)
            free.append(QJsonObject{{"probability", c.probability}, {"return", c.ret}});
        lines.append(QJsonObject{{"coins", line.coins}, {"regular", regular}, {"freeSpin", free}});
    }
    o["lines"] = lines;
    return o;
}

// A QJsonDocument holds either an array or an object, so the value is unwrapped to whichever it
// is. The bytes go out with fwrite, so any '%' in the text is written as it is.
void printJson(const QJsonValue& v) {
    const QByteArray text = v.isArray()
                                ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Indented)
                                : QJsonDocument(v.toObject()).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
}

// Builds one row per pay class and one column per line, the header showing each line's coins. The
// `free` flag switches the names, the pay table, the per-line arrays and the class returns
// together. The header loop indexes s.lines up to par::kLines, while the rows walk s.lines itself,
// so both rely on the sheet holding kLines lines.
void printClassTable(const par::Sheet& s, bool free) {
    std::printf("%-22s%6s", free ? "free-spin class" : "pay class", "pays");
    for (int l = 0; l < par::kLines; ++l)
        std::printf("  line %d (%d)", l + 1, s.lines[std::size_t(l)].coins);
    std::printf("%11s\n", "return");
    const int classes = free ? par::kFreeSpinClasses : par::kRegularClasses;
    for (int c = 0; c < classes; ++c) {
        // A class's pay comes from the engine's own table at the same index as its name and
        // chances.
        const auto pays =
            free ? engine::freeSpinPays()[std::size_t(c)] : engine::linePays()[std::size_t(c)];
        std::printf("%-22s%6d", free ? kFreeSpinNames[c] : kRegularNames[c], pays);
        for (const auto& line : s.lines) {
            const auto& f = free ? line.freeSpin[std::size_t(c)] : line.regular[std::size_t(c)];
            std::printf("%12s", percent(f.probability, 4).c_str());
        }
        const double r =
            free ? s.freeSpinClassReturn[std::size_t(c)] : s.classReturn[std::size_t(c)];
        // The last column is the class's share of the return per paid spin, summed over all lines.
        std::printf("%11s\n", percent(r, 3).c_str());
    }
}

void printSheet(const par::Sheet& s) {
    std::printf("%d coins on the lines as dealt: ", s.coins);
    for (int l = 0; l < par::kLines; ++l)
        std::printf("%s%d", l ? " " : "", s.lines[std::size_t(l)].coins);
    std::printf("\nexact long-run figures per paid spin\n\n");
    std::printf("total return        %10s\n", percent(s.totalReturn, 3).c_str());
    std::printf("  lines             %10s\n", percent(s.lineReturn, 3).c_str());
    std::printf("  free spins        %10s\n", percent(s.freeSpinReturn, 3).c_str());
    std::printf("  pool              %10s\n", percent(s.poolReturn, 3).c_str());
    std::printf("hit frequency       %10s\n", percent(s.hitFrequency, 3).c_str());
    // Rates per paid spin are scaled to per 1,000 paid spins: a chance of 0.0025 prints as 2.500.
    std::printf("free-spin runs      %10.3f per 1,000 paid spins, paying %.2f coins a run\n",
                1000 * s.freeSpinRuns, s.freeSpinRunMean);
    std::printf(
        "pool wins           %10.3f per 1,000 paid spins, %.2f coins in the pool when won\n",
        1000 * s.poolWins, s.meanPool);
    std::printf(
        "standard deviation  %10.3f coins for one paid spin, %.3f per spin over a long game\n",
        s.spinSd, s.longRunSd);
    std::printf("\nbonus steps         chance per paid spin   lines per paid spin\n");
    for (const auto& step : s.steps)
        std::printf("  %-12s line%16s%22.6f\n", symbolName(step.symbol).c_str(),
                    percent(step.chance, 4).c_str(), step.perSpin);
    std::printf("\nthe return of N paid spins lies in this band 9 times out of 10\n");
    // The band is computed fresh for each count; it narrows as N grows because it is derived from
    // the sheet's spread.
    for (double n : kBandSpins) {
        const par::Band b = par::returnBand(s, n);
        std::printf("  %12.0f spins   %9s to %s\n", n, percent(b.low).c_str(),
                    percent(b.high).c_str());
    }
    std::printf(
        "\nchance of each pay class per paid spin, by line (coins on it), and its return\n");
    printClassTable(s, false);
    std::printf("\nchance per free spin, and the return per paid spin\n");
    printClassTable(s, true);
}

// One row per sheet, in the order given, which main builds from 1 to 64 coins; the band column is
// the 100,000-spin band only.
void printSummary(const std::vector<par::Sheet>& sheets) {
    std::printf("%5s %9s %8s %8s %8s %8s %9s %9s %9s %8s %8s  %s\n", "coins", "return", "lines",
                "free", "pool", "hits", "runs/1k", "pools/1k", "mean pool", "sd spin", "sd long",
                "band of 100,000 spins");
    for (const auto& s : sheets) {
        const par::Band b = par::returnBand(s, 1e5);
        std::printf("%5d %9s %8s %8s %8s %8s %9.3f %9.3f %9.2f %8.2f %8.2f  %s to %s\n", s.coins,
                    percent(s.totalReturn, 3).c_str(), percent(s.lineReturn).c_str(),
                    percent(s.freeSpinReturn).c_str(), percent(s.poolReturn).c_str(),
                    percent(s.hitFrequency).c_str(), 1000 * s.freeSpinRuns, 1000 * s.poolWins,
                    s.meanPool, s.spinSd, s.longRunSd, percent(b.low).c_str(),
                    percent(b.high).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    // The application object is made before parse, which runs the command-line parser over the
    // program's arguments.
    QCoreApplication app(argc, argv);
    const Options o = parse();
    // A positive wager means a single sheet; 0 falls through to every wager.
    if (o.coins > 0) {
        const par::Sheet sheet = par::compute(o.coins);
        if (o.json)
            printJson(sheetJson(sheet));
        else
            printSheet(sheet);
        return 0;
    }
    std::vector<par::Sheet> sheets;
    // All 64 sheets are computed before any output, so the JSON array and the table are written in
    // one piece.
    for (int coins = 1; coins <= 64; ++coins)
        sheets.push_back(par::compute(coins));
    if (o.json) {
        QJsonArray all;
        for (const auto& s : sheets)
            all.append(sheetJson(s));
        printJson(all);
    } else {
        printSummary(sheets);
    }
    return 0;
}
