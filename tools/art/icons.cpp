// Buttons, markers, kits, the prospects stars and the application icon.
// All on transparent backgrounds.
#include "art.h"
#include "paint.h"
#include "svg.h"

#include <QLinearGradient>
#include <QtMath>

#include <cmath>

namespace art {

namespace {

// Draws the game's fixed-size interface pictures and the application icon on transparent images.
// Each function makes its own canvas and painter, calls setup and returns the finished image.
// Coordinates are image pixels, except for the application icon: paintIcon draws it on a 512 by
// 512 grid, which drawIcon scales and drawIconSvg records as SVG. drawDesktopIcon uses that full
// drawing above 32 pixels and paintSmallIcon's pixel-aligned version at 32 and below. The shirt
// outline, pitch gradient and pentagon helpers are shared between several pictures.
QImage blank(int w, int h) {
    return canvas(w, h, Qt::transparent);
}

// kRed colours the injury cross, the club shirt and the release arrow; kGreen colours the signing
// tick; kPaper colours the contract sheet.
const QColor kRed(226, 64, 56), kGreen(60, 170, 80), kPaper(255, 252, 242);

// Every point is a fraction of r, mirrored about x 0.5: neck, right shoulder, sleeve tip at (1,
// 0.3), armpit, right side, hem and back up the left. The hem's control point at 1.03 bows it to
// about 1.015 of the height, just below r.
QPainterPath shirtPath(const QRectF& r) {
    // A short-sleeved football shirt filling r.
    auto at = [&](double x, double y) {
        return QPointF(r.x() + x * r.width(), r.y() + y * r.height());
    };
    QPainterPath s;
    s.moveTo(at(0.38, 0.0));
    s.quadTo(at(0.5, 0.1), at(0.62, 0.0));
    s.lineTo(at(0.8, 0.06));
    s.lineTo(at(1.0, 0.3));
    s.lineTo(at(0.86, 0.46));
    s.lineTo(at(0.78, 0.38));
    s.lineTo(at(0.79, 1.0));
    s.quadTo(at(0.5, 1.03), at(0.21, 1.0));
    s.lineTo(at(0.22, 0.38));
    s.lineTo(at(0.14, 0.46));
    s.lineTo(at(0.0, 0.3));
    s.lineTo(at(0.2, 0.06));
    s.closeSubpath();
    return s;
}

// The icon's pitch, lighter at the top.
QLinearGradient grass(double top, double bottom) {
    // Runs top to bottom in the painter's current coordinates, so callers pass the tile's own top
    // and bottom: 0 to s for the small icon, 24 to 488 on the 512 grid.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(124, 186, 92));
    g.setColorAt(1, QColor(72, 138, 58));
    return g;
}

// Vertices lie at radius r from c, the first at angDeg and the rest 72 degrees apart. With y
// pointing down, -90 puts the first vertex straight up.
QPolygonF pentagon(QPointF c, double r, double angDeg) {
    QPolygonF poly;
    for (int k = 0; k < 5; ++k) {
        const double a = qDegreesToRadians(angDeg + 72.0 * k);
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

// The icon redrawn for the theme's smallest sizes, in pixels: at 16 and 24
// the full drawing's thin seams, mud splats and badge melt into grey, so
// here the ball is bigger, has bold patches and no seams, and the tile and
// ball outlines are one pixel wide and lie on the pixel grid.
void paintSmallIcon(QPainter& p, int size) {
    const double s = size, pen = 1;
    const QPen ink(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Insetting by half the pen puts the one-pixel outline, which is centred on the path, exactly
    // over whole pixels.
    QPainterPath tile = roundRect(QRectF(pen / 2, pen / 2, s - pen, s - pen), 0.22 * s);
    p.fillPath(tile, grass(0, s));
    // The mud is an ellipse centred just below the tile and clipped to it, so only its top shows;
    // at 16 pixels it begins near y 12.5.
    p.fillPath(tile.intersected(ellipse(QPointF(0.5 * s, 1.02 * s), 0.8 * s, 0.24 * s)),
               QColor(122, 88, 56));
    p.strokePath(tile, ink);

    // Whole and half-pixel values keep the outline sharp. At 16 pixels c is (8, 8) and r is
    // floor(5.26) + 0.5 = 5.5, so the edge sits at 2.5 and 13.5.
    const QPointF c(std::floor(0.5 * s), std::round(0.47 * s));
    const double r = std::floor(0.36 * s - pen / 2) + pen / 2;
    const QPainterPath ball = circle(c, r);
    QPainterPath patches;
    // At least four pixels across, or the middle patch turns into a grey dot.
    patches.addPolygon(pentagon(c, std::max(0.36 * r, 2.3), -90));
    for (int k = 0; k < 5; ++k) {
        const double dir = -90 + 72.0 * k;
        const double a = qDegreesToRadians(dir);
        // Outer patches sit on the rim in the direction of each vertex of the middle patch. Each
        // is turned 180 degrees so a vertex points back at the middle, and the intersection below
        // trims the part outside the ball.
        patches.addPolygon(
            pentagon(c + QPointF(std::cos(a), std::sin(a)) * 0.98 * r, 0.34 * r, dir + 180));
    }
    p.fillPath(ball, QColor(252, 250, 242));
    p.fillPath(patches.intersected(ball), QColor(44, 42, 52));
    p.strokePath(ball, ink);
    // drawDesktopIcon sends only sizes up to 32 here, so the badge appears at exactly 32. Rounding
    // keeps it on whole pixels, at (19, 17) with size 11 by 13.
    if (size >= 32) {
        drawBadge(p,
                  QRectF(std::round(0.6 * s), std::round(0.53 * s), std::round(0.34 * s),
                         std::round(0.4 * s)),
                  pen);
    }
}

}  // namespace

// The first `stars` of the five are gold with a glint and the rest are pale translucent outlines,
// so 0 or less gives five empty and 5 or more five full. Centres run 40 apart, from x 20 to 180.
QImage drawProspects(int stars) {
    QImage img = blank(200, 48);
    QPainter p(&img);
    setup(p);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(20 + 40 * i, 25);
        QPainterPath s = star(c, 18.5, 8.4);
        if (i < stars) {
            QLinearGradient g(c.x(), c.y() - 18, c.x(), c.y() + 16);
            g.setColorAt(0, QColor(255, 226, 100));
            g.setColorAt(1, QColor(250, 176, 30));
            outlined(p, s, g, 2.8);
            QPainterPath glint;
            glint.moveTo(c + QPointF(-5.5, -3));
            glint.lineTo(c + QPointF(-2, -8));
            line(p, glint, QColor(255, 255, 240, 230), 2.4);
        } else {
            outlined(p, s, QColor(255, 255, 255, 90), 2.6, QColor(150, 138, 124));
        }
    }
    return img;
}

QImage drawInfo() {
    QImage img = blank(48, 48);
    QPainter p(&img);
    setup(p);
    QPainterPath c = circle(QPointF(24, 24), 20.5);
    QLinearGradient g(0, 4, 0, 44);
    g.setColorAt(0, QColor(80, 150, 245));
    g.setColorAt(1, QColor(36, 96, 210));
    outlined(p, c, g, 2.8);
    QPainterPath shine;
    // Qt arc angles run anticlockwise from three o'clock, so 110 to 160 degrees puts the highlight
    // at the upper left.
    shine.arcMoveTo(QRectF(9, 9, 30, 30), 110);
    shine.arcTo(QRectF(9, 9, 30, 30), 110, 50);
    line(p, shine, QColor(255, 255, 255, 120), 2.5);
    p.fillPath(circle(QPointF(24, 14.5), 3.7), Qt::white);
    QPainterPath stem;
    stem.moveTo(20, 21);
    stem.lineTo(26.5, 21);
    stem.lineTo(26.5, 34);
    stem.lineTo(29, 34);
    stem.lineTo(29, 37);
    stem.lineTo(19, 37);
    stem.lineTo(19, 34);
    stem.lineTo(21.5, 34);
    stem.lineTo(21.5, 24);
    stem.lineTo(20, 24);
    stem.closeSubpath();
    p.fillPath(stem, Qt::white);
    // Stroking in the fill colour thickens the stem slightly and rounds its corners.
    p.strokePath(stem, QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return img;
}

QImage drawInjury() {
    QImage img = blank(48, 48);
    QPainter p(&img);
    setup(p);
    outlined(p, circle(QPointF(24, 24), 20.5), Qt::white, 2.8);
    QPainterPath cross =
        roundRect(QRectF(18.5, 9.5, 11, 29), 3).united(roundRect(QRectF(9.5, 18.5, 29, 11), 3));
    outlined(p, cross, kRed, 2.2);
    return img;
}

QImage drawSign() {
    QImage img = blank(96, 96);
    QPainter p(&img);
    setup(p);
    // The contract.
    p.save();
    // The sheet is drawn in its own frame, centred at (40, 48) and tilted 6 degrees. restore
    // returns to image coordinates before the tick is drawn.
    p.translate(40, 48);
    p.rotate(-6);
    QPainterPath sheet;
    sheet.moveTo(-28, -38);
    sheet.lineTo(18, -38);
    sheet.lineTo(30, -26);
    sheet.lineTo(30, 40);
    sheet.lineTo(-28, 40);
    sheet.closeSubpath();
    outlined(p, sheet, kPaper, 3);
    QPainterPath fold;
    fold.moveTo(18, -38);
    fold.lineTo(18, -26);
    fold.lineTo(30, -26);
    outlined(p, fold, QColor(230, 222, 200), 2.4);
    QPainterPath text;
    for (int i = 0; i < 4; ++i) {
        text.moveTo(-20, -26 + 9 * i);
        text.lineTo(i == 0 ? 10 : 20, -26 + 9 * i);
    }
    line(p, text, QColor(170, 170, 180), 3);
    QPainterPath sig =
        smoothOpen({{-20, 24}, {-14, 16}, {-10, 26}, {-4, 18}, {0, 27}, {6, 20}, {16, 24}});
    line(p, sig, QColor(40, 70, 190), 3);
    p.restore();
    // A green tick.
    QPainterPath tick;
    tick.moveTo(50, 58);
    tick.lineTo(62, 72);
    tick.lineTo(88, 38);
    // Drawn after the sheet, so the tick lies over it.
    tube(p, tick, kGreen, 9, 2.6);
    // The pen, writing.
    p.save();
    p.translate(72, 22);
    // A 125-degree turn points the barrel's positive x, where the nib is, down and to the left
    // towards the sheet.
    p.rotate(125);
    QPainterPath barrel = roundRect(QRectF(-26, -6, 40, 12), 5);
    outlined(p, barrel, kRoyal, 2.6);
    QPainterPath nib;
    nib.moveTo(14, -5);
    nib.lineTo(28, 0);
    nib.lineTo(14, 5);
    nib.closeSubpath();
    outlined(p, nib, kGold, 2.4);
    QPainterPath band;
    band.moveTo(-14, -6);
    band.lineTo(-14, 6);
    line(p, band, Qt::white, 3);
    p.restore();
    return img;
}

QImage drawRelease() {
    QImage img = blank(64, 64);
    QPainter p(&img);
    setup(p);
    // Door frame and the dark room behind.
    QPainterPath frame;
    frame.addRect(8, 6, 30, 52);
    outlined(p, frame, QColor(72, 58, 70), 2.8);
    // The door, swung open towards us.
    QPainterPath door;
    // The hinge stays on the frame's left edge. The free edge runs from y 12 to 62, longer than
    // the hinge side's 6 to 58 and past the frame's foot, so the door looks nearer.
    door.moveTo(8, 6);
    door.lineTo(24, 12);
    door.lineTo(24, 62);
    door.lineTo(8, 58);
    door.closeSubpath();
    outlined(p, door, QColor(196, 130, 76), 2.6);
    p.fillPath(circle(QPointF(20, 36), 2.2), kGold);
    // The red arrow out.
    QPainterPath arrow;
    arrow.moveTo(28, 28);
    arrow.lineTo(42, 28);
    arrow.lineTo(42, 19);
    arrow.lineTo(59, 34);
    arrow.lineTo(42, 49);
    arrow.lineTo(42, 40);
    arrow.lineTo(28, 40);
    arrow.closeSubpath();
    outlined(p, arrow, kRed, 2.6);
    QPainterPath shine;
    shine.moveTo(31, 31.5);
    shine.lineTo(44, 31.5);
    line(p, shine, QColor(255, 255, 255, 120), 2);
    return img;
}

// home gives a red shirt with white stripes, black shorts and white trim; otherwise the shirt and
// shorts are yellow with navy trim.
QImage drawStrip(bool home) {
    QImage img = blank(192, 192);
    QPainter p(&img);
    setup(p);
    const double pen = 4;
    const QColor red(216, 52, 48), yellow(255, 210, 50), navy(36, 52, 100), black(44, 42, 52);
    const QColor shirtMain = home ? red : yellow;
    const QColor trim = home ? Qt::white : navy;
    const QColor shortsCol = home ? black : yellow;

    // Shorts.
    QPainterPath shorts;
    // Shorts come first so the shirt's hem, reaching about y 130, overlaps their waist at 118.
    shorts.moveTo(52, 118);
    shorts.lineTo(140, 118);
    shorts.lineTo(150, 180);
    shorts.lineTo(104, 184);
    shorts.lineTo(96, 152);
    shorts.lineTo(88, 184);
    shorts.lineTo(42, 180);
    shorts.closeSubpath();
    outlined(p, shorts, shortsCol, pen);
    QPainterPath sideStripes;
    sideStripes.moveTo(52, 124);
    sideStripes.lineTo(46, 176);
    sideStripes.moveTo(140, 124);
    sideStripes.lineTo(146, 176);
    line(p, sideStripes, home ? Qt::white : navy, 5);

    // Shirt.
    QPainterPath shirt = shirtPath(QRectF(12, 8, 168, 122));
    p.fillPath(shirt, shirtMain);
    if (home) {
        p.save();
        p.setClipPath(shirt, Qt::IntersectClip);
        // Stripes 12 wide every 24, at x 52, 76, 100, 124 and 148, clipped to the shirt.
        for (double x = 48 + 4; x < 150; x += 24) {
            p.fillRect(QRectF(x, 0, 12, 192), Qt::white);
        }
        p.restore();
    }
    // Sleeve cuffs.
    p.save();
    // Clipping keeps only the stretches of the cuff lines that cross the sleeve ends.
    p.setClipPath(shirt, Qt::IntersectClip);
    QPainterPath cuffs;
    cuffs.moveTo(4, 40);
    cuffs.lineTo(36, 74);
    cuffs.moveTo(188, 40);
    cuffs.lineTo(156, 74);
    line(p, cuffs, trim, 10);
    p.restore();
    // A fold of shade down each side.
    p.save();
    p.setClipPath(shirt, Qt::IntersectClip);
    p.fillRect(QRectF(48, 50, 8, 90), QColor(60, 30, 40, 40));
    p.fillRect(QRectF(136, 50, 8, 90), QColor(60, 30, 40, 40));
    p.restore();
    // The outline is stroked after all the clipped fills so that none of them cover it.
    p.strokePath(shirt, QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath collar;
    collar.moveTo(76, 9);
    collar.quadTo(96, 26, 116, 9);
    collar.lineTo(108, 9);
    collar.quadTo(96, 36, 84, 9);
    collar.closeSubpath();
    QPainterPath vee;
    vee.moveTo(76, 8);
    vee.lineTo(96, 34);
    vee.lineTo(116, 8);
    tube(p, vee, trim, 6, 2.5);
    return img;
}

QImage drawClubOwn() {
    QImage img = blank(48, 48);
    QPainter p(&img);
    setup(p);
    QPainterPath s = shieldPath(QRectF(6, 3, 36, 42));
    outlined(p, s, kRoyal, 2.8);
    QPainterPath house;
    house.moveTo(24, 11);
    house.lineTo(35, 21);
    house.lineTo(32, 21);
    house.lineTo(32, 33);
    house.lineTo(16, 33);
    house.lineTo(16, 21);
    house.lineTo(13, 21);
    house.closeSubpath();
    p.fillPath(house, Qt::white);
    // As in drawInfo, a white stroke rounds the house's corners, and the gold door is filled over
    // it.
    p.strokePath(house, QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(roundRect(QRectF(21.5, 25, 5, 8), 1.5), kGold);
    return img;
}

QImage drawClubInfo() {
    QImage img = blank(48, 48);
    QPainter p(&img);
    setup(p);
    QPainterPath shirt = shirtPath(QRectF(2, 4, 34, 30));
    outlined(p, shirt, kRed, 2.4);
    QPainterPath vee;
    vee.moveTo(15, 4.5);
    vee.lineTo(19, 10);
    vee.lineTo(23, 4.5);
    line(p, vee, Qt::white, 2.2);
    // Magnifying glass.
    QPainterPath handle;
    handle.moveTo(35, 35);
    handle.lineTo(44, 44);
    // The handle goes first so the lens rim covers its inner end. The lens fill is translucent,
    // letting the shirt show through.
    tube(p, handle, QColor(120, 80, 50), 5, 2);
    QPainterPath lens = circle(QPointF(29, 28), 10.5);
    outlined(p, lens, QColor(220, 238, 255, 200), 3.6, QColor(60, 64, 80));
    QPainterPath glint;
    glint.arcMoveTo(QRectF(23, 22, 12, 12), 110);
    glint.arcTo(QRectF(23, 22, 12, 12), 110, 60);
    line(p, glint, Qt::white, 2);
    return img;
}

void paintIcon(QPainter& p) {
    QPainterPath tile = roundRect(QRectF(24, 24, 464, 464), 104);
    p.fillPath(tile, grass(24, 488));
    p.save();
    p.setClipPath(tile, Qt::IntersectClip);
    // i takes 0, 2 and 4, tinting alternate 78-wide bands that start at x 24, 180 and 336.
    for (int i = 0; i < 6; i += 2) {
        QPainterPath stripe;
        stripe.addRect(24 + i * 78, 0, 78, 512);
        p.fillPath(stripe, QColor(255, 255, 255, 22));
    }
    // Mud at the bottom of the tile.
    Rng rng(11);
    p.fillPath(blob(QPointF(256, 470), 260, 70, rng, 12, 0.15), QColor(122, 88, 56));
    // Restoring before the outline stops the tile clip from cutting away the outer half of the
    // 14-wide stroke.
    p.restore();
    p.strokePath(tile, QPen(kInk, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shadow goes down before the ball so the ball covers its middle.
    p.fillPath(ellipse(QPointF(250, 420), 150, 26), QColor(50, 36, 24, 110));
    drawFootball(p, QPointF(248, 250), 168, 8, 0.85, 3, 12);
    drawBadge(p, QRectF(338, 300, 124, 146), 10);
}

QImage drawIcon(int size) {
    QImage img = blank(size, size);
    QPainter p(&img);
    setup(p);
    // Maps the 512 grid onto the image; size 256, for example, halves every coordinate and pen
    // width.
    p.scale(size / 512.0, size / 512.0);
    paintIcon(p);
    return img;
}

QImage drawDesktopIcon(int size) {
    // Above 32 pixels the full drawing is scaled down; at 32 and below, including 16 and 24, the
    // pixel-aligned drawing is used.
    if (size > 32) {
        return drawIcon(size);
    }
    QImage img = blank(size, size);
    QPainter p(&img);
    setup(p);
    paintSmallIcon(p, size);
    return img;
}

QByteArray drawIconSvg() {
    // Records the same paintIcon drawing into a 512 by 512 SVG; that painter is separate and needs
    // setup too.
    return paintSvg(QSize(512, 512), QStringLiteral("Mudlarks"), [](QPainter& p) {
        setup(p);
        paintIcon(p);
    });
}

}  // namespace art
