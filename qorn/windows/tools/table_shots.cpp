// Developer tool: plays stacked hands on the real table window and saves what
// the player sees (a split hand in both card sizes and the insurance dialog)
// as PNG files in the folder given, to look at the screens without luck.
#include "cli/cli.h"

#include "qorn/insure_dialog.h"
#include "qorn/preferences.h"
#include "qorn/program.h"
#include "qorn/strategy_window.h"
#include "qorn/summary_window.h"
#include "qorn/table_window.h"
#include "rules/blackjack.h"
#include "rules/state.h"
#include "stacked_shoe.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

namespace {

QString folder;

void save(QWidget* w, const char* name) {
    QApplication::processEvents();
    w->grab().save(folder + "/" + name);
    std::printf("%s/%s\n", qPrintable(folder), name);
}

void bet(int coins) {
    for (int i = 0; i < coins; ++i)
        rules::BetOne();
}

// A pair of eights split in both card sizes, and both split hands busted.
void shootSplits(qorn::TableWindow& table) {
    // A pair of eights split; the first hand drew to 19 and stands, the second is played.
    rules::testing::stackShoe("8H TC 8D 7S 3C 2C 8S 4D");
    bet(4);
    rules::Deal();
    rules::SplitPair();
    rules::Hit();
    rules::Stand();
    save(&table, "split_small.png");
    table.ToggleCardMode();
    save(&table, "split_large.png");
    rules::Hit();
    rules::Stand();
    table.blinkTimer().fire();
    save(&table, "split_large_settled.png");
    table.ToggleCardMode();

    // Both split hands bust: the Busted labels of both hands.
    rules::testing::stackShoe("8H TC 8D 7S TD TS 5C 9C");
    bet(2);
    rules::Deal();
    rules::SplitPair();
    rules::Hit();
    rules::Hit();
    table.blinkTimer().fire();
    save(&table, "split_both_busted.png");
}

// The insurance dialog, alone and over the table.
void shootInsurance(qorn::TableWindow& table) {
    // The dealer shows an ace: the dialog is photographed over the table.
    rules::testing::stackShoe("TH AS 9C 5D");
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<qorn::Insure*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        save(dialog, "insure_dialog.png");
        QRect onTable(table.client()->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))),
                      dialog->size());
        QPixmap shot = table.grab();
        {
            QPainter p(&shot);
            p.drawPixmap(onTable.topLeft(), dialog->grab());
        }
        shot.save(folder + "/insure_over_table.png");
        std::printf("%s/insure_over_table.png\n", qPrintable(folder));
        dialog->chipClicked(0);
    });
    bet(2);
    rules::Deal();
    save(&table, "after_insurance.png");
    rules::Stand();
}

// The coach: its hint at the insurance question, and a hint and a mistake in both
// card sizes.
void shootCoach(qorn::TableWindow& table) {
    // The coach: a hint at the insurance question, photographed with the dialog.
    rules::testing::stackShoe("TH AS 9C 5D");
    QTimer::singleShot(300, [&] {
        auto* dialog = qobject_cast<qorn::Insure*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->onHint();
        QApplication::processEvents();
        QRect onTable(table.client()->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))),
                      dialog->size());
        QPixmap shot = table.grab();
        {
            QPainter p(&shot);
            p.drawPixmap(onTable.topLeft(), dialog->grab());
        }
        shot.save(folder + "/coach_insurance_hint.png");
        std::printf("%s/coach_insurance_hint.png\n", qPrintable(folder));
        dialog->chipClicked(0);
    });
    bet(2);
    rules::Deal();
    rules::Stand();

    // A hint for 16 against a 10, then a mistake noted with the coach on, in
    // both card sizes.
    qorn::setCoachOn(true);
    table.toggleCoach();
    table.toggleCoach();
    rules::testing::stackShoe("TS TC 6D 9S 5C");
    bet(4);
    rules::Deal();
    table.showHint();
    save(&table, "coach_hint_small.png");
    table.controls().stand->onClick(); // stand: the coach notes it
    table.blinkTimer().fire();
    save(&table, "coach_mistake_small.png");
    table.ToggleCardMode();
    rules::testing::stackShoe("TS TC 6D 9S 5C");
    rules::Deal();
    table.showHint();
    save(&table, "coach_hint_large.png");
    table.controls().stand->onClick();
    save(&table, "coach_mistake_large.png");
    table.ToggleCardMode();
}

// The session summary and the strategy chart.
void shootSummaryAndChart(qorn::TableWindow& table) {
    qorn::SummaryWindow summary(table.sessionSummary(), false, &table);
    summary.show();
    save(&summary, "coach_summary.png");
    summary.hide();

    qorn::StrategyWindow* chart = qorn::showStrategy(&table);
    chart->moveCursor({11, 8});
    save(chart, "strategy_chart.png");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    cli::setUp(parser, "qorn-table-shots",
               "Plays stacked hands on the real table window and saves a split hand in both card "
               "sizes, the insurance dialog, the coach's hint and notes, the session summary and "
               "the strategy chart as PNG files.");
    parser.addPositionalArgument("folder", "Where the pictures go (default: the current folder).",
                                 "[folder]");
    cli::parse(parser, 0, 1);
    folder = parser.positionalArguments().value(0, ".");
    qorn::startUp();
    rules::Program.SoundOn = 0;

    qorn::TableWindow table;
    shootSplits(table);
    shootInsurance(table);
    shootCoach(table);
    shootSummaryAndChart(table);
    qorn::setCoachOn(false);
    return 0;
}
