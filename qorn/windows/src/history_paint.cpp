/*
 * Draws both views of the History window onto a raster::Picture, one pixel at a time. The session
 * view has the credits chart, its legend, the coach chart and the figures; the record view has
 * net-result bars, coach accuracy squares, a best-sessions list and a drill chart. Scale maps a
 * value to a y inside a plot, with rounded bounds from scaleOver and niceStep. xOf spreads hand
 * points across the plot's width. Each painter draws background, boxes and grid before the data,
 * so later fills cover earlier ones. The public selectors (chartedSessions, bestSessions,
 * drillRounds) choose which record sessions the record view and the window's readouts show.
 */
#include "history_paint.h"

#include "palette.h"

#include "qorn/history_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace qorn::historypaint {

using history::HandPoint;
using raster::Rgb;

namespace {

using namespace look;

// Colours only this file uses; the frame, panel and text colours and the fonts come in through the
// `look` namespace.
const Rgb kGrid = raster::rgb(40, 40, 176);
const Rgb kPink = raster::rgb(255, 128, 255);
const Rgb kCyan = raster::rgb(0, 255, 255);

// Drawn text uses the typographic minus, as the table's coach note does.
std::string shown(const std::string& text) {
    // Each '-' becomes U+2212, which is several bytes in UTF-8, so widths must be measured on the
    // replaced string.
    std::string out;
    for (char c : text)
        out += c == '-' ? std::string("\u2212") : std::string(1, c);
    return out;
}

void text(raster::Picture& s, int x, int y, const std::string& t, const raster::Font& f, Rgb c) {
    raster::drawText(s, x, y, shown(t), f, c);
}

void textRight(raster::Picture& s, int right, int y, const std::string& t, const raster::Font& f,
               Rgb c) {
    // Measures shown(t), not t, because the minus sign is wider than a hyphen and would shift
    // right-aligned text.
    text(s, right - raster::textWidth(f, shown(t)), y, t, f, c);
}

void textCentred(raster::Picture& s, int centre, int y, const std::string& t, const raster::Font& f,
                 Rgb c) {
    text(s, centre - raster::textWidth(f, shown(t)) / 2, y, t, f, c);
}

// A frame-coloured fill, then a panel fill one pixel in on every side, leaves a one-pixel border.
void box(raster::Picture& s, const QRect& r) {
    raster::fillRect(s, r.left(), r.top(), r.right(), r.bottom(), kFrame);
    raster::fillRect(s, r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1, kPanel);
}

// A vertical scale: the values at the plot's bottom and top, and the step between
// grid lines.
struct Scale {
    double low = 0, high = 1, step = 1;
    // share*(height-1) maps low to bottom() and high exactly to top(). For kCreditsPlot (height
    // 151, bottom 186), v = high gives 186-150 = 36, and a share of 0.5 gives 111. scaleOver keeps
    // high above low, so the division has a non-zero divisor.
    int y(const QRect& plot, double v) const {
        const double share = (v - low) / (high - low);
        return plot.bottom() - int(std::lround(share * plot.height() - share));
    }
};

// Widens [low, high] to whole multiples of the step. The 1e-9 nudges stop a value already on a
// multiple from gaining an extra step through rounding error. Example: 950..1130 with 4 parts has
// raw step 45, rounded to 50, so the scale runs 950..1150. Equal ends (1000, 1000) get step 1 and
// become 1000..1001.
Scale scaleOver(double low, double high, int parts, double least) {
    Scale s;
    s.step = std::max(least, niceStep(high - low, parts));
    s.low = std::floor(low / s.step + 1e-9) * s.step;
    s.high = std::ceil(high / s.step - 1e-9) * s.step;
    if (s.high <= s.low)
        s.high = s.low + s.step;
    return s;
}

// The x of point `i` (0: the session's start, n: after hand n).
int xOf(int i, int hands) {
    const QRect& p = kCreditsPlot;
    // max(hands, 1) keeps an empty session from dividing by zero; xOf(0, 0) is the plot's left.
    // With 10 hands over a width of 391, point 1 is at 46+39 = 85 and point 10 at the right edge,
    // 436. coachChart uses the same mapping, so its points stand under the credit points.
    return p.left() + int(std::lround(double(i) * (p.width() - 1) / std::max(hands, 1)));
}

// The step decides the decimals: 50 gives "950", 0.2 gives "0.4" and 0.05 gives "0.05".
std::string number(double v, double step) {
    char t[32];
    if (step >= 1)
        std::snprintf(t, sizeof t, "%.0f", v);
    else if (step >= 0.1)
        std::snprintf(t, sizeof t, "%.1f", v);
    else
        std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

// Grid lines across the plot at every step, their values right-aligned at `labelRight`.
void gridLines(raster::Picture& s, const QRect& plot, const Scale& scale, int labelRight,
               const std::string& unit) {
    // Rounded because (high-low)/step can come out as 3.9999. The lines run from low to high
    // inclusive, so a 0..100 scale with step 50 draws three lines.
    const int lines = int(std::lround((scale.high - scale.low) / scale.step));
    for (int i = 0; i <= lines; ++i) {
        const double v = scale.low + i * scale.step;
        const int y = scale.y(plot, v);
        raster::drawLine(s, plot.left(), y, plot.right(), y, 1, kGrid);
        const std::string label = number(v, scale.step) + unit;
        // Raising the label by half the text height centres it on its line.
        textRight(s, labelRight, y - raster::textHeight(kSmall) / 2, label, kSmall, kWhite);
    }
}

// The hand numbers under the credits plot, at a round step.
void handTicks(raster::Picture& s, int hands) {
    // About eight ticks, never closer than every hand. For 30 hands the step is 5; for 3 hands
    // niceStep gives 0.5, which truncates to 0 and is raised to 1.
    const int step = std::max(1, int(niceStep(hands, 8)));
    for (int i = 0; i <= hands; i += step) {
        const int x = xOf(i, hands);
        raster::drawLine(s, x, kCreditsPlot.bottom() + 1, x, kCreditsPlot.bottom() + 2, 1, kFrame);
        textCentred(s, x, kCreditsPlot.bottom() + 3, std::to_string(i), kSmall, kWhite);
    }
}

// Points far enough apart to tell one from the next get a dot of their own, so that
// a few hands, or a single one, show as more than a line's corners.
bool dotted(int hands) {
    // The gap is lround(390/hands), which stays at 8 or more up to 52 hands (390/52 = 7.5 rounds
    // to 8).
    return xOf(1, hands) - xOf(0, hands) >= 8;
}

void dot(raster::Picture& s, int x, int y, Rgb colour) {
    // A 3-by-3 square.
    raster::fillRect(s, x - 1, y - 1, x + 1, y + 1, colour);
}

// The marks, centred on (x, y): a square for a blackjack, a triangle for a double,
// a diamond for a split.
void square(raster::Picture& s, int x, int y) {
    raster::fillRect(s, x - 2, y - 2, x + 2, y + 2, kWhite);
}
void triangle(raster::Picture& s, int x, int y) {
    // Five rows 1 to 9 pixels wide, from y-3 to y+1, so the apex points up and the shape sits one
    // pixel above centre.
    for (int row = 0; row < 5; ++row)
        raster::fillRect(s, x - row, y - 3 + row, x + row, y - 3 + row, kGreen);
}
void diamond(raster::Picture& s, int x, int y) {
    // Seven rows whose half-width grows from 0 to 3 and back.
    for (int d = -3; d <= 3; ++d) {
        const int half = 3 - std::abs(d);
        raster::fillRect(s, x - half, y + d, x + half, y + d, kPink);
    }
}

void mark(raster::Picture& s, const rules::HandOutcome& o, int x, int y) {
    // Only one mark per hand, in this order of precedence: a hand flagged both doubled and split
    // shows the triangle.
    if (o.blackjack)
        square(s, x, y);
    else if (o.doubled)
        triangle(s, x, y);
    else if (o.split)
        diamond(s, x, y);
}

void creditsChart(raster::Picture& s, const history::SessionHistory& session) {
    box(s, kCreditsBox);
    const std::vector<HandPoint>& hands = session.hands();
    const int n = int(hands.size());
    // The range starts from the session's starting credits, so the start line always lies inside
    // the plot.
    int low = session.startCredits(), high = low;
    for (const HandPoint& p : hands) {
        low = std::min(low, p.outcome.creditsAfter);
        high = std::max(high, p.outcome.creditsAfter);
    }
    const Scale scale = scaleOver(low, high, 4, 1);
    gridLines(s, kCreditsPlot, scale, kCreditsPlot.left() - 6, "");
    handTicks(s, n);
    // The credits the session began with, dotted across.
    const int start = scale.y(kCreditsPlot, session.startCredits());
    // Drawn before the empty check, so the start level shows even when no hand has been played.
    for (int x = kCreditsPlot.left(); x <= kCreditsPlot.right(); x += 3)
        s.setPixel(x, start, kPale);
    if (n == 0) {
        textCentred(s, kCreditsPlot.center().x(), kCreditsPlot.top() + 20, "No hand played yet.",
                    kBold, kWhite);
        return;
    }
    // The polyline starts at the start credits at x of point 0, so the first hand's segment shows
    // its change.
    int x0 = xOf(0, n), y0 = start;
    for (int i = 0; i < n; ++i) {
        const int x = xOf(i + 1, n),
                  y = scale.y(kCreditsPlot, hands[std::size_t(i)].outcome.creditsAfter);
        raster::drawLine(s, x0, y0, x, y, 1, kYellow);
        x0 = x;
        y0 = y;
    }
    // Dots and marks come in a second pass so that no later line segment paints over them.
    for (int i = 0; i < n; ++i) {
        const int x = xOf(i + 1, n);
        const int y = scale.y(kCreditsPlot, hands[std::size_t(i)].outcome.creditsAfter);
        if (dotted(n))
            dot(s, x, y, kYellow);
        mark(s, hands[std::size_t(i)].outcome, x, y);
    }
}

void legend(raster::Picture& s) {
    // mid is the text row's vertical centre; the line sample and the marks are centred on it.
    const int y = kLegendTop, mid = y + raster::textHeight(kSmall) / 2;
    int x = kCreditsPlot.left();
    raster::drawLine(s, x, mid, x + 12, mid, 1, kYellow);
    text(s, x + 16, y, "Credits after each hand", kSmall, kWhite);
    x = 200;
    square(s, x + 3, mid);
    text(s, x + 10, y, "Blackjack", kSmall, kWhite);
    x = 280;
    // mid + 1 makes up for the triangle sitting one pixel above its own centre.
    triangle(s, x + 4, mid + 1);
    text(s, x + 11, y, "Double", kSmall, kWhite);
    x = 348;
    diamond(s, x + 3, mid);
    text(s, x + 10, y, "Split", kSmall, kWhite);
}

void coachChart(raster::Picture& s, const history::SessionHistory& session) {
    box(s, kCoachBox);
    const QRect& plot = kCoachPlot;
    text(s, plot.left(), kCoachBox.top() + 4, "Coach: accuracy", kBold, kCyan);
    textRight(s, plot.right(), kCoachBox.top() + 4, "expected cost of mistakes", kBold, kSalmon);
    const std::vector<HandPoint>& hands = session.hands();
    const int n = int(hands.size());
    // Tracks the highest cost among the hands the coach judged; hands without a coach part are
    // ignored.
    double most = 0;
    bool judged = false;
    for (const HandPoint& p : hands)
        if (p.coach) {
            judged = true;
            most = std::max(most, p.coach->cost);
        }
    // Accuracy has a fixed 0 to 100 scale with lines at 0, 50 and 100, labelled on the left.
    const Scale percent{0, 100, 50};
    gridLines(s, plot, percent, plot.left() - 6, "%");
    if (!judged) {
        textCentred(s, plot.center().x(), plot.top() + 14,
                    "The coach judged no decision in this session.", kBold, kWhite);
        return;
    }
    // Cost gets its own scale, labelled on the right in salmon. The 0.01 floor keeps it non-empty
    // when every cost is zero: then it runs 0..0.01. A top cost of 0.37 gives step 0.2 and labels
    // 0, 0.2 and 0.4.
    const Scale cost = scaleOver(0, std::max(most, 0.01), 2, 0.01);
    const int lines = int(std::lround((cost.high - cost.low) / cost.step));
    for (int i = 0; i <= lines; ++i) {
        const double v = cost.low + i * cost.step;
        text(s, plot.right() + 4, cost.y(plot, v) - raster::textHeight(kSmall) / 2,
             number(v, cost.step), kSmall, kSalmon);
    }
    // Each line runs from the first hand the coach had judged anything by.
    bool started = false;
    int ax = 0, ay = 0, cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        const HandPoint& p = hands[std::size_t(i)];
        if (!p.coach)
            continue;
        const int x = xOf(i + 1, n);
        const int a = percent.y(plot, 100 * p.coach->accuracy());
        const int c = cost.y(plot, p.coach->cost);
        if (started) {
            raster::drawLine(s, cx, cy, x, c, 1, kSalmon);
            raster::drawLine(s, ax, ay, x, a, 1, kCyan);
        }
        // The first judged point always gets dots, so a single judged hand still shows.
        if (dotted(n) || !started) {
            dot(s, x, c, kSalmon);
            dot(s, x, a, kCyan);
        }
        started = true;
        // Both series share x; each keeps its own last y.
        ax = cx = x;
        ay = a;
        cy = c;
    }
}

void figures(raster::Picture& s, const history::SessionHistory& session) {
    // historyRows always yields ten rows, so each column gets five.
    const auto rows = historyRows(session.figures());
    // Rounds up, so with an odd count the left column takes the extra row.
    const std::size_t perColumn = (rows.size() + 1) / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int column = int(i / perColumn);
        // Columns start at x 12 and 248; the value is right-aligned 220 pixels along, so the two
        // columns do not overlap.
        const int x = 12 + column * 236;
        const int y = kFiguresTop + int(i % perColumn) * kRowHeight;
        text(s, x, y, rows[i].first, kBold, kWhite);
        textRight(s, x + 220, y, rows[i].second, kBold, kYellow);
    }
}

void recordBars(raster::Picture& s, const std::vector<record::Session>& sessions) {
    box(s, kCreditsBox);
    const QRect& plot = kCreditsPlot;
    const int n = int(sessions.size());
    // Both start at 0, so the zero line always falls inside the scale. net() is divided by 100 for
    // credits, as sessionLine does.
    double low = 0, high = 0;
    for (const record::Session& r : sessions) {
        low = std::min(low, r.net() / 100.0);
        high = std::max(high, r.net() / 100.0);
    }
    const Scale scale = scaleOver(low, high, 4, 1);
    gridLines(s, plot, scale, plot.left() - 6, "");
    if (n == 0) {
        textCentred(s, plot.center().x(), plot.top() + 20, "No session recorded yet.", kBold,
                    kWhite);
        return;
    }
    const int zero = scale.y(plot, 0);
    raster::drawLine(s, plot.left(), zero, plot.right(), zero, 1, kFrame);
    // 391/40 gives 9-pixel slots, one per session, oldest on the left.
    const int slot = plot.width() / kRecordBars;
    for (int i = 0; i < n; ++i) {
        const int left = plot.left() + i * slot + 1;
        const int y = scale.y(plot, sessions[std::size_t(i)].net() / 100.0);
        // A smaller y is higher, so gains and break-even sessions are green and losses salmon.
        // Each bar runs from the zero line to its value.
        const Rgb colour = y <= zero ? kGreen : kSalmon;
        raster::fillRect(s, left, std::min(y, zero), left + slot - 3, std::max(y, zero), colour);
    }
}

void recordAccuracy(raster::Picture& s, const std::vector<record::Session>& sessions) {
    box(s, kCoachBox);
    const QRect& plot = kCoachPlot;
    text(s, plot.left(), kCoachBox.top() + 4, "Coach: accuracy of each coached session", kBold,
         kCyan);
    const Scale percent{0, 100, 50};
    gridLines(s, plot, percent, plot.left() - 6, "%");
    const int slot = plot.width() / kRecordBars;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const std::optional<record::CoachFigures>& c = sessions[i].coach;
        // Uncoached sessions, and ones with no decision, leave their slot empty and avoid a
        // division by zero.
        if (!c || c->decisions == 0)
            continue;
        const double share = double(c->decisions - c->mistakes) / double(c->decisions);
        // Centred in the same slot as the bar above, so each square lines up with its session.
        const int x = plot.left() + int(i) * slot + slot / 2 - 1;
        const int y = percent.y(plot, 100 * share);
        raster::fillRect(s, x - 2, y - 2, x + 2, y + 2, kCyan);
    }
}

bool isDrill(const record::Session& s) {
    return s.kind == record::kStrategyDrill || s.kind == record::kCountingDrill;
}

// A mark a round: the strategy drill's in cyan at its accuracy; the count drill's
// green when every answer was right, salmon when not.
void drillChart(raster::Picture& s, const std::vector<record::Session>& rounds) {
    box(s, kDrillBox);
    const QRect& plot = kDrillPlot;
    text(s, kDrillBox.left() + 6, kDrillBox.top() + 3, "Drills: each round", kBold, kCyan);
    // A step of 100 draws only the 0% and 100% lines.
    const Scale percent{0, 100, 100};
    gridLines(s, plot, percent, plot.left() - 4, "%");
    // The 165-pixel plot divided by 20 rounds gives 8-pixel slots.
    const int slot = plot.width() / kDrillRounds;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const record::Session& r = rounds[i];
        const bool counting = r.kind == record::kCountingDrill;
        const double share = roundAccuracy(r);
        // A count round is green only when it had questions and every answer was right.
        const Rgb colour = !counting ? kCyan : r.score >= r.plays && r.plays > 0 ? kGreen : kSalmon;
        const int x = plot.left() + int(i) * slot + slot / 2;
        const int y = percent.y(plot, 100 * share);
        raster::fillRect(s, x - 2, y - 2, x + 2, y + 2, colour);
    }
    const int legend = plot.bottom() + 10;
    raster::fillRect(s, kDrillBox.left() + 8, legend + 4, kDrillBox.left() + 12, legend + 8, kCyan);
    text(s, kDrillBox.left() + 16, legend, "strategy", kSmall, kWhite);
    raster::fillRect(s, kDrillBox.left() + 70, legend + 4, kDrillBox.left() + 74, legend + 8,
                     kGreen);
    raster::fillRect(s, kDrillBox.left() + 78, legend + 4, kDrillBox.left() + 82, legend + 8,
                     kSalmon);
    text(s, kDrillBox.left() + 86, legend, "count: right, wrong", kSmall, kWhite);
    // Drawn last, over the empty plot.
    if (rounds.empty())
        textCentred(s, plot.center().x(), plot.center().y() - 6, "No round yet.", kBold, kWhite);
}

} // namespace

std::vector<record::Session> drillRounds(const record::Record& record) {
    std::vector<record::Session> rounds;
    for (const record::Session& s : record.sessions)
        if (isDrill(s))
            rounds.push_back(s);
    // Erasing from the front keeps the last kDrillRounds in the record's order.
    if (rounds.size() > std::size_t(kDrillRounds))
        rounds.erase(rounds.begin(), rounds.end() - kDrillRounds);
    return rounds;
}

double roundAccuracy(const record::Session& round) {
    // Clamped so that a score above plays still plots inside the chart; a round with no question
    // counts as 0.
    return round.plays > 0 ? std::clamp(double(round.score) / double(round.plays), 0.0, 1.0) : 0.0;
}

std::vector<record::Session> chartedSessions(const record::Record& record) {
    std::vector<record::Session> games;
    for (const record::Session& s : record.sessions)
        if (s.kind == record::kPlay)
            games.push_back(s);
    if (games.size() > std::size_t(kRecordBars))
        games.erase(games.begin(), games.end() - kRecordBars);
    return games;
}

std::vector<record::Session> bestSessions(const record::Record& record, std::size_t count) {
    std::vector<record::Session> games;
    for (const record::Session& s : record.sessions)
        if (s.kind == record::kPlay)
            games.push_back(s);
    // stable_sort keeps record order among sessions with equal net. count 0 returns an empty list.
    std::stable_sort(
        games.begin(), games.end(),
        [](const record::Session& a, const record::Session& b) { return a.net() > b.net(); });
    if (games.size() > count)
        games.resize(count);
    return games;
}

std::string sessionLine(const record::Session& s) {
    const std::time_t began = std::time_t(s.began);
    std::tm utc{};
    // POSIX gmtime_r gives UTC, which the Record view's caption states.
    gmtime_r(&began, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", &utc);
    // Integer division truncates toward zero: 2450 gives 24 and -150 gives -1, which takes the
    // singular "credit". Zero gets no sign.
    const std::int64_t net = s.net() / 100;
    return std::string(when) + ", " + std::to_string(s.plays) +
           (s.plays == 1 ? " hand, " : " hands, ") + (net > 0 ? "+" : "") + std::to_string(net) +
           (net == 1 || net == -1 ? " credit" : " credits");
}

void paintRecord(raster::Picture& s, const record::Record& record) {
    s.fill(kFelt);
    // Steps run top to bottom: bars, caption, accuracy, best-sessions list, then the drill box on
    // the right of the list.
    text(s, 10, 4, "Your record", kTitle, kWhite);
    const std::vector<record::Session> sessions = chartedSessions(record);
    recordBars(s, sessions);
    text(s, kCreditsPlot.left(), kLegendTop,
         "Net result of each session, the latest " + std::to_string(kRecordBars) + " (UTC times)",
         kSmall, kWhite);
    recordAccuracy(s, sessions);
    text(s, 12, kFiguresTop, "Best sessions", kBold, kWhite);
    int y = kFiguresTop + kRowHeight;
    // Up to five rows, indented under the heading; the list stays left of the drill box, which
    // starts at x 262.
    for (const record::Session& best : bestSessions(record, 5)) {
        text(s, 24, y, sessionLine(best), kBold, kYellow);
        y += kRowHeight;
    }
    drillChart(s, drillRounds(record));
}

double niceStep(double range, int parts) {
    // parts is raised to at least 1. Any raw value that is not positive, NaN included, returns 1.
    const double raw = range / std::max(parts, 1);
    if (!(raw > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    // The step is raw rounded up to 1, 2, 5 or 10 times its power of ten. Range 180 in 4 parts
    // gives raw 45, f 4.5, step 50; range 7 in 8 parts gives raw 0.875, f 8.75, step 1.
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * power;
}

void paintHistory(raster::Picture& s, const history::SessionHistory& session) {
    // The felt fill also covers the button strip below kButtonsTop, which nothing here draws on.
    s.fill(kFelt);
    text(s, 10, 4, "Session history", kTitle, kWhite);
    creditsChart(s, session);
    legend(s);
    coachChart(s, session);
    figures(s, session);
}

} // namespace qorn::historypaint
