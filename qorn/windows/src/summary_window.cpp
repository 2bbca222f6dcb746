#include "qorn/summary_window.h"

#include "qorn/artwork.h"
#include "qorn/program.h"

#include <QKeyEvent>

namespace qorn {

namespace {

const raster::Rgb kBlue = raster::fromBgr(0xFF0000);
const raster::Rgb kWhite = raster::rgb(255, 255, 255);
const raster::Rgb kYellow = raster::fromBgr(0x00FFFF);

std::string plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::vector<std::pair<std::string, std::string>> summaryRows(const coach::Summary& s) {
    const std::string won = (s.actual > 0 ? "+" : "") + std::to_string(s.actual);
    return {
        {"Hands played",
         std::to_string(s.hands) + " (" + plural(s.coinsBet, "coin", "coins") + " bet)"},
        {"Decisions", std::to_string(s.decisions)},
        {"Mistakes", std::to_string(s.mistakes.size())},
        // A cost is a loss: told without its sign.
        {"Expected cost of the mistakes", coach::credits(s.mistakesCost).substr(1) + " credits"},
        {"Your result", won + " credits"},
        {"Expected with your play", coach::credits(s.expected) + " credits"},
        {"Expected with the best play", coach::credits(s.expectedBest) + " credits"},
        {"Luck", coach::credits(s.actual - s.expected) + " credits"},
    };
}

std::vector<std::string> summaryLines(const coach::Summary& s, bool handInPlay) {
    std::vector<std::string> lines;
    for (const auto& [name, value] : summaryRows(s))
        lines.push_back(name + ": " + value);
    if (handInPlay)
        lines.push_back("The hand in play is not counted.");
    return lines;
}

SummaryWindow::SummaryWindow(const coach::Summary& summary, bool handInPlay, QWidget* owner)
    : ui::Window(420, 332, owner) {
    setCaption("Session summary - " + ProgramName);
    setBorder(ui::Border::FixedDialog, false, true);
    setBackground(kBlue);
    setWindowIcon(artwork().windowIcon);
    font = raster::Font{"MS Sans Serif", 8.25, true};

    // Names on the left, values in yellow on the right.
    QString table = "<table cellspacing=\"0\" cellpadding=\"1\">";
    for (const auto& [name, value] : summaryRows(summary))
        table += "<tr><td>" + QString::fromStdString(name).toHtmlEscaped() +
                 "</td><td width=\"16\"></td><td align=\"right\"><font color=\"#ffff00\">" +
                 QString::fromStdString(value).toHtmlEscaped().replace('-', QChar(0x2212)) +
                 "</font></td></tr>";
    table += "</table>";
    if (handInPlay)
        table += "<p>The hand in play is not counted.</p>";
    figures = new ui::Label(this, 12, 10, 396, 150);
    figures->setTextFormat(Qt::RichText);
    figures->setText(table.toStdString());
    figures->setColour(kWhite);
    figures->setFont(raster::Font{"MS Sans Serif", 9, true});
    std::string spoken;
    for (const std::string& line : summaryLines(summary, handInPlay))
        spoken += (spoken.empty() ? "" : ". ") + line;

    auto* heading = new ui::Label(this, 12, 166, 396, 18, "Mistakes, the latest last:");
    heading->setColour(kYellow);
    std::string list;
    for (const coach::Mistake& m : summary.mistakes)
        list += (list.empty() ? "" : "\n") + m.hand + ": " + coach::mistakeText(m);
    if (list.empty())
        list = "None: every decision was the best one.";
    mistakes = new ui::TextArea(this, 12, 186, 396, 100, list);
    mistakes->setReadOnly(true);
    mistakes->setAccessibleName("Mistakes");
    figures->setAccessibleName(QString::fromStdString(spoken));

    ok = new ui::Button(this, 330, 296, 78, 26, "&OK");
    ok->setDefault(true);
    ok->setToolTip("OK (Enter)");
    ok->onClick = [this] { hide(); };
    centreOnScreen();
}

void SummaryWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    ui::Window::keyPressEvent(e);
}

} // namespace qorn
