#pragma once
// Drawing helpers shared by the pictures: colours, the star, the block
// lettering on the bars and outlined captions.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace kelto_art {

inline const QColor kPanelBlue(0, 0, 255);
inline const QColor kInk(24, 16, 32); // outline of every symbol

// Five-pointed star, point up.
QPainterPath starPath(QPointF centre, double outer, double inner);

// The wild symbol: a blue star holding a red star holding a yellow star.
// A valid halo colour rims it so it stands out on a dark ground.
void paintTriStar(QPainter& p, QPointF centre, double radius, double outline,
                  const QColor& halo = QColor());

// Block capitals (A B N R Y and space) from a 3 x 5 pixel font, each pixel a
// scale x scale square, so that words stay sharp at any size. Returns width.
int blockTextWidth(const QString& text, int scale);
void paintBlockText(QPainter& p, int x, int y, const QString& text, int scale, const QColor& face,
                    const QColor& shadow);

// DejaVu Sans Bold at a pixel size, hinted the same on every platform.
QFont boldFont(int pixelSize, bool condensed = false);

// Text filled with a brush over a dark outline stroke; (x, y) is the
// baseline start.
void paintOutlinedText(QPainter& p, double x, double y, const QFont& font, const QString& text,
                       const QBrush& face, const QColor& outline, double outlineWidth);

QColor mix(const QColor& a, const QColor& b, double t); // t = 0 gives a

} // namespace kelto_art
