/*
 * Tests for the pay chart and statistics windows. Each test starts from a freshly reset machine,
 * then reads back painted pixels, label text and layout. inkSpan measures where text of one colour
 * lies inside a rectangle, which lets the chart tests compare text alignment. painted grabs a
 * window first, so its surface reflects the machine state at that moment. The statistics figures
 * come from a table of state edits and expected label texts, which feeds a parameterised suite;
 * further tests cover exact cents, captions, layout and how the windows close.
 */
#include "core/numbers.h"
#include "display/drawing.h"
#include "display/graphics.h"
#include "display/paychart_window.h"
#include "display/stats_window.h"
#include "engine/machine_state.h"
#include "engine/strips.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <map>

using namespace display;
using engine::machineState;

namespace {

// Leftmost and rightmost x of `colour` inside the rectangle; {-1, -1} when absent.
std::pair<int, int> inkSpan(const raster::Picture& p, int x0, int x1, int y0, int y1,
                            raster::Rgb colour) {
    // y1 and x1 are exclusive bounds. Matches at x = 130 and x = 140 give {130, 140}, and no match
    // leaves both values at -1.
    int lo = -1, hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.pixel(x, y) == colour) {
                if (lo < 0 || x < lo)
                    lo = x;
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

// The grab must come before surface(), or the picture would not reflect state changed since the
// last paint.
raster::Picture painted(ui::Window& w) {
    w.grab(); // paints the surface from the machine state
    return w.surface();
}

class MenuWindows : public ::testing::Test {
  protected:
    // Resetting here keeps edits to machineState made by one test from leaking into the next.
    void SetUp() override {
        engine::resetMachine();
        engine::BuildWheels(); // the pay tables
    }
};

} // namespace

TEST_F(MenuWindows, PayChartMultipliersEndAtTheSameRightEdge) {
    PayChartWindow chart;
    const raster::Picture s = painted(chart);
    const raster::Rgb yellow = paletteColour(14);
    // Regular rows k: 250 50 20 18 14 12 10 3 1; text 18 pt at y = 40k + 38.
    std::vector<std::pair<int, int>> regular;
    // Row k is scanned over a band 30 pixels tall starting at 40k + 38. For example, k = 2 scans y
    // 118 to 147 and x 120 to 255.
    for (int k = 0; k < 9; ++k)
        regular.push_back(inkSpan(s, 120, 256, 40 * k + 38, 40 * k + 68, yellow));
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE("regular row " + std::to_string(k));
        // A right edge between 226 and 232 for every row means the multipliers are right-aligned
        // to within a few pixels, whatever their digit count.
        EXPECT_GE(regular[k].second, 226);
        EXPECT_LE(regular[k].second, 232);
    }
    // The ink width of the single "3" stands for one digit. The left edge of "250" must lie more
    // than that width left of the left edge of "1".
    const int digit = regular[7].second - regular[7].first; // "3"
    EXPECT_LT(regular[0].first, regular[8].first - digit) << "250 starts two digits left of 1";
    // Bonus rows: 100 50 30 20 10 end at 480.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE("bonus row " + std::to_string(k));
        // Bonus rows are 36 pixels apart and are scanned in the band x 420 to 490.
        auto span = inkSpan(s, 420, 491, 36 * k + 38, 36 * k + 66, yellow);
        EXPECT_GE(span.second, 476);
        EXPECT_LE(span.second, 482);
    }
}

TEST_F(MenuWindows, PayChartReadsTheTablesWhenPainted) {
    PayChartWindow chart;
    const raster::Picture before = painted(chart);
    // Row 0 goes from three digits to one, and the fifth bonus row goes from two digits to four.
    // The ink widths can only change if the chart rereads the tables when it repaints.
    machineState().LinePayTable[0] = 7;
    machineState().FreeSpinLinePays[4] = 1000;
    chart.refresh();
    const raster::Picture after = painted(chart);
    const raster::Rgb yellow = paletteColour(14);
    // Returns hi - lo, which is 0 when the colour is absent, because both ends are then -1.
    auto wide = [&](const raster::Picture& p, int x0, int x1, int y) {
        auto s = inkSpan(p, x0, x1, y, y + 30, yellow);
        return s.second - s.first;
    };
    EXPECT_LT(wide(after, 120, 256, 38), wide(before, 120, 256, 38)) << "250 became 7";
    EXPECT_GT(wide(after, 400, 491, 36 * 4 + 38), wide(before, 400, 491, 36 * 4 + 38))
        << "10 became 1000";
    // After shrinking to one digit, the row's right edge stays inside the same alignment limit.
    EXPECT_LE(inkSpan(after, 120, 256, 38, 68, yellow).second, 232);
}

TEST_F(MenuWindows, PayChartSymbolsComeFromTheIconSheet) {
    PayChartWindow chart;
    const raster::Picture s = painted(chart);
    const raster::Picture& icons = Graphics().iconSheet;
    struct Cell {
        const char* row;
        int x, y, symbol;
    } cells[] = {
        {"stars", 77, 40, engine::Star},
        {"one cherry", 5, 360, engine::Cherries},
        {"triple bars", 332, 76, engine::TripleBar},
        {"any bar", 260, 184, engine::AnyBar},
    };
    // Every third pixel on the diagonal of each 32 x 32 cell is compared with the symbol's tile.
    // The sheet holds four tiles per row, so symbol s sits at (32 * (s % 4), 32 * (s / 4)); for
    // example, s = 6 sits at (64, 32).
    for (const auto& c : cells)
        for (int d = 0; d < 32; d += 3)
            ASSERT_EQ(s.pixel(c.x + d, c.y + d),
                      icons.pixel(32 * (c.symbol % 4) + d, 32 * (c.symbol / 4) + d))
                << c.row;
    // Two cherries on the second cherry row: no third one.
    for (int d = 0; d < 32; d += 3)
        ASSERT_EQ(s.pixel(77 + d, 320 + d), paletteColour(9));
}

TEST_F(MenuWindows, PayChartNoteUnderlinesTheThreeAndFitsItsBox) {
    PayChartWindow chart;
    QTextDocument doc;
    // The label's raw markup is parsed as HTML, so the checks below see the text a user reads.
    doc.setHtml(chart.noteLabel()->QLabel::text());
    const QString shown = doc.toPlainText();
    // A literal & left in the plain text would mean an access-key marker survived unconverted.
    EXPECT_FALSE(shown.contains('&'));
    EXPECT_TRUE(
        shown.startsWith("STARS are wild and will be used to form the best possible winning line"));
    EXPECT_TRUE(shown.contains(
        "line).  STARS also add to the BONUS POOL.  The POOL will be increased by 3 times"))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("(not total coins in)."));
    // "by 3 times" is three characters ("b", "y", " ") before the "3", so this index is the "3"
    // itself.
    const int three = int(shown.indexOf("by 3 times")) + 3;
    QTextCursor cursor(&doc);
    cursor.setPosition(three + 1); // the format of the character before the cursor
    EXPECT_TRUE(cursor.charFormat().fontUnderline());
    // At this position the cursor reports the space before the "3", which must not be underlined.
    cursor.setPosition(three);
    EXPECT_FALSE(cursor.charFormat().fontUnderline());
    // The label is given a width of 233; its height must then stay at most 161.
    EXPECT_LE(chart.noteLabel()->heightForWidth(233), 161) << "no line lost under Close";
}

// A single & underlines the next character, && becomes one escaped ampersand, and < and a trailing
// & are escaped. find() lets the markup carry extra wrapping.
TEST_F(MenuWindows, AccessKeyMarkup) {
    struct Case {
        const char* caption;
        const char* html;
    } cases[] = {
        {"&3 times", "<u>3</u> times"},
        {"a && b", "a &amp; b"},
        {"x < y  z", "x &lt; y  z"},
        {"end&", "end&amp;"},
    };
    for (const auto& c : cases) {
        const std::string html = accessKeyMarkup(c.caption);
        EXPECT_NE(html.find(c.html), std::string::npos) << c.caption << " -> " << html;
    }
}

TEST_F(MenuWindows, PayChartClosesOnlyByItsButtonOrEnter) {
    enum How { ClickClose, PressEnter, TitleBarClose };
    struct Case {
        const char* name;
        How how;
        bool closes;
    } cases[] = {
        {"Close button", ClickClose, true},
        {"Enter", PressEnter, true},
        {"title bar", TitleBarClose, false},
    };
    // Each case builds and shows its own chart, so no close attempt affects another case.
    for (const auto& c : cases) {
        PayChartWindow chart;
        chart.show();
        QApplication::processEvents();
        if (c.how == ClickClose)
            QTest::mouseClick(chart.closeButton(), Qt::LeftButton);
        else if (c.how == PressEnter)
            QTest::keyClick(chart.closeButton(), Qt::Key_Return);
        else
            chart.close();
        // Closing is judged only by visibility. The title-bar close() must leave the chart shown.
        EXPECT_EQ(!chart.isVisible(), c.closes) << c.name;
        chart.hide();
    }
}

// Statistics -------------------------------------------------------------------

namespace {

// setUp edits the state after the reset. shown checks only the value labels it lists.
struct StatsCase {
    const char* name;
    void (*setUp)(engine::MachineState&);
    std::map<int, std::string> shown; // value label number -> text
};

// The expected texts follow this arithmetic: label 12 is Credits minus CreditsIn, label 3 is label
// 12 plus TotalBets, label 9 is label 3 over TotalBets, label 4 is label 3 minus bonus wins and
// CardGameNet, and label 10 is label 4 over TotalBets.
const StatsCase kStatsCases[] = {
    {"new game",
     [](engine::MachineState&) {},
     {{0, "0"},
      {1, "$1,000.00"},
      {2, "$1,000.00"},
      {11, "$0.00"},
      {12, "$0.00"},
      {3, "$0.00"},
      {9, "0.00%"},
      {4, "$0.00"},
      {10, "0.00%"},
      {13, "$0.00"},
      {5, "$0.00"},
      {6, "$0.00"},
      {7, "$0.00"}}},
    {"borrowed 500",
     [](engine::MachineState& m) {
         m.Credits = 1500;
         m.CreditsIn = 1500;
     },
     {{1, "$1,500.00"}, {2, "$1,500.00"}, {12, "$0.00"}, {9, "0.00%"}, {10, "0.00%"}}},
    {"bets of 100 and credits back at the start",
     [](engine::MachineState& m) {
         m.SpinCount = 25;
         m.TotalBets = 100;
     },
     {{0, "25"},
      {11, "$100.00"},
      {12, "$0.00"},
      {3, "$100.00"},
      {9, "100.00%"},
      {4, "$100.00"},
      {10, "100.00%"}}},
    // Bet 100, won 50 and lost it at double or nothing.
    {"a lost card game",
     [](engine::MachineState& m) {
         // Net is 900 - 1000 = -100 and payoffs are -100 + 100 = 0. Subtracting the -50 card net
         // gives 50, which is 50.00% of the bets.
         m.TotalBets = 100;
         m.Credits = 900;
         m.CardGameNet = -50;
     },
     {{1, "$900.00"},
      {12, "-$100.00"},
      {3, "$0.00"},
      {9, "0.00%"},
      {13, "-$50.00"},
      {4, "$50.00"},
      {10, "50.00%"}}},
    {"a loss of 250 with bonus wins",
     [](engine::MachineState& m) {
         // Net is 750 - 1000 = -250 and payoffs are 150, which is 37.50% of 400. Subtracting the
         // 30 + 20 bonus wins gives 100, or 25.00%.
         m.SpinCount = 1234;
         m.TotalBets = 400;
         m.Credits = 750;
         m.StatFreeSpinWon = 30;
         m.StatPoolWon = 20;
     },
     {{0, "1,234"},
      {12, "-$250.00"},
      {3, "$150.00"},
      {9, "37.50%"},
      {4, "$100.00"},
      {10, "25.00%"},
      {5, "$50.00"},
      {6, "$30.00"},
      {7, "$20.00"}}},
    {"thousands and cents",
     [](engine::MachineState& m) {
         // 12345.67 - 2000 = 10345.67, plus 1000 in bets gives 11345.67, which is 1134.57% of
         // 1000.
         m.Credits = 12345.67;
         m.CreditsIn = 2000;
         m.TotalBets = 1000;
     },
     {{1, "$12,345.67"}, {12, "$10,345.67"}, {3, "$11,345.67"}, {9, "1134.57%"}}},
};

} // namespace

class StatsFigures : public ::testing::TestWithParam<StatsCase> {
  protected:
    void SetUp() override { engine::resetMachine(); }
};

TEST_P(StatsFigures, RowsShowTheirFormats) {
    // The state is edited before the window is built, so the figures are in place when StatsWindow
    // reads them.
    GetParam().setUp(machineState());
    StatsWindow stats;
    for (const auto& [n, text] : GetParam().shown)
        EXPECT_EQ(stats.value(n)->text(), text) << "Label3(" << n << ")";
}

// Test parameter names may hold only letters, digits and underscores, so "borrowed 500" becomes
// "borrowed_500".
INSTANTIATE_TEST_SUITE_P(Stats, StatsFigures, ::testing::ValuesIn(kStatsCases),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(MenuWindows, StatsFiguresAreExactToTheCent) {
    auto& m = machineState();
    // 1000.1 - 1000 must come out as exactly 10 cents.
    m.Credits = 1000.1;
    m.CreditsIn = 1000;
    GameFigures f = computeGameFigures(m);
    EXPECT_EQ(f.net.cents(), 10);
    EXPECT_FALSE(f.totalReturn.has_value()) << "no bets, no percentage";
    // Figures that single precision could not hold to the cent.
    m.Credits = 16777216.05;
    m.CreditsIn = 16777216;
    m.TotalBets = 0.3;
    f = computeGameFigures(m);
    EXPECT_EQ(f.net.cents(), 5);
    EXPECT_EQ(f.totalPayoffs.cents(), 35);
}

TEST_F(MenuWindows, StatsCaptionsAndLayout) {
    StatsWindow stats;
    EXPECT_EQ(stats.caption(), "Game Statistics");
    EXPECT_EQ(stats.clientWidth(), 289);
    EXPECT_EQ(stats.clientHeight(), 389);
    const std::map<int, std::string> captions = {
        {0, "Spins:"},     {1, "Credits:"}, {6, "Borrowed:"},    {2, "Total Bets:"},
        {12, "Won/Lost:"}, {3, "Payoffs:"}, {4, "Total:"},       {5, "Normal:"},
        {8, "Card Game:"}, {7, "Bonus:"},   {9, "Bonus Rolls:"}, {11, "Bonus Pool:"},
    };
    for (const auto& [n, text] : captions) {
        ui::Label* l = stats.captionLabel(n);
        ASSERT_NE(l, nullptr) << text;
        EXPECT_EQ(l->text(), text);
        // Alignment is a flag set, so it is masked before comparing with AlignRight.
        EXPECT_EQ(l->alignment() & Qt::AlignRight, Qt::AlignRight) << text;
        // Nothing of a caption is cut off by its box.
        EXPECT_LE(l->sizeHint().width(), l->width() + 1) << text;
    }
    // Right edges stay where the layout put them (1455 twips = 97 pixels).
    EXPECT_EQ(stats.captionLabel(2)->x() + stats.captionLabel(2)->width(), 97);
    // (1560 + 1695) / 15 = 3255 / 15 = 217 pixels.
    EXPECT_EQ(stats.value(11)->x() + stats.value(11)->width(), (1560 + 1695) / 15);
    stats.show();
    QApplication::processEvents();
    // Return on the focused OK button must hide the window.
    QTest::keyClick(stats.okButton(), Qt::Key_Return);
    EXPECT_FALSE(stats.isVisible());
}
