// The big pictures: title, main menu and the match pitch.
#include "art.h"
#include "faces.h"
#include "paint.h"

#include <QLinearGradient>
#include <QtMath>

#include <cmath>

namespace art {

namespace {

const QColor kMud(122, 88, 56), kMudDark(96, 66, 42), kMudLight(150, 114, 76);

// Fills all of r with a vertical gradient that runs from top at r's upper edge to bottom at its
// lower edge.
void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Builds the cloud from six overlapping circles spread over 1.9 × size across, with the largest
// circles in the middle. For size 100, the end circles (t = ±5/12) get a base radius of about
// 34.7. The middle pair (t = ±1/12) get about 49.4 before the rng factor is applied. Every
// rng.range call draws from the shared rng object, so the number and order of draws here shifts
// every later draw in the scene.
void cloud(QPainter& p, QPointF c, double size, Rng& rng, const QColor& col) {
    std::vector<QPointF> cs;
    std::vector<double> rs;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // t runs from -5/12 to +5/12, so that 1 − 4t² stays positive and peaks at the centre.
        double t = (i + 0.5) / n - 0.5;
        double r = size * (0.28 + 0.22 * (1 - 4 * t * t)) * rng.range(0.85, 1.15);
        // Each centre is raised by 0.55 of its own radius, so larger circles bulge higher while
        // every circle still dips below c.y().
        cs.emplace_back(c.x() + t * size * 1.9, c.y() - r * 0.55);
        rs.push_back(r);
    }
    // Clipping to a rectangle whose bottom edge is c.y() cuts the circles off along a flat base.
    // The rectangle is 4 × size wide, so it never trims the sides.
    QPainterPath body = bumps(cs, rs).intersected([&] {
        QPainterPath r;
        r.addRect(c.x() - 2 * size, c.y() - 2 * size, 4 * size, 2 * size);
        return r;
    }());
    p.fillPath(body, col);
    // A soft grey belly.
    QPainterPath belly = body.subtracted(body.translated(0, -size * 0.12));
    // Because the body has a flat base, subtracting a copy shifted up by 0.12 × size leaves only a
    // band of that height along the bottom. That band is tinted.
    p.fillPath(belly, shade(col, 0.94));
}

// Lays circles left to right from x0 until x reaches x1, then joins them to a solid strip, so the
// row reads as one mass of foliage.
void treeline(QPainter& p, double y, double x0, double x1, const QColor& col, Rng& rng,
              double height) {
    std::vector<QPointF> cs;
    std::vector<double> rs;
    // The step is 0.5 to 0.9 of height, and each radius is at least 0.45 of height, so
    // neighbouring circles always overlap. With height 46, steps fall between 23 and 41.4 px and
    // radii between 20.7 and 36.8 px.
    for (double x = x0; x < x1; x += rng.range(0.5, 0.9) * height) {
        double r = rng.range(0.45, 0.8) * height;
        cs.emplace_back(x, y - r * 0.6);
        rs.push_back(r);
    }
    QPainterPath trees = bumps(cs, rs);
    QPainterPath base;
    // The base runs from 0.3 × height above y to 1.7 × height below it. It extends one height past
    // each end, so the strip covers the lower edges of the circles and any gap at the ends.
    base.addRect(x0 - height, y - height * 0.3, x1 - x0 + 2 * height, height * 2);
    trees = trees.united(base);
    p.fillPath(trees, col);
}

// Paints a goal seen from the front in layers: a faint net fill, diagonal net lines, a thin back
// frame, and then the posts and crossbar on top of everything.
void goalFront(QPainter& p, QRectF mouth, double depth, double pen) {
    // Net first: a back frame and a hatch.
    const QColor net(255, 255, 255, 150);
    // The back frame is inset by 0.6 × depth at the sides and 0.5 × depth at the top, with its
    // bottom on the mouth's bottom. For the title goal (depth 30) that is 18 px per side and 15 px
    // at the top.
    QRectF back = mouth.adjusted(depth * 0.6, depth * 0.5, -depth * 0.6, 0);
    QPainterPath netArea;
    netArea.moveTo(mouth.topLeft());
    netArea.lineTo(mouth.topRight());
    netArea.lineTo(mouth.bottomRight());
    netArea.lineTo(back.bottomRight());
    netArea.lineTo(back.bottomLeft());
    netArea.lineTo(mouth.bottomLeft());
    netArea.closeSubpath();
    p.fillPath(netArea, QColor(255, 255, 255, 40));
    // The clip set for the hatch is limited to this save/restore pair, so the back frame and posts
    // are not clipped.
    p.save();
    p.setClipPath(netArea, Qt::IntersectClip);
    QPainterPath hatch;
    // Spacing is width / 28 but never less than 6 px. A 300 px mouth gives about 10.7 px, and a
    // 190 px mouth gives about 6.8 px.
    const double step = std::max(6.0, mouth.width() / 28);
    // Each line crosses a horizontal span equal to the mouth height over its full height, so it
    // runs at 45 degrees. Starting one height left of the mouth and ending one height right of it
    // lets the crossing lines cover both corners.
    for (double x = mouth.left() - mouth.height(); x < mouth.right() + mouth.height(); x += step) {
        hatch.moveTo(x, mouth.top());
        hatch.lineTo(x + mouth.height(), mouth.bottom());
        hatch.moveTo(x + mouth.height(), mouth.top());
        hatch.lineTo(x, mouth.bottom());
    }
    line(p, hatch, net, pen * 0.35);
    p.restore();
    QPainterPath backFrame;
    backFrame.moveTo(mouth.topLeft());
    backFrame.lineTo(back.topLeft());
    backFrame.lineTo(back.bottomLeft());
    backFrame.moveTo(mouth.topRight());
    backFrame.lineTo(back.topRight());
    backFrame.lineTo(back.bottomRight());
    line(p, backFrame, QColor(220, 224, 228), pen * 0.6);
    QPainterPath posts;
    posts.moveTo(mouth.bottomLeft());
    posts.lineTo(mouth.topLeft());
    posts.lineTo(mouth.topRight());
    posts.lineTo(mouth.bottomRight());
    // The posts are drawn last so the frame covers the ends of the net lines.
    tube(p, posts, QColor(252, 252, 250), pen * 1.6, pen * 0.6);
}

// Paints a lumpy mud patch with a dark lip under it, six speckles, and optionally a grey-blue
// puddle with a horizontal glint.
void mudPatch(QPainter& p, QPointF c, double rx, double ry, Rng& rng, bool puddle) {
    QPainterPath m = blob(c, rx, ry, rng, 12, 0.18);
    // The same outline is shifted down by 8% of ry and painted darker first, so a dark rim shows
    // along the lower edge once the main fill goes on top.
    p.fillPath(m.translated(0, ry * 0.08), kMudDark);
    p.fillPath(m, kMud);
    for (int i = 0; i < 6; ++i) {
        QPointF q(c.x() + rng.range(-0.7, 0.7) * rx, c.y() + rng.range(-0.6, 0.6) * ry);
        // Each speckle is intersected with the patch outline, so no speckle spills onto the grass.
        p.fillPath(blob(q, rx * rng.range(0.08, 0.2), ry * rng.range(0.08, 0.2), rng, 7, 0.3)
                       .intersected(m),
                   rng.uni() < 0.5 ? kMudLight : kMudDark);
    }
    if (puddle) {
        QPainterPath w = blob(c + QPointF(rx * 0.1, 0), rx * 0.45, ry * 0.35, rng, 9, 0.2);
        p.fillPath(w, QColor(170, 188, 204));
        QPainterPath glint;
        glint.moveTo(c + QPointF(-rx * 0.1, -ry * 0.05));
        glint.lineTo(c + QPointF(rx * 0.2, -ry * 0.05));
        // The glint is never thinner than 2 px. For example, ry = 22 gives 1.32, which is raised
        // to 2.
        line(p, glint, QColor(230, 238, 244), std::max(2.0, ry * 0.06));
    }
}

// Scatters tufts of three blades each (left, up, right) at rng positions inside area, then strokes
// them all in one call.
void grassTufts(QPainter& p, QRectF area, int count, Rng& rng, const QColor& col, double size) {
    QPainterPath tufts;
    for (int i = 0; i < count; ++i) {
        QPointF q(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        // Blade length grows with depth in the area, from 0.6 × size at the top to 1.4 × size at
        // the bottom. With size 12 that is 7.2 to 16.8 px. area must have a non-zero height
        // because of this division.
        double s = size * (0.6 + 0.8 * (q.y() - area.top()) / area.height());
        tufts.moveTo(q);
        tufts.lineTo(q + QPointF(-s * 0.4, -s));
        tufts.moveTo(q);
        tufts.lineTo(q + QPointF(0, -s * 1.2));
        tufts.moveTo(q);
        tufts.lineTo(q + QPointF(s * 0.4, -s));
    }
    // The stroke is 18% of size but never less than 1.5 px. Size 12 gives 2.16, and size 10 gives
    // 1.8.
    line(p, tufts, col, std::max(1.5, size * 0.18));
}

// Builds a terrace from x0 rightwards, placing houses edge to edge. The loop only checks where a
// house starts, so the last house may run past x1.
void houses(QPainter& p, double x0, double x1, double ground, Rng& rng) {
    const QColor bricks[] = {QColor(168, 104, 84), QColor(150, 96, 80), QColor(182, 126, 96)};
    const QColor slate(92, 100, 116);
    double x = x0;
    int i = 0;
    while (x < x1) {
        const double w = rng.range(70, 96), h = rng.range(46, 58);
        QPainterPath wall;
        wall.addRect(x, ground - h, w, h);
        // Wall colours cycle through the three bricks by house index.
        p.fillPath(wall, bricks[i % 3]);
        QPainterPath roof;
        // The roof overhangs the wall by 4 px on each side, and its ridge rises 26 px above the
        // wall top.
        roof.moveTo(x - 4, ground - h);
        roof.lineTo(x + w * 0.5, ground - h - 26);
        roof.lineTo(x + w + 4, ground - h);
        roof.closeSubpath();
        p.fillPath(roof, slate);
        QPainterPath chimney;
        // The chimney sits at 70% of the width and spans 30 to 12 px above the wall top. Its 12 ×
        // 4 cap is one pixel wider than the chimney on each side.
        chimney.addRect(x + w * 0.7, ground - h - 30, 10, 18);
        p.fillPath(chimney, shade(bricks[i % 3], 0.85));
        p.fillRect(QRectF(x + w * 0.7 - 1, ground - h - 32, 12, 4), shade(slate, 0.9));
        for (int k = 0; k < 2; ++k) {
            // Two windows, each 0.2 × w wide, start at 0.2 × w and 0.6 × w, leaving equal margins
            // at both ends.
            p.fillRect(QRectF(x + w * (0.2 + 0.4 * k), ground - h + 10, w * 0.2, 14),
                       QColor(238, 230, 200));
        }
        x += w;
        ++i;
    }
}

// A 30 × 80 tower topped by a steeple 38 px wide at its base, whose tip is 140 px above ground.
void spire(QPainter& p, double x, double ground, const QColor& col) {
    QPainterPath t;
    t.addRect(x - 15, ground - 80, 30, 80);
    t.moveTo(x - 19, ground - 80);
    t.lineTo(x, ground - 140);
    t.lineTo(x + 19, ground - 80);
    t.closeSubpath();
    // simplified() merges the tower rectangle and the steeple triangle into one outline before
    // they are filled.
    p.fillPath(t.simplified(), col);
}

// Draws a sagging rope from a to b and hangs triangular flags on it. The rope path is returned,
// but drawMenu does not use it.
QPainterPath bunting(QPainter& p, QPointF a, QPointF b, double sag, int flags, double size) {
    QPainterPath rope;
    rope.moveTo(a);
    // The control point sits 2 × sag below the chord's midpoint. A quadratic curve's midpoint lies
    // halfway to its control point, so the rope's middle drops by exactly sag.
    rope.quadTo((a + b) / 2 + QPointF(0, sag * 2), b);
    line(p, rope, kInk, 2.2);
    const QColor cols[] = {QColor(226, 70, 60), QColor(250, 200, 50), kRoyal, QColor(80, 170, 90),
                           QColor(250, 250, 246)};
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle 70% of its 1/flags share of the rope. That leaves a gap of
        // 30% of a share between neighbouring flags.
        double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
        QPointF p0 = rope.pointAtPercent(t0), p1 = rope.pointAtPercent(t1);
        // The flag's tip hangs size pixels below the midpoint of its two attachment points.
        QPointF tip = (p0 + p1) / 2 + QPointF(0, size);
        QPainterPath flag;
        flag.moveTo(p0);
        flag.lineTo(p1);
        flag.lineTo(tip);
        flag.closeSubpath();
        // Flag colours repeat every five flags.
        outlined(p, flag, cols[i % 5], 2);
    }
    return rope;
}

// A traffic cone h pixels tall. Its base is 0.84 × h wide, its top is 0.24 × h wide, and the tip
// is rounded up to 1.08 × h. The base curves down by 0.06 × h.
void cone(QPainter& p, QPointF base, double h) {
    QPainterPath c;
    c.moveTo(base + QPointF(-h * 0.42, 0));
    c.lineTo(base + QPointF(-h * 0.12, -h));
    c.quadTo(base + QPointF(0, -h * 1.08), base + QPointF(h * 0.12, -h));
    c.lineTo(base + QPointF(h * 0.42, 0));
    c.quadTo(base + QPointF(0, h * 0.12), base + QPointF(-h * 0.42, 0));
    c.closeSubpath();
    outlined(p, c, QColor(250, 130, 40), 2.6);
    QPainterPath band;
    band.moveTo(base + QPointF(-h * 0.27, -h * 0.5));
    band.quadTo(base + QPointF(0, -h * 0.44), base + QPointF(h * 0.27, -h * 0.5));
    // The white band sits at half height, and its thickness is 12% of h.
    line(p, band, Qt::white, h * 0.12);
}

}  // namespace

// Paints the 1280 × 720 title picture from back to front, so each layer covers the one before. The
// order is sky, distant town, pitch and mud, children, ball, and then the title word.
QImage drawTitle() {
    const int W = 1280, H = 720;
    QImage img = canvas(W, H, Qt::white);
    QPainter p(&img);
    setup(p);
    // The constant seed gives the same sequence of draws each time. Every helper that takes rng
    // consumes from it in call order.
    Rng rng(2024);

    const double horizon = 392;
    // The sky extends 10 px below the horizon, and the grass fill painted later covers that
    // overlap.
    sky(p, QRectF(0, 0, W, horizon + 10), QColor(118, 146, 178), QColor(200, 210, 218));
    for (int i = 0; i < 7; ++i) {
        QPointF c(rng.range(0, W), rng.range(60, 300));
        cloud(p, c, rng.range(70, 130), rng, QColor(222, 228, 234, 235));
    }

    // Far away: a church, a row of terraced houses and the park's trees.
    treeline(p, horizon - 8, -40, W + 40, QColor(122, 140, 136), rng, 46);
    spire(p, 748, horizon - 10, QColor(128, 134, 144));
    houses(p, 820, W + 40, horizon - 4, rng);
    treeline(p, horizon + 4, -40, 700, QColor(78, 106, 84), rng, 40);
    treeline(p, horizon + 6, 1040, W + 40, QColor(84, 112, 88), rng, 30);

    // The pitch, its mown stripes widening towards us.
    const QColor grassA(104, 152, 74), grassB(94, 140, 66);
    QRectF field(0, horizon, W, H - horizon);
    p.fillRect(field, grassA);
    for (int k = 0; k < 14; ++k) {
        // Raising k/14 to the power 1.7 packs the stripes towards the horizon. Stripe 0 spans
        // about 392 to 393, while stripe 13 spans about 681 to 700. Each stripe fills only the
        // first half of its slot, (k + 0.5)/14, so the base green shows in between.
        double y0 = horizon + std::pow(k / 14.0, 1.7) * (H - horizon);
        double y1 = horizon + std::pow((k + 0.5) / 14.0, 1.7) * (H - horizon);
        p.fillRect(QRectF(0, y0, W, y1 - y0), grassB);
    }
    // Touchline and the far goal.
    QPainterPath far;
    // The far touchline tilts slightly, from horizon + 22 at the left edge to horizon + 16 at the
    // right.
    far.moveTo(0, horizon + 22);
    far.lineTo(W, horizon + 16);
    line(p, far, QColor(240, 244, 236, 220), 4);
    QPainterPath box;
    // The far penalty box is a trapezoid: its back ends sit on the touchline, and its front edge,
    // 92 px below the horizon, is wider.
    box.moveTo(120, horizon + 21);
    box.lineTo(60, horizon + 92);
    box.lineTo(640, horizon + 92);
    box.lineTo(600, horizon + 19);
    line(p, box, QColor(240, 244, 236, 200), 4);
    // The mud is painted before the goal, so the goal frame and net sit over it.
    mudPatch(p, QPointF(330, horizon + 40), 150, 22, rng, true);
    // The mouth spans from 72 px above to 20 px below the horizon, so the posts stand on the grass
    // just past the touchline.
    goalFront(p, QRectF(190, horizon - 72, 300, 92), 30, 7);

    // Mud everywhere a child has run.
    mudPatch(p, QPointF(620, 600), 330, 70, rng, true);
    mudPatch(p, QPointF(180, 520), 140, 34, rng, false);
    mudPatch(p, QPointF(960, 470), 120, 26, rng, true);
    grassTufts(p, QRectF(0, horizon + 40, W, H - horizon - 40), 140, rng, QColor(74, 118, 58), 12);

    // The lads chasing the ball.
    KidLook blue{QColor(246, 210, 178), QColor(214, 108, 46), kRoyal, Qt::white, Qt::white, kRoyal};
    blue.skin = QColor(246, 210, 178);
    blue.stride = 0.9;
    KidLook blue2 = blue;
    blue2.skin = QColor(140, 86, 54);
    blue2.hair = QColor(34, 26, 26);
    blue2.stride = 0.7;
    KidLook red{QColor(214, 158, 112), QColor(62, 38, 26), QColor(214, 58, 50), Qt::white,
                QColor(40, 40, 48),    QColor(214, 58, 50)};
    red.stride = 0.8;
    red.facingLeft = true;
    // The children are drawn smallest and farthest first (size 150 at y 520, then 176, then 200 at
    // y 610), so the nearer ones overlap the farther ones.
    drawKid(p, QPointF(700, 520), 150, red);
    drawKid(p, QPointF(520, 560), 176, blue2);
    drawKid(p, QPointF(820, 610), 200, blue);

    // The ball, nice and muddy, in the front.
    p.fillPath(ellipse(QPointF(1090, 676), 100, 16), QColor(60, 50, 30, 90));
    drawFootball(p, QPointF(1090, 590), 92, 14, 0.8, 7, 7);
    for (int i = 0; i < 9; ++i) {
        QPointF q(1090 + rng.range(-170, 170), 676 + rng.range(-20, 26));
        p.fillPath(blob(q, rng.range(6, 16), rng.range(4, 9), rng, 7, 0.3), kMudDark);
    }

    // The name, big, in gold with a mud-brown edge.
    p.save();
    // The word is anchored at (640, 236) and tilted 3 degrees anticlockwise. All the word's layers
    // below share this transform until the outer restore.
    p.translate(640, 236);
    p.rotate(-3);
    QPainterPath word = textPath(QStringLiteral("Mudlarks"), 210, QPointF(0, 0));
    const QRectF wb = word.boundingRect();
    // A word wider than 1060 px is scaled evenly about the anchor until it is exactly 1060 wide.
    // For example, a width of 1200 gives a factor of about 0.883.
    if (wb.width() > 1060) {
        QTransform t;
        t.scale(1060 / wb.width(), 1060 / wb.width());
        word = t.map(word);
    }
    const QColor brown(112, 70, 40);
    // This builds a 3D edge: 16 thick ink strokes, each shifted 0.35 px right and 1 px down from
    // the last, drawn from farthest to nearest so that each nearer copy covers the one behind it.
    for (int k = 16; k >= 1; --k) {
        p.strokePath(word.translated(k * 0.35, k),
                     QPen(kInk, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // Only 14 brown fills go over the ink copies, so the two deepest offsets keep a dark ink rim
    // below the brown.
    for (int k = 14; k >= 1; --k) {
        p.fillPath(word.translated(k * 0.35, k), brown);
    }
    p.strokePath(word, QPen(kInk, 20, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Both strokes straddle the glyph edge, and the gold fill then hides their inner halves. That
    // leaves 4 px of cream outside the edge, with 6 px of ink beyond it.
    p.strokePath(word, QPen(QColor(255, 250, 236), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF b = word.boundingRect();
    QLinearGradient gold(b.topLeft(), b.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 232, 120));
    gold.setColorAt(0.55, QColor(255, 196, 52));
    gold.setColorAt(1.0, QColor(240, 150, 30));
    p.fillPath(word, gold);
    // Splashes of mud on the letters, and a shine along their tops.
    p.save();
    p.setClipPath(word, Qt::IntersectClip);
    // A separate generator with its own seed is used, so the splashes on the letters do not depend
    // on how many draws the scene above consumed.
    Rng mud(99);
    for (int i = 0; i < 16; ++i) {
        // Splashes land only in the lowest 35% of the word's bounding box. The clip keeps them
        // inside the letters.
        QPointF q(b.left() + mud.range(0, 1) * b.width(),
                  b.bottom() - mud.range(0, 0.35) * b.height());
        p.fillPath(blob(q, mud.range(10, 26), mud.range(8, 16), mud, 8, 0.3),
                   alpha(QColor(136, 92, 52), 220));
    }
    for (int i = 0; i < 20; ++i) {
        QPointF q(b.left() + mud.range(0, 1) * b.width(),
                  b.top() + mud.range(0.3, 1.0) * b.height());
        p.fillPath(circle(q, mud.range(2.5, 6)), alpha(QColor(136, 92, 52), 200));
    }
    // Subtracting a copy shifted 12 px down leaves a 12 px sliver along each upper edge of the
    // letters, which is lit as a shine.
    QPainterPath shine = word.subtracted(word.translated(0, 12));
    p.fillPath(shine, QColor(255, 255, 240, 150));
    p.restore();
    // This thin final outline is drawn after the clip is restored. It covers the inner 2.5 px of
    // the cream rim, leaving 1.5 px of cream between two ink lines.
    p.strokePath(word, QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
    return img;
}

// Paints the 960 × 540 menu picture. The layers are sky and trees, pitch with goal and two
// children, the clubhouse with bunting, touchline props, grass tufts, and finally the coach in his
// own scaled coordinate frame.
QImage drawMenu() {
    const int W = 960, H = 540;
    QImage img = canvas(W, H, Qt::white);
    QPainter p(&img);
    setup(p);
    Rng rng(3131);
    const double ground = 330;

    sky(p, QRectF(0, 0, W, ground + 10), QColor(128, 156, 186), QColor(204, 214, 222));
    for (int i = 0; i < 5; ++i) {
        cloud(p, QPointF(rng.range(0, W), rng.range(50, 200)), rng.range(60, 100), rng,
              QColor(224, 230, 236, 235));
    }
    treeline(p, ground - 4, -40, W + 40, QColor(112, 134, 124), rng, 44);
    treeline(p, ground + 2, 420, W + 40, QColor(80, 108, 86), rng, 34);

    // Grass and a goal with two lads practising.
    p.fillRect(QRectF(0, ground, W, H - ground), QColor(104, 152, 74));
    // These are the same widening stripes as on the title, with eight slots and the power 1.6 over
    // the 210 px below the ground line.
    for (int k = 0; k < 8; ++k) {
        double y0 = ground + std::pow(k / 8.0, 1.6) * (H - ground);
        double y1 = ground + std::pow((k + 0.5) / 8.0, 1.6) * (H - ground);
        p.fillRect(QRectF(0, y0, W, y1 - y0), QColor(94, 140, 66));
    }
    mudPatch(p, QPointF(560, ground + 30), 110, 16, rng, true);
    goalFront(p, QRectF(470, ground - 56, 190, 70), 22, 5);
    KidLook a{QColor(194, 136, 92), QColor(34, 26, 26), kRoyal, Qt::white, Qt::white, kRoyal};
    a.stride = 0.8;
    drawKid(p, QPointF(640, ground + 40), 80, a);
    KidLook keeper{QColor(246, 210, 178), QColor(236, 200, 110), QColor(60, 170, 90),
                   QColor(30, 30, 30),    QColor(30, 30, 30),    QColor(60, 170, 90)};
    keeper.stride = 0.3;
    keeper.facingLeft = true;
    drawKid(p, QPointF(540, ground + 16), 70, keeper);

    // The clubhouse.
    const QColor boards(96, 146, 108), trim(248, 244, 232), roof(86, 92, 110);
    // The clubhouse spans 40 to 440 across and 170 to 350 down. Its base is 20 px below the ground
    // line, so it stands on the grass.
    QRectF house(40, 170, 400, 180);
    QPainterPath walls;
    walls.addRect(house);
    outlined(p, walls, boards, 4);
    p.save();
    p.setClipPath(walls, Qt::IntersectClip);
    QPainterPath planks;
    // The horizontal planks are every 14 px and clipped to the walls. The clip is restored before
    // the roof is drawn.
    for (double y = house.top() + 14; y < house.bottom(); y += 14) {
        planks.moveTo(house.left(), y);
        planks.lineTo(house.right(), y);
    }
    line(p, planks, shade(boards, 0.85), 2);
    p.restore();
    QPainterPath roofPath;
    // The roof is a trapezoid that overhangs the walls by 26 px, reaching from 70 px above the
    // wall top to 6 px below it.
    roofPath.moveTo(house.left() - 26, house.top() + 6);
    roofPath.lineTo(house.left() + 60, house.top() - 70);
    roofPath.lineTo(house.right() - 60, house.top() - 70);
    roofPath.lineTo(house.right() + 26, house.top() + 6);
    roofPath.closeSubpath();
    outlined(p, roofPath, roof, 4);
    QPainterPath tiles;
    // The tile lines fall at 48, 34, 20 and 6 px above the wall top and are clipped to the roof
    // shape.
    for (double y = house.top() - 56; y < house.top(); y += 14) {
        tiles.moveTo(house.left() - 10, y + 8);
        tiles.lineTo(house.right() + 10, y + 8);
    }
    p.save();
    p.setClipPath(roofPath, Qt::IntersectClip);
    line(p, tiles, shade(roof, 0.8), 2);
    p.restore();
    // Veranda posts and rail.
    for (double x :
         {house.left() + 8, house.left() + 140, house.right() - 140, house.right() - 8}) {
        QPainterPath post;
        // The four posts run from 4 px below the wall top down to the wall base.
        post.addRect(x - 6, house.top() + 4, 12, house.height() - 4);
        outlined(p, post, trim, 3);
    }
    // Windows with a warm light inside.
    for (double x : {house.left() + 40, house.right() - 120}) {
        QRectF wnd(x, house.top() + 40, 80, 62);
        QPainterPath glass = roundRect(wnd, 4);
        outlined(p, glass, QColor(255, 222, 140), 4);
        QPainterPath bars;
        bars.moveTo(wnd.center().x(), wnd.top());
        bars.lineTo(wnd.center().x(), wnd.bottom());
        bars.moveTo(wnd.left(), wnd.center().y());
        bars.lineTo(wnd.right(), wnd.center().y());
        line(p, bars, trim, 5);
        p.strokePath(glass, QPen(trim, 5));
        p.strokePath(glass, QPen(kInk, 2.5));
        QPainterPath box =
            roundRect(QRectF(wnd.left() - 4, wnd.bottom() + 2, wnd.width() + 8, 14), 3);
        outlined(p, box, QColor(150, 96, 60), 3);
        for (int i = 0; i < 5; ++i) {
            // The five flower dots are spaced 17 px apart from 6 px in, so the last dot is at 74
            // px, inside the 80 px window.
            p.fillPath(circle(QPointF(wnd.left() + 6 + i * 17, wnd.bottom() - 2), 6),
                       i % 2 ? QColor(240, 90, 90) : QColor(250, 210, 70));
        }
    }
    // The door and the club badge above it.
    QRectF door(house.center().x() - 36, house.bottom() - 118, 72, 118);
    outlined(p, roundRect(door, 6), kRoyal, 4);
    p.fillPath(circle(QPointF(door.right() - 14, door.center().y() + 8), 5), kGold);
    p.strokePath(circle(QPointF(door.right() - 14, door.center().y() + 8), 5), QPen(kInk, 2));
    // adjusted(12, 12, -12, -70) leaves a 48 × 36 panel in the upper part of the 72 × 118 door.
    QPainterPath panel = roundRect(door.adjusted(12, 12, -12, -70), 4);
    p.strokePath(panel, QPen(shade(kRoyal, 0.75), 3));
    // The badge spans from 176 down to 232, ending exactly at the door's top edge (house bottom
    // 350 minus 118).
    drawBadge(p, QRectF(house.center().x() - 24, house.top() + 6, 48, 56), 3);
    // A bench by the door.
    QPainterPath bench = roundRect(QRectF(house.left() + 30, house.bottom() - 30, 110, 12), 4);
    outlined(p, bench, QColor(170, 112, 66), 3);
    for (double x : {house.left() + 40, house.left() + 126}) {
        QPainterPath leg;
        leg.addRect(x, house.bottom() - 18, 8, 18);
        outlined(p, leg, QColor(140, 92, 56), 2.5);
    }
    // The rope runs from just right of the roof edge to (710, 150) and sags 26 px at its middle.
    // It ends on the pole drawn next, which spans x 704 to 714.
    bunting(p, QPointF(house.right() + 20, house.top() + 2), QPointF(W - 250, 150), 26, 9, 26);
    QPainterPath pole;
    pole.addRect(W - 256, 140, 10, ground - 140 + 20);
    outlined(p, pole, trim, 3);

    // Touchline, cones and a bag of balls.
    QPainterPath touch;
    // The touchline drops by 40 px across the width, which is about 4.6 px for every 110 px. The
    // cones' bases step up 4 px per 110 px to roughly follow it.
    touch.moveTo(0, 470);
    touch.lineTo(W, 430);
    line(p, touch, QColor(244, 246, 240, 230), 8);
    for (int i = 0; i < 3; ++i) {
        cone(p, QPointF(90 + i * 110, 480 - i * 4), 36);
    }
    QPainterPath bag =
        smoothClosed({{400, 470}, {410, 410}, {440, 396}, {470, 410}, {480, 470}, {440, 480}});
    // The balls are drawn before the mesh, and the mesh is clipped to the bag, so the net appears
    // over the balls. The middle ball is raised 22 px.
    for (int i = 0; i < 3; ++i) {
        drawFootball(p, QPointF(420 + 20 * i, 440 - (i == 1 ? 22 : 0)), 22, 30 * i, 0.1, 50 + i, 3);
    }
    p.save();
    p.setClipPath(bag, Qt::IntersectClip);
    QPainterPath mesh;
    // Each diagonal spans 90 px across over 100 px down, crossing the bag's whole height between y
    // 390 and y 490.
    for (double x = 380; x < 500; x += 13) {
        mesh.moveTo(x, 390);
        mesh.lineTo(x + 90, 490);
        mesh.moveTo(x + 90, 390);
        mesh.lineTo(x, 490);
    }
    line(p, mesh, QColor(40, 40, 60, 150), 1.5);
    p.restore();
    p.strokePath(bag, QPen(kInk, 3));
    // The tufts come after the props, so blades can overlap the cones and the bag.
    grassTufts(p, QRectF(0, ground + 40, W, H - ground - 40), 90, rng, QColor(74, 118, 58), 10);

    // The coach, with a clipboard and a whistle, in the club's colours.
    Face f;
    f.skin = QColor(168, 110, 70);
    f.hair = Hair::None;
    f.hairCol = QColor(40, 30, 28);
    f.eyes = Eyes::Whites;
    f.iris = QColor(80, 50, 30);
    f.brows = Brows::Arched;
    f.nose = Nose::Wide;
    f.mouth = Mouth::Grin;
    f.mouthW = 1.1;
    f.w = 134;
    f.h = 156;
    f.jaw = 0.72;
    f.chin = 0.7;
    f.stubble = true;
    f.seed = 401;
    p.save();
    const double s = 1.12;
    // The translation is chosen so that, after scaling by s, the local point (120, 130) lands on
    // (760, 226). cx = 120 is the figure's centre line in these local units.
    p.translate(760 - 120 * s, 226 - 130 * s);
    p.scale(s, s);
    // nw is the neck width: 0.42 × 134 = 56.28 local units.
    const double cx = 120, nw = 0.42 * f.w, pen = 3.4;
    // Jacket: body and arms.
    QPainterPath body;
    body.moveTo(-40, 500);
    body.lineTo(-30, 300);
    body.cubicTo(-26, 250, 30, 236, 70, 232);
    body.lineTo(cx - nw / 2, 224);
    body.lineTo(cx + nw / 2, 224);
    body.lineTo(170, 232);
    body.cubicTo(210, 236, 266, 250, 270, 300);
    body.lineTo(280, 500);
    body.closeSubpath();
    // The neck is drawn before the jacket, so the jacket covers its lower part. Only the top stays
    // visible between the collar points.
    outlined(p, roundRect(QRectF(cx - nw / 2, f.top() + 0.72 * f.h, nw, 70), 6), f.skin, pen);
    // The horizontal gradient darkens to 80% at both sides of the jacket, with the body between
    // 30% and 75% kept at full colour.
    QLinearGradient jg(-40, 0, 280, 0);
    jg.setColorAt(0, shade(kRoyal, 0.8));
    jg.setColorAt(0.3, kRoyal);
    jg.setColorAt(0.75, kRoyal);
    jg.setColorAt(1, shade(kRoyal, 0.8));
    outlined(p, body, jg, pen);
    // Arms, bent to hold the clipboard.
    QPainterPath armL;
    // Each arm path ends where a hand is drawn later: (92, 414) for this arm and (236, 366) for
    // the other. The hands cover the tube ends.
    armL.moveTo(10, 290);
    armL.quadTo(-14, 380, 20, 416);
    armL.lineTo(92, 414);
    tube(p, armL, shade(kRoyal, 0.92), 46, pen);
    QPainterPath armR;
    armR.moveTo(232, 290);
    armR.quadTo(268, 350, 258, 372);
    armR.lineTo(236, 366);
    tube(p, armR, shade(kRoyal, 0.92), 46, pen);
    QPainterPath zipLine;
    zipLine.moveTo(cx, 240);
    zipLine.lineTo(cx, 500);
    line(p, zipLine, Qt::white, 4);
    // White stand-up collar.
    QPainterPath collar;
    collar.moveTo(cx - nw / 2 - 8, 240);
    collar.lineTo(cx - nw / 2 - 4, 212);
    collar.quadTo(cx, 222, cx + nw / 2 + 4, 212);
    collar.lineTo(cx + nw / 2 + 8, 240);
    collar.quadTo(cx, 250, cx - nw / 2 - 8, 240);
    collar.closeSubpath();
    outlined(p, collar, Qt::white, pen);
    drawBadge(p, QRectF(cx + 40, 262, 26, 30), 2.4);
    // Whistle on a red lanyard.
    QPainterPath cord;
    // The two cords start either side of the collar and meet near y 312, at the whistle's top
    // edge.
    cord.moveTo(cx - 22, 236);
    cord.quadTo(cx - 20, 290, cx - 6, 312);
    cord.moveTo(cx + 22, 236);
    cord.quadTo(cx + 14, 290, cx - 2, 312);
    line(p, cord, QColor(214, 58, 50), 4);
    QPainterPath whistle = roundRect(QRectF(cx - 22, 310, 30, 16), 8);
    outlined(p, whistle, QColor(210, 214, 222), 2.6);
    p.fillPath(circle(QPointF(cx - 8, 318), 4), QColor(90, 96, 110));

    // The clipboard, held up in front.
    p.save();
    // The clipboard has its own save/restore. It is centred at (180, 380) in the coach's frame and
    // tilted 8 degrees, and every board detail uses the board's own coordinates.
    p.translate(cx + 60, 380);
    p.rotate(8);
    QPainterPath board = roundRect(QRectF(-62, -78, 124, 156), 8);
    outlined(p, board, QColor(196, 140, 84), pen);
    QPainterPath sheet = roundRect(QRectF(-52, -62, 104, 132), 3);
    outlined(p, sheet, QColor(255, 252, 244), 2.4);
    // Six little circles and arrows: this Sunday's plan.
    QPainterPath plan;
    // The outline of a small pitch with a halfway line at y 4. The six spots below form a 1–2–2–1
    // formation across it.
    plan.addRect(-42, -50, 84, 108);
    plan.moveTo(-42, 4);
    plan.lineTo(42, 4);
    line(p, plan, QColor(120, 170, 120), 2);
    const QPointF spots[] = {{0, 46}, {-24, 26}, {24, 26}, {-20, -6}, {20, -6}, {0, -28}};
    for (const QPointF& q : spots) {
        p.strokePath(circle(q, 6), QPen(kRoyal, 2.6));
    }
    // The arrow's head is two short strokes from the curve's end at (-14, -40).
    QPainterPath arrow = smoothOpen({{-20, -14}, {-30, -30}, {-14, -40}});
    arrow.moveTo(-14, -40);
    arrow.lineTo(-22, -42);
    arrow.moveTo(-14, -40);
    arrow.lineTo(-18, -33);
    line(p, arrow, QColor(214, 58, 50), 2.4);
    // The clip runs from -86 to -68, so it overlaps the board's top edge at -78.
    QPainterPath clip = roundRect(QRectF(-24, -86, 48, 18), 4);
    outlined(p, clip, QColor(190, 194, 204), 2.6);
    p.restore();
    // Hands on the board.
    for (const QPointF& h : {QPointF(100, 410), QPointF(232, 360)}) {
        QPainterPath hand = ellipse(h, 17, 14);
        outlined(p, hand, f.skin, pen);
        QPainterPath knuckles;
        knuckles.moveTo(h + QPointF(-8, -6));
        knuckles.lineTo(h + QPointF(-8, 4));
        knuckles.moveTo(h + QPointF(0, -7));
        knuckles.lineTo(h + QPointF(0, 5));
        knuckles.moveTo(h + QPointF(8, -6));
        knuckles.lineTo(h + QPointF(8, 4));
        line(p, knuckles, shade(f.skin, 0.7), 1.8);
    }

    // The head is drawn after the jacket and collar, so it covers the neck opening. The hat that
    // follows is drawn over the head.
    drawHead(p, f, pen);
    // A bobble hat in the club's colours.
    const double top = f.top();
    QPainterPath hat;
    // Both ends start at 0.36 × h below the head's top, with the control points at 0.2 × h above
    // it. The curve's peak reaches 0.06 × h above the top, which is about 9.4 units for h = 156.
    hat.moveTo(cx - f.w / 2 - 6, top + 0.36 * f.h);
    hat.cubicTo(cx - f.w / 2 - 8, top - 0.2 * f.h, cx + f.w / 2 + 8, top - 0.2 * f.h,
                cx + f.w / 2 + 6, top + 0.36 * f.h);
    hat.closeSubpath();
    outlined(p, hat, kRoyal, pen);
    p.save();
    p.setClipPath(hat, Qt::IntersectClip);
    QPainterPath ribs;
    // The ribs fan outwards: their lower ends are 10% farther from the centre line than their
    // upper ends.
    for (double x = cx - f.w / 2; x < cx + f.w / 2 + 8; x += 12) {
        ribs.moveTo(x, top - 0.1 * f.h);
        ribs.lineTo(cx + (x - cx) * 1.1, top + 0.3 * f.h);
    }
    line(p, ribs, shade(kRoyal, 0.8), 2);
    p.restore();
    QPainterPath band =
        roundRect(QRectF(cx - f.w / 2 - 10, top + 0.24 * f.h, f.w + 20, 0.15 * f.h), 10);
    outlined(p, band, Qt::white, pen);
    QPainterPath stripe;
    // The stripe is clipped to the band so that its square ends follow the band's rounded corners.
    stripe.addRect(cx - f.w / 2 - 10, top + 0.295 * f.h, f.w + 20, 0.04 * f.h);
    p.save();
    p.setClipPath(band, Qt::IntersectClip);
    p.fillPath(stripe, kRoyal);
    p.restore();
    p.strokePath(band, QPen(kInk, pen));
    // The bobble has its own fixed generator, so its shape does not change with the draws above.
    // Nine circles sit on a ring of radius 13, plus a 14-radius centre circle, at 0.12 × h above
    // the top.
    Rng bob(5);
    std::vector<QPointF> cs;
    std::vector<double> rs;
    for (int i = 0; i < 9; ++i) {
        double a = 2 * M_PI * i / 9;
        cs.emplace_back(cx + 13 * std::cos(a), top - 0.12 * f.h + 13 * std::sin(a));
        rs.push_back(bob.range(8, 11));
    }
    cs.emplace_back(cx, top - 0.12 * f.h);
    rs.push_back(14);
    outlined(p, bumps(cs, rs), Qt::white, pen);
    // This restore undoes the coach's translate and scale.
    p.restore();
    return img;
}

// Paints the 960 × 600 top-down match pitch: stripes, a tinted surround, chalk lines, goals just
// outside each end, and corner markers.
QImage drawPitch() {
    const int W = 960, H = 600;
    QImage img = canvas(W, H, QColor(88, 140, 70));
    QPainter p(&img);
    setup(p);
    // Mown stripes across the length.
    const QColor a(112, 172, 86), b(100, 158, 76);
    const int stripes = 12;
    for (int i = 0; i < stripes; ++i) {
        // Each stripe is 80 px wide and gets one extra pixel, so antialiased edges of neighbouring
        // stripes cannot leave a seam. Even-numbered stripes use b.
        p.fillRect(QRectF(W * i / double(stripes), 0, W / double(stripes) + 1, H), i % 2 ? a : b);
    }
    // A darker frame of grass outside the lines.
    const QRectF pitch(60, 44, W - 120, H - 88);
    QPainterPath outside;
    outside.addRect(0, 0, W, H);
    outside.addRect(pitch);
    // A path's default fill rule is odd-even, so filling two nested rectangles tints only the
    // frame between them and leaves the pitch untouched.
    p.fillPath(outside, QColor(40, 80, 30, 40));

    const QColor chalk(248, 250, 244, 205);
    const double lw = 5;
    QPainterPath lines;
    lines.addRect(pitch);
    lines.moveTo(pitch.center().x(), pitch.top());
    lines.lineTo(pitch.center().x(), pitch.bottom());
    // The centre circle has a radius of 66 around the pitch centre.
    lines.addEllipse(pitch.center(), 66, 66);
    // Goal areas: a half-circle "D" at each end, as small pitches have.
    const double dr = 118;
    QRectF leftD(pitch.left() - dr, pitch.center().y() - dr, 2 * dr, 2 * dr);
    // Qt measures angles anticlockwise from three o'clock. Starting at 90 and sweeping -180 passes
    // through 0, giving a half-circle that bulges into the pitch from the left goal line.
    lines.arcMoveTo(leftD, 90);
    lines.arcTo(leftD, 90, -180);
    QRectF rightD(pitch.right() - dr, pitch.center().y() - dr, 2 * dr, 2 * dr);
    lines.arcMoveTo(rightD, 90);
    // Here the sweep of +180 from 90 passes through 180, so this half-circle bulges leftwards into
    // the pitch from the right goal line.
    lines.arcTo(rightD, 90, 180);
    const double cr = 14;
    for (QPointF c : {pitch.topLeft(), pitch.topRight(), pitch.bottomLeft(), pitch.bottomRight()}) {
        QRectF r(c.x() - cr, c.y() - cr, 2 * cr, 2 * cr);
        // y grows downwards, so each start angle and its 90-degree sweep give the quarter that
        // faces into the pitch. For example, the top-left corner goes from 270 (the bottom of the
        // circle) to 0 (the right).
        double start = c.x() < pitch.center().x() ? (c.y() < pitch.center().y() ? 270 : 0)
                                                  : (c.y() < pitch.center().y() ? 180 : 90);
        lines.arcMoveTo(r, start);
        lines.arcTo(r, start, 90);
    }
    line(p, lines, chalk, lw);
    // The centre spot and two penalty spots, each 80 px in from a goal line, inside the 118-radius
    // half-circles.
    for (QPointF c : {pitch.center(), QPointF(pitch.left() + 80, pitch.center().y()),
                      QPointF(pitch.right() - 80, pitch.center().y())}) {
        p.fillPath(circle(c, 5), chalk);
    }
    // Goals just outside each end.
    for (int side : {-1, 1}) {
        const double gx = side < 0 ? pitch.left() : pitch.right();
        // The goals are 26 deep and 112 tall, centred on the half-way height. On the left the goal
        // sits entirely left of the goal line, and on the right it starts at it.
        QRectF goal(side < 0 ? gx - 26 : gx, pitch.center().y() - 56, 26, 112);
        p.fillRect(goal, QColor(255, 255, 255, 60));
        p.save();
        p.setClipRect(goal);
        QPainterPath net;
        // The net lines rise or fall 26 px over the 26 px depth, so they run at 45 degrees. They
        // start 30 px above the goal, so the top corner is covered before the clip trims them.
        for (double y = goal.top() - 30; y < goal.bottom(); y += 8) {
            net.moveTo(goal.left(), y);
            net.lineTo(goal.right(), y + 26);
            net.moveTo(goal.left(), y + 26);
            net.lineTo(goal.right(), y);
        }
        line(p, net, QColor(255, 255, 255, 110), 1.4);
        p.restore();
        QPainterPath frame;
        // The frame goes from the goal line out, down the back and back in again. The side on the
        // goal line stays open.
        frame.moveTo(gx, goal.top());
        frame.lineTo(side < 0 ? goal.left() : goal.right(), goal.top());
        frame.lineTo(side < 0 ? goal.left() : goal.right(), goal.bottom());
        frame.lineTo(gx, goal.bottom());
        line(p, frame, QColor(250, 250, 250), 6);
    }
    // Corner flags.
    for (QPointF c : {pitch.topLeft(), pitch.topRight(), pitch.bottomLeft(), pitch.bottomRight()}) {
        p.fillPath(circle(c, 5), QColor(250, 210, 60));
        p.strokePath(circle(c, 5), QPen(QColor(60, 60, 40, 160), 1.5));
    }
    return img;
}

}  // namespace art
