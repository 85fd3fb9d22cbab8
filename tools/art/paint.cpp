/*
 * Provides the drawing kit declared in paint.h: a seeded generator, colour helpers, path builders
 * and three props built from them. The props take a QPainter prepared by setup and draw with
 * outlined, tube and line; outlined and tube default to kInk, and all three stroke with round caps
 * and joins. drawFootball, drawBadge and drawKid paint their parts back to front, so later fills
 * cover earlier ones, and they wrap clipping or mirroring in save and restore. Random shapes come
 * from Rng seeded by the caller or from positions, so repeated runs draw the same pictures.
 */
#include "paint.h"

#include <QFont>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace art {

// Adds a fixed increment to the state, then scrambles a copy with two xor-shift-multiply rounds
// and a final xor-shift. The state itself only ever moves by the increment, so equal seeds give
// equal sequences.
uint64_t Rng::next() {
    s_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = s_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits (64 - 11) and divides by 2^53, giving evenly spaced values from 0 up to,
// but never reaching, 1.
double Rng::uni() {
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::range(double lo, double hi) {
    return lo + (hi - lo) * uni();
}

// The remainder of a 64-bit draw, so n has to be positive.
int Rng::pick(int n) {
    return int(next() % uint64_t(n));
}

// Every pixel starts as bg; with the default transparent fill, alpha stays 0 until something is
// painted.
QImage canvas(int w, int h, const QColor& bg) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(bg);
    return img;
}

void setup(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Blends each channel, alpha included, in a straight line and rounds: t = 0 gives a, t = 1 gives
// b, and red 0 to 200 at t = 0.25 gives 50.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto l = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(l(a.red(), b.red()), l(a.green(), b.green()), l(a.blue(), b.blue()),
                  l(a.alpha(), b.alpha()));
}

// f = 1 returns c unchanged. Below 1, f is the share of c kept against the brown: f = 0.8 turns
// red 200 into 60 + 140 * 0.8 = 172. Above 1, f - 1 is the share of white: f = 1.2 turns red 100
// into 131. Both ends carry c's alpha, so alpha never changes.
QColor shade(const QColor& c, double f) {
    if (f <= 1.0) {
        // Darken towards a warm brown rather than grey, so shadows stay friendly.
        return mix(QColor(60, 30, 40, c.alpha()), c, f);
    }
    return mix(c, QColor(255, 255, 255, c.alpha()), f - 1.0);
}

QColor alpha(const QColor& c, int a) {
    QColor r = c;
    r.setAlpha(a);
    return r;
}

// Fills first and strokes second, so the outline's inner half lies over the edge of the fill; a
// pen of 0 or less leaves the shape without an outline.
void outlined(QPainter& p, const QPainterPath& path, const QBrush& fill, double pen,
              const QColor& ink) {
    p.fillPath(path, fill);
    if (pen > 0) {
        p.strokePath(path, QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
}

// Strokes the same path twice, a wide ink pass and then the colour on top, leaving a rim of border
// width on each side: width 10 and border 2 give an ink stroke 14 wide with 2 showing either side.
void tube(QPainter& p, const QPainterPath& path, const QColor& col, double width, double border,
          const QColor& ink) {
    p.strokePath(path, QPen(ink, width + 2 * border, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void line(QPainter& p, const QPainterPath& path, const QColor& col, double width) {
    p.strokePath(path, QPen(col, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath ellipse(QPointF c, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

QPainterPath circle(QPointF c, double r) {
    return ellipse(c, r, r);
}

// Ten corners 36 degrees apart, the even ones on the outer radius and the odd ones on the inner;
// the default -90 puts the first tip straight up, since y grows downward.
QPainterPath star(QPointF c, double outer, double inner, double rotDeg) {
    // Slightly rounded tips read friendlier than sharp ones.
    std::vector<QPointF> pts;
    for (int i = 0; i < 10; ++i) {
        double a = qDegreesToRadians(rotDeg + 36.0 * i);
        double r = (i % 2 == 0) ? outer : inner;
        pts.emplace_back(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPath path;
    // At each tip the path cuts in 16% of the way along both edges and curves through the tip as
    // control point; at inner corners the factor is 0, so the curve collapses onto the corner and
    // it stays sharp.
    const double round = 0.16;
    for (int i = 0; i < 10; ++i) {
        QPointF prev = pts[(i + 9) % 10], cur = pts[i], nxt = pts[(i + 1) % 10];
        QPointF a = cur + (prev - cur) * (i % 2 == 0 ? round : 0.0);
        QPointF b = cur + (nxt - cur) * (i % 2 == 0 ? round : 0.0);
        if (i == 0) {
            path.moveTo(a);
        } else {
            path.lineTo(a);
        }
        path.quadTo(cur, b);
    }
    path.closeSubpath();
    return path;
}

QPainterPath roundRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Catmull-Rom through every point, wrapping round: each span from p1 to p2 becomes a cubic whose
// controls lie a sixth of the neighbouring chord away. Fewer than three points give an empty path.
QPainterPath smoothClosed(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const size_t n = pts.size();
    if (n < 3) {
        return path;
    }
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n],
                p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

// The same spans as smoothClosed without wrapping; at each end the missing neighbour is replaced
// by the end point itself, so the curve still starts on the first point and stops on the last.
// Fewer than two points give an empty path.
QPainterPath smoothOpen(const std::vector<QPointF>& pts) {
    QPainterPath path;
    const size_t n = pts.size();
    if (n < 2) {
        return path;
    }
    path.moveTo(pts[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1],
                p3 = pts[i + 2 < n ? i + 2 : n - 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// Spaces lumps points evenly round an ellipse from a random starting angle, scales each radius by
// a random factor in 1 ± wobble and joins them with smoothClosed. It takes 1 + lumps numbers from
// rng, so later shapes from the same rng depend on this call; fewer than three lumps give an empty
// path.
QPainterPath blob(QPointF c, double rx, double ry, Rng& rng, int lumps, double wobble) {
    std::vector<QPointF> pts;
    double phase = rng.range(0, 2 * M_PI);
    for (int i = 0; i < lumps; ++i) {
        double a = phase + 2 * M_PI * i / lumps;
        double k = 1.0 + rng.range(-wobble, wobble);
        pts.emplace_back(c.x() + rx * k * std::cos(a), c.y() + ry * k * std::sin(a));
    }
    return smoothClosed(pts);
}

// WindingFill counts overlaps as inside, and simplified() merges the circles into one outline with
// no inner edges left to stroke. radii needs at least one entry per centre.
QPainterPath bumps(const std::vector<QPointF>& centres, const std::vector<double>& radii) {
    QPainterPath all;
    all.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i < centres.size(); ++i) {
        all.addEllipse(centres[i], radii[i], radii[i]);
    }
    return all.simplified();
}

// addText puts the baseline at y = 0; the shift then centres the drawn bounding box on the given x
// and moves the baseline down to the given y. The size is rounded to whole pixels.
QPainterPath textPath(const QString& text, double pixelSize, QPointF baselineCentre, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    QRectF box = path.boundingRect();
    path.translate(baselineCentre.x() - box.center().x(), baselineCentre.y());
    return path;
}

// --- football ---------------------------------------------------------------

static QPolygonF pentagon(QPointF c, double r, double angDeg) {
    // Five corners 72 degrees apart, the first at angDeg from the centre.
    QPolygonF poly;
    for (int k = 0; k < 5; ++k) {
        double a = qDegreesToRadians(angDeg + 72.0 * k);
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

static QPointF polar(QPointF c, double r, double angDeg) {
    double a = qDegreesToRadians(angDeg);
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

void drawFootball(QPainter& p, QPointF c, double r, double rotDeg, double mud, uint64_t seed,
                  double pen) {
    // mud from 0 upward sets both the size of the smear and the count of splats; seed fixes where
    // they fall, so the same arguments always draw the same ball.
    const QPainterPath ball = circle(c, r);
    const QColor patch(44, 42, 52);
    p.save();
    p.fillPath(ball, QColor(252, 250, 242));
    // Until restore everything is clipped to the ball, so seams reaching 1.3 r and mud near the
    // rim stop at its edge.
    p.setClipPath(ball, Qt::IntersectClip);

    // The classic pattern seen face on: a pentagon in the middle, five more
    // around it (squashed by the curve of the ball) joined up by the seams
    // of the white hexagons between them.
    QPolygonF centre = pentagon(c, 0.3 * r, rotDeg - 90);
    std::vector<QPolygonF> outer;
    for (int k = 0; k < 5; ++k) {
        const double dir = rotDeg - 90 + 72.0 * k;
        // Each outer pentagon sits at 0.8 r in the direction of the centre pentagon's corner k and
        // is turned 180 degrees, so its first corner points back toward the middle.
        const QPointF oc = polar(c, 0.8 * r, dir);
        QPolygonF poly = pentagon(oc, 0.3 * r, dir + 180);
        const double a = qDegreesToRadians(dir);
        const QPointF radial(std::cos(a), std::sin(a));
        // Shrinks each corner's offset along the radial direction by 35%, flattening the pentagon
        // toward the rim as a curved surface would.
        for (QPointF& q : poly) {
            QPointF d = q - oc;
            const double along = d.x() * radial.x() + d.y() * radial.y();
            q -= radial * along * 0.35;
        }
        outer.push_back(poly);
    }
    auto nearest = [](const QPolygonF& poly, QPointF to) {
        QPointF best = poly[0];
        for (const QPointF& q : poly) {
            if (QLineF(to, q).length() < QLineF(to, best).length()) {
                best = q;
            }
        }
        return best;
    };
    QPainterPath seams;
    for (int k = 0; k < 5; ++k) {
        const QPolygonF& o = outer[size_t(k)];
        const QPolygonF& n = outer[size_t((k + 1) % 5)];
        // Centre corner k and outer pentagon k share a direction, so this seam runs straight
        // outward to that pentagon's nearest corner.
        seams.moveTo(centre[k]);
        seams.lineTo(nearest(o, centre[k]));
        // Between neighbours: the closest pair of corners.
        QPointF bestA = o[0], bestB = n[0];
        for (const QPointF& qa : o) {
            for (const QPointF& qb : n) {
                if (QLineF(qa, qb).length() < QLineF(bestA, bestB).length()) {
                    bestA = qa;
                    bestB = qb;
                }
            }
        }
        seams.moveTo(bestA);
        seams.lineTo(bestB);
        // Out to the rim from the far corners.
        const double dir = rotDeg - 90 + 72.0 * k;
        for (const QPointF& q : o) {
            // Corners beyond 0.9 r face the rim; their seams run out to 1.3 r, past the clip,
            // turned 4 degrees away from the pentagon's own direction so the two seams of one
            // pentagon spread apart.
            if (QLineF(c, q).length() > 0.9 * r) {
                seams.moveTo(q);
                seams.lineTo(polar(
                    c, 1.3 * r,
                    qRadiansToDegrees(std::atan2(q.y() - c.y(), q.x() - c.x())) +
                        (qRadiansToDegrees(std::atan2(q.y() - c.y(), q.x() - c.x())) > dir ? 4
                                                                                           : -4)));
            }
        }
    }
    // Seams first, then the dark patches, so seam ends meeting a patch vanish under its fill.
    p.strokePath(seams, QPen(kInk, pen * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(patch);
    p.setPen(QPen(kInk, pen * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(centre);
    for (const QPolygonF& o : outer) {
        p.drawPolygon(o);
    }

    // Roundness: a soft light from the top left.
    QRadialGradient g(c + QPointF(-0.35 * r, -0.45 * r), 1.6 * r);
    // Bright at the highlight, clear by 45% of the radius and a warm shadow toward the far side;
    // the 1.6 r radius reaches past the lower right rim.
    g.setColorAt(0.0, QColor(255, 255, 255, 70));
    g.setColorAt(0.45, QColor(255, 255, 255, 0));
    g.setColorAt(1.0, QColor(70, 45, 40, 120));
    p.fillPath(ball, g);

    if (mud > 0) {
        // Every use of rng below comes in a fixed order, so one seed always places the same smear
        // and splats.
        Rng rng(seed);
        const QColor mudDark(104, 72, 44), mudLight(140, 100, 62);
        // One big smear across the bottom, then splats around it.
        QPainterPath smear =
            blob(polar(c, 0.9 * r, 90 + rng.range(-25, 25)), 0.9 * r * mud + 0.1 * r,
                 0.45 * r * mud + 0.05 * r, rng, 11, 0.25);
        // With mud = 1 the smear is r by 0.5 r; the fixed 0.1 r and 0.05 r keep light mud visible.
        // It centres near the bottom rim, since 90 degrees points down.
        p.fillPath(smear, mudDark);
        // The smear moved up and left and cut back to itself covers all but a rim along its lower
        // right edge, which stays dark.
        p.fillPath(smear.translated(-0.05 * r, -0.06 * r).intersected(smear), alpha(mudLight, 150));
        // mud = 0.5 gives 9 splats and mud = 1 gives 13; angles from -10 to 190 keep them on the
        // lower half and just past its sides.
        int n = int(5 + 8 * mud);
        for (int i = 0; i < n; ++i) {
            double a = rng.range(-10, 190);
            double d = rng.range(0.35, 1.0) * r;
            double s = rng.range(0.05, 0.16) * r * (0.5 + mud);
            p.fillPath(blob(polar(c, d, a), s, s * rng.range(0.6, 1.0), rng, 7, 0.3),
                       rng.uni() < 0.6 ? mudDark : mudLight);
        }
    }
    // The outline is stroked after restore, outside the clip, so its full width shows rather than
    // only its inner half.
    p.restore();
    p.strokePath(ball, QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A little shine.
    QPainterPath shine;
    // Qt arc angles count counter-clockwise from three o'clock, so 110 to 155 degrees is a short
    // arc at the upper left, inside the rim at 0.72 r.
    shine.arcMoveTo(QRectF(c.x() - 0.72 * r, c.y() - 0.72 * r, 1.44 * r, 1.44 * r), 110);
    shine.arcTo(QRectF(c.x() - 0.72 * r, c.y() - 0.72 * r, 1.44 * r, 1.44 * r), 110, 45);
    line(p, shine, QColor(255, 255, 255, 200), pen * 0.9);
}

// --- club badge ----------------------------------------------------------------

QPainterPath shieldPath(const QRectF& r) {
    // Starts at the top centre, curves out to the top right corner at 0.06 h, down to the point at
    // the bottom centre and back up the mirrored left side, so the shape is symmetric about the
    // middle of r and spans its full height.
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath s;
    s.moveTo(x + 0.5 * w, y);
    s.cubicTo(x + 0.68 * w, y + 0.1 * h, x + 0.85 * w, y + 0.1 * h, x + w, y + 0.06 * h);
    s.cubicTo(x + w, y + 0.45 * h, x + 0.98 * w, y + 0.75 * h, x + 0.5 * w, y + h);
    s.cubicTo(x + 0.02 * w, y + 0.75 * h, x, y + 0.45 * h, x, y + 0.06 * h);
    s.cubicTo(x + 0.15 * w, y + 0.1 * h, x + 0.32 * w, y + 0.1 * h, x + 0.5 * w, y);
    s.closeSubpath();
    return s;
}

void drawBadge(QPainter& p, const QRectF& r, double pen) {
    // The club badge: a royal blue shield with a white chevron and a gold ball.
    QPainterPath s = shieldPath(r);
    p.save();
    p.fillPath(s, kRoyal);
    p.setClipPath(s, Qt::IntersectClip);
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath chevron;
    // The chevron runs from -0.1 w to 1.1 w, past both sides, and the clip trims it to the
    // shield's edge.
    chevron.moveTo(x - 0.1 * w, y + 0.48 * h);
    chevron.lineTo(x + 0.5 * w, y + 0.78 * h);
    chevron.lineTo(x + 1.1 * w, y + 0.48 * h);
    line(p, chevron, Qt::white, 0.16 * h);
    p.restore();
    p.save();
    // The ball comes after restore, unclipped, with a thinner outline than the shield's.
    QPainterPath ball = circle(QPointF(x + 0.5 * w, y + 0.36 * h), 0.17 * w);
    outlined(p, ball, kGold, pen * 0.7);
    p.restore();
    // The shield outline goes last so it lies over the chevron's cut ends.
    p.strokePath(s, QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// --- cartoon kid ---------------------------------------------------------------

void drawKid(QPainter& p, QPointF feet, double H, const KidLook& k) {
    // Seen from the side, running to the right (mirrored when facing left).
    p.save();
    // Reflects about the vertical line through feet.x, so everything below draws facing right and
    // the feet stay put.
    if (k.facingLeft) {
        p.translate(feet.x(), 0);
        p.scale(-1, 1);
        p.translate(-feet.x(), 0);
    }
    // Outline width grows with height but never falls below 1.5, so small figures keep readable
    // outlines.
    const double pen = std::max(1.5, H * 0.018);
    const double s = k.stride;
    const QColor mudC(110, 76, 46);
    const QPointF hip(feet.x(), feet.y() - 0.46 * H);
    const QPointF sh = hip + QPointF(0.05 * H, -0.27 * H);
    const double limb = 0.07 * H;
    // The body's tilt from vertical, hip to shoulder: atan2(0.05, 0.27) is about 10.5 degrees
    // forward whatever H is.
    const double lean = qRadiansToDegrees(std::atan2(sh.x() - hip.x(), hip.y() - sh.y()));

    auto leg = [&](QPointF knee, QPointF foot, bool near) {
        QPainterPath l;
        l.moveTo(hip + QPointF(0, 0.05 * H));
        l.lineTo(knee);
        l.lineTo(foot);
        // Limbs with near false take slightly darker shades so they read as behind the body.
        tube(p, l, near ? k.skin : shade(k.skin, 0.9), limb, pen);
        QPainterPath sock;
        // The sock covers the lower 70% of the shin; the mud patch, when muddy, sits on the knee
        // joint.
        sock.moveTo(knee + (foot - knee) * 0.3);
        sock.lineTo(foot);
        tube(p, sock, near ? k.socks : shade(k.socks, 0.88), limb * 1.1, pen);
        if (k.muddy) {
            p.fillPath(circle(knee, limb * 0.38), alpha(mudC, 210));
        }
        QPointF d = foot - knee;
        const double len = std::hypot(d.x(), d.y());
        // Boot points forward, across the shin.
        QPointF fwd(-d.y() / len, d.x() / len);
        if (fwd.x() < 0) {
            fwd = -fwd;
        }
        QPainterPath boot;
        boot.moveTo(foot - fwd * 0.02 * H);
        boot.lineTo(foot + fwd * 0.06 * H);
        tube(p, boot, QColor(40, 36, 44), limb * 0.95, pen);
    };
    auto arm = [&](QPointF elbow, QPointF hand, bool near) {
        QPainterPath a;
        a.moveTo(sh);
        a.lineTo(elbow);
        a.lineTo(hand);
        tube(p, a, near ? k.skin : shade(k.skin, 0.9), limb * 0.8, pen);
        QPainterPath sleeve;
        sleeve.moveTo(sh);
        sleeve.lineTo(sh + (elbow - sh) * 0.5);
        // The sleeve covers the upper half of the upper arm and is wider than it, so it reads as
        // cloth over the limb.
        tube(p, sleeve, near ? k.shirt : shade(k.shirt, 0.85), limb * 1.15, pen);
        outlined(p, circle(hand, limb * 0.5), near ? k.skin : shade(k.skin, 0.9), pen);
    };

    // Far arm forward, far leg kicking back.
    arm(sh + QPointF(0.09 * H * s + 0.02 * H, 0.1 * H),
        sh + QPointF(0.17 * H * s + 0.04 * H, 0.04 * H), false);
    // Parts go back to front: far arm, far leg, body, near leg, head, near arm. stride scales the
    // swing: with s = 0 the back foot hangs 0.2 H below its knee, with s = 1 it kicks 0.17 H back
    // and rises by 0.1 H.
    const QPointF backKnee = hip + QPointF(-0.05 * H * s, 0.21 * H);
    leg(backKnee, backKnee + QPointF(-0.17 * H * s, 0.2 * H - 0.1 * H * s), false);

    // Body.
    p.save();
    // The body is drawn in a frame at the hip turned by lean, so shorts and shirt tilt along the
    // line to the shoulder.
    p.translate(hip);
    p.rotate(lean);
    QPainterPath shorts = roundRect(QRectF(-0.085 * H, -0.03 * H, 0.17 * H, 0.12 * H), 0.025 * H);
    outlined(p, shorts, k.shorts, pen);
    QPainterPath shirt = roundRect(QRectF(-0.09 * H, -0.28 * H, 0.18 * H, 0.27 * H), 0.06 * H);
    outlined(p, shirt, k.shirt, pen);
    QPainterPath trim;
    trim.moveTo(-0.02 * H, -0.275 * H);
    trim.quadTo(0.03 * H, -0.24 * H, 0.06 * H, -0.27 * H);
    line(p, trim, k.shirtTrim, 0.022 * H);
    if (k.muddy) {
        // Seeded from the feet position, so kids at different spots get different splats that
        // repeat between runs; each splat is cut to the shirt.
        Rng rng(uint64_t(feet.x() * 7 + feet.y() * 13));
        for (int i = 0; i < 3; ++i) {
            QPointF c(rng.range(-0.07, 0.07) * H, -rng.range(0.03, 0.2) * H);
            p.fillPath(blob(c, 0.022 * H, 0.016 * H, rng, 6, 0.3).intersected(shirt),
                       alpha(mudC, 170));
        }
    }
    p.restore();

    // Near leg reaching forward.
    const QPointF frontKnee = hip + QPointF(0.13 * H * s + 0.02 * H, 0.17 * H - 0.03 * H * s);
    // With stride 0.6 the near foot lands 0.12 H ahead of feet and 0.02 H above them.
    leg(frontKnee, QPointF(feet.x() + 0.2 * H * s, feet.y() - 0.02 * H), true);

    // Head.
    const QPointF hc = sh + QPointF(0.05 * H, -0.13 * H);
    const double hr = 0.115 * H;
    QPainterPath neck;
    neck.moveTo(sh + QPointF(0.01 * H, 0.02 * H));
    neck.lineTo(hc);
    tube(p, neck, k.skin, hr * 0.6, pen);
    QPainterPath head = circle(hc, hr);
    outlined(p, head, k.skin, pen);
    // The hair is a slightly larger circle shifted back and up, minus an ellipse over the face, so
    // it covers the back and top of the head and leaves the front bare.
    QPainterPath hairCap = circle(hc + QPointF(-hr * 0.12, -hr * 0.1), hr * 1.04);
    QPainterPath face = ellipse(hc + QPointF(hr * 0.45, hr * 0.4), hr * 0.9, hr * 0.78);
    outlined(p, hairCap.subtracted(face), k.hair, pen);
    // Ear toward the back, then eye, smile and a translucent cheek toward the front, all offset in
    // units of hr so they scale with the head.
    outlined(p, ellipse(hc + QPointF(-hr * 0.22, hr * 0.14), hr * 0.17, hr * 0.22), k.skin,
             pen * 0.8);
    p.fillPath(ellipse(hc + QPointF(hr * 0.58, hr * 0.05), hr * 0.1, hr * 0.14), kInk);
    QPainterPath smile;
    smile.moveTo(hc + QPointF(hr * 0.45, hr * 0.45));
    smile.quadTo(hc + QPointF(hr * 0.7, hr * 0.62), hc + QPointF(hr * 0.9, hr * 0.4));
    line(p, smile, kInk, pen * 0.9);
    p.fillPath(ellipse(hc + QPointF(hr * 0.35, hr * 0.3), hr * 0.16, hr * 0.1),
               QColor(236, 110, 100, 90));

    // Near arm swinging back.
    arm(sh + QPointF(-0.08 * H * s - 0.01 * H, 0.1 * H),
        sh + QPointF(-0.1 * H * s - 0.02 * H, 0.2 * H), true);
    // Undoes the mirroring along with everything else since the save at the start.
    p.restore();
}

}  // namespace art
