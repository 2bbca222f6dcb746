// The History window's drawing: the credits chart with its marks, the coach's chart
// and the figures, in the table's colours and fonts, every line and mark set pixel by
// pixel so that a zoomed window is the plain one enlarged.
#pragma once

#include "history/session_history.h"
#include "raster/picture.h"
#include "record/record_file.h"

#include <QRect>
#include <string>
#include <vector>

namespace qorn::historypaint {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 442;
// The charts' boxes, and the plots inside them (both plots share their left and right).
inline const QRect kCreditsBox(8, 26, 464, 178);
inline const QRect kCreditsPlot(QPoint(46, 36), QPoint(436, 186));
inline constexpr int kLegendTop = 208;
inline const QRect kCoachBox(8, 226, 464, 82);
inline const QRect kCoachPlot(QPoint(46, 248), QPoint(436, 296));
inline constexpr int kFiguresTop = 314;
inline constexpr int kRowHeight = 15;
inline constexpr int kButtonsTop = 410;

// The whole picture of `session`, on a picture of kWidth x kHeight (the buttons'
// strip left as background).
void paintHistory(raster::Picture& surface, const history::SessionHistory& session);

// The Record view: the net result of each session (the latest kRecordBars) as bars,
// the coach's accuracy of each coached one, and the best sessions listed.
inline constexpr int kRecordBars = 40;
void paintRecord(raster::Picture& surface, const record::Record& record);
// The game sessions the Record view charts, the latest kRecordBars, oldest first.
std::vector<record::Session> chartedSessions(const record::Record& record);
// The best `count` game sessions by net result, best first; and one of them in words:
// "2026-12-14 20:17, 12 hands, +24 credits".
std::vector<record::Session> bestSessions(const record::Record& record, std::size_t count);
std::string sessionLine(const record::Session& session);

// The drills' rounds beside the best sessions: the strategy drill's accuracy and the
// count drill's right or wrong, a mark each, the latest kDrillRounds.
inline constexpr int kDrillRounds = 20;
inline const QRect kDrillBox(262, kFiguresTop - 2, 210, 94);
inline const QRect kDrillPlot(QPoint(300, kFiguresTop + 24), QPoint(464, kFiguresTop + 62));
// The drill rounds charted, oldest first.
std::vector<record::Session> drillRounds(const record::Record& record);
// A round's share of right answers (0 for a round of no question).
double roundAccuracy(const record::Session& round);

// "1", "2", "5" times a power of ten: the step that cuts `range` into about `parts`.
double niceStep(double range, int parts);

} // namespace qorn::historypaint
