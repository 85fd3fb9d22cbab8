// Small drawing kit shared by every picture: colours, outlined shapes, a
// seeded random generator and a few reusable props (football, club badge,
// cartoon kid).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <vector>

namespace art {

// Warm dark brown used for every outline: softer than black.
inline const QColor kInk(52, 38, 34);

// Club colours.
inline const QColor kRoyal(40, 84, 200);
inline const QColor kRoyalDark(28, 58, 150);
inline const QColor kGold(255, 204, 51);

// SplitMix64: the same numbers on every compiler and library, unlike the
// distributions of <random>.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    uint64_t next();
    double uni();                        // [0, 1)
    double range(double lo, double hi);  // [lo, hi)
    int pick(int n);                     // [0, n)

  private:
    uint64_t s_;
};

QImage canvas(int w, int h, const QColor& bg = Qt::transparent);
void setup(QPainter& p);

QColor mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a
QColor shade(const QColor& c, double f);                 // f < 1 darker
QColor alpha(const QColor& c, int a);

// Fill a shape and give it an ink outline.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double pen,
              const QColor& ink = kInk);
// A thick line with an ink border (limbs, straps, stripes).
void tube(QPainter& p, const QPainterPath& path, const QColor& col, double width, double border,
          const QColor& ink = kInk);
void line(QPainter& p, const QPainterPath& path, const QColor& col, double width);

QPainterPath ellipse(QPointF c, double rx, double ry);
QPainterPath circle(QPointF c, double r);
QPainterPath star(QPointF c, double outer, double inner, double rotDeg = -90.0);
QPainterPath roundRect(const QRectF& r, double radius);
// Organic lumpy shape around c: mud splats, bushes, clouds.
QPainterPath blob(QPointF c, double rx, double ry, Rng& rng, int lumps = 9, double wobble = 0.22);
// A smooth closed curve through the given points (Catmull-Rom).
QPainterPath smoothClosed(const std::vector<QPointF>& pts);
QPainterPath smoothOpen(const std::vector<QPointF>& pts);
// Union of many circles: clouds, curls, fleece.
QPainterPath bumps(const std::vector<QPointF>& centres, const std::vector<double>& radii);

// Text as a path in DejaVu Sans Bold, centred on x at the given baseline.
QPainterPath textPath(const QString& text, double pixelSize, QPointF baselineCentre,
                      bool bold = true);

// Props.
void drawFootball(QPainter& p, QPointF c, double r, double rotDeg, double mud, uint64_t seed,
                  double pen);
QPainterPath shieldPath(const QRectF& r);
void drawBadge(QPainter& p, const QRectF& r, double pen);

struct KidLook {
    QColor skin;
    QColor hair;
    QColor shirt;
    QColor shirtTrim;
    QColor shorts;
    QColor socks;
    double stride = 0.6;  // 0 standing .. 1 full sprint
    bool facingLeft = false;
    bool muddy = true;
};
// A small full-length cartoon footballer, feet at `feet`, `height` tall.
void drawKid(QPainter& p, QPointF feet, double height, const KidLook& look);

bool saveGif(const QImage& image, const QString& path);

}  // namespace art
