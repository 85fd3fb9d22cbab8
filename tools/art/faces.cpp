/*
 * Draws a cartoon head onto a QPainter from a Face description. headPath traces the head outline,
 * and every other shape is sized from the head's centre, top, width and height. makeHair turns the
 * chosen hair style into a HairShapes set: a back part, a front part, an optional second-tone top,
 * tubes, dark strands, light shine lines, stubble dots and curl marks. Most fronts are a grown
 * copy of the head clipped by a computed hairline. drawBackHair paints only the back part, so it
 * has to be painted before drawHead, which covers it with ears, head, features, the hair front and
 * extras. Both functions call makeHair and seed its Rng from f.seed alone, so they get matching
 * shapes for the same face.
 */
#include "faces.h"

#include <QtMath>

#include <cmath>

namespace art {

namespace {

// Square covering x and y from -1000 to 2000. Clips use it as "the whole plane", so only drawing
// inside that square is treated as everywhere.
QPainterPath everywhere() {
    QPainterPath p;
    p.addRect(-1000, -1000, 3000, 3000);
    return p;
}

// Band from y downwards, 3000 tall, as wide as everywhere().
QPainterPath below(double y) {
    QPainterPath p;
    p.addRect(-1000, y, 3000, 3000);
    return p;
}

// Height 1000 + y puts the bottom edge exactly at y. For y = 100 the band runs from -1000 down to
// 100.
QPainterPath above(double y) {
    QPainterPath p;
    p.addRect(-1000, -1000, 3000, 1000 + y);
    return p;
}

// The head grown by `vol` all round: the outside of a head of hair.
QPainterPath expanded(const Face& f, double volX, double volY, double lift = 0) {
    // Scales the head about a pivot 55% of the way down, then lifts it by `lift`. Example: w = 200
    // and volX = 6 give a scale of 212/200, so each side moves out 6. With h = 240 and volY = 7,
    // the top sits 132 above the pivot and ends up 132·254/240 ≈ 139.7 above it. The crown
    // therefore rises about 7.7 plus lift.
    const double cx = f.centre.x(), pivot = f.top() + 0.55 * f.h;
    QTransform t;
    t.translate(cx, pivot - lift);
    t.scale((f.w + 2 * volX) / f.w, (f.h + 2 * volY) / f.h);
    t.translate(-cx, -pivot);
    return t.map(headPath(f));
}

// Shape of the edge between hair and skin. Heights are shares of the head height from its top, and
// the temple inset is a share of the width. The defaults give a plain, even short-hair line.
struct Hairline {
    double fore = 0.25;    // middle of the forehead, share of h from the top
    double temple = 0.30;  // at the temples
    double side = 0.52;    // bottom of the sideburns
    double inset = 0.42;   // temples, share of w from the middle
    int teeth = 0;         // pointed fringe: number of points
    double depth = 0;      // ... and their length
    double skew = 0;       // ... leaning sideways
    double tilt = 0;       // the fringe lower on one side
    double parting = 0;    // a middle parting: how far it rises (share of h)
};

// Everything above the hairline, far out to the sides.
QPainterPath aboveHairline(const Face& f, const Hairline& hl) {
    // Builds a polygon that runs in from x = -1000 at sideburn height, crosses the brow along the
    // hairline, goes back out to x = 2000 and closes over y = -1000. Intersecting with it keeps
    // hair above the line and any hair that spreads sideways above the sideburns.
    const double cx = f.centre.x(), top = f.top(), w = f.w, h = f.h;
    const double sideY = top + hl.side * h, templeY = top + hl.temple * h;
    std::vector<QPointF> pts;
    pts.emplace_back(-1000, sideY);
    // The polygon steps 4 px inside each side of the head at sideburn height before reaching the
    // temples. This keeps a thin hair edge down the sides.
    pts.emplace_back(cx - w / 2 + 4, sideY);
    // 49 samples run from the left temple to the right, enough to follow the fringe teeth
    // smoothly.
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;  // 0 left temple .. 1 right temple
        double x = cx - w * hl.inset + 2 * w * hl.inset * t;
        // u runs from -1 at the left temple to 1 at the right; it is 0 at the middle.
        double u = 2 * t - 1;
        // The weight 1 - |u|^2.2 is 1 at the middle and 0 at the temples, so the line blends from
        // the forehead height to the temple height. Defaults with h = 240 give top+60 at the
        // middle and top+72 at the temples. At u = 0.5 the weight is about 0.78, giving about
        // top+62.6.
        double y = templeY + (top + hl.fore * h - templeY) * (1 - std::pow(std::abs(u), 2.2));
        // y grows downwards, so a positive tilt lowers the right end by tilt·h and raises the left
        // end by the same amount.
        y += hl.tilt * h * u;
        // A narrow Gaussian lifts the middle to form the parting, and two wider bumps around |u| =
        // 0.55 push the line down by 35% of that lift. Example: parting 0.2 with h = 240 raises
        // the middle by 48 and lowers the bumps by about 16.8, which makes the curtain shape.
        if (hl.parting > 0) {
            y -= hl.parting * h * std::exp(-u * u * 18);
            y +=
                hl.parting * h * 0.35 * std::exp(-(std::abs(u) - 0.55) * (std::abs(u) - 0.55) * 14);
        }
        // tri is a triangle wave with `teeth` periods across the line. Points fall where the phase
        // is half a period, so teeth = 5 puts them at t = 0.1, 0.3, …, 0.9. The sine fade scales
        // depth from 40% at the temples to 100% in the middle, and skew slides each point sideways
        // by the same wave.
        if (hl.teeth > 0) {
            double phase = t * hl.teeth;
            double tri =
                1 - std::abs(2 * (phase - std::floor(phase)) - 1);  // 0 at gaps, 1 at points
            double fade = std::sin(M_PI * t);
            y += hl.depth * tri * (0.4 + 0.6 * fade);
            x += hl.skew * tri;
        }
        pts.emplace_back(x, y);
    }
    pts.emplace_back(cx + w / 2 - 4, sideY);
    pts.emplace_back(2000, sideY);
    pts.emplace_back(2000, -1000);
    pts.emplace_back(-1000, -1000);
    QPainterPath p;
    // The polygon closes along y = -1000, so everything above the traced line is inside the path.
    p.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    p.closeSubpath();
    return p;
}

QPolygonF pointsOnEllipse(QPointF c, double rx, double ry, double a0, double a1, int n) {
    QPolygonF poly;
    for (int i = 0; i < n; ++i) {
        // Angles are in degrees and spaced evenly, with both ends included. max(1, n - 1) stops a
        // divide by zero when n = 1, which gives just a0. Since y points down, 150 to 390 in 17
        // steps of 15° sweeps over the top, from lower left to lower right.
        double a = qDegreesToRadians(a0 + (a1 - a0) * i / std::max(1, n - 1));
        poly << QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
    }
    return poly;
}

// What a hairstyle is made of.
struct HairShapes {
    QPainterPath back;                  // behind the head, outlined
    std::vector<QPainterPath> tubes;    // twists and the like, under the front
    QPainterPath front;                 // over the head
    QColor frontCol;                    // colour of the front (default hair colour)
    QPainterPath top;                   // a second tone over the front (curls, flat top)
    std::vector<QPainterPath> strands;  // darker lines
    std::vector<QPainterPath> shine;    // lighter lines
    std::vector<QPointF> dots;          // stubble texture (buzz cuts)
    std::vector<QPainterPath> curls;    // little curl marks
};

// One case per Hair value fills only the parts that style uses; the rest stay empty. hairVol (v)
// scales growth and spike or twist lengths, and lift raises the grown head so hair sits higher on
// the crown. The Rng seed comes only from f.seed, so the random jitter repeats for the same face.
HairShapes makeHair(const Face& f) {
    HairShapes s;
    const double cx = f.centre.x(), top = f.top(), w = f.w, h = f.h, v = f.hairVol;
    const int flip = f.hairFlip;
    Rng rng(f.seed * 7919 + 17);
    s.frontCol = f.hairCol;
    auto strand = [&](std::initializer_list<QPointF> pts) {
        s.strands.push_back(smoothOpen(std::vector<QPointF>(pts)));
    };
    auto shineLine = [&](std::initializer_list<QPointF> pts) {
        s.shine.push_back(smoothOpen(std::vector<QPointF>(pts)));
    };
    // hairFlip multiplies the offset from the centre, so its sign picks which side asymmetric
    // details fall on.
    auto fx = [&](double share) { return cx + flip * share * w; };  // x mirrored by hairFlip
    // Rejection sampling: count tries in the bounding box, keeping only points inside the area.
    // Fewer than count dots are stored.
    auto stubble = [&](const QPainterPath& area, int count) {
        QRectF b = area.boundingRect();
        for (int i = 0; i < count; ++i) {
            QPointF q(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
            if (area.contains(q)) {
                s.dots.push_back(q);
            }
        }
    };

    switch (f.hair) {
        case Hair::Crop: {
            Hairline hl;
            hl.fore = 0.24;
            hl.teeth = 5;
            hl.depth = 4;
            // Crop: a modest grown cap with five shallow teeth; two strands and a shine line sit
            // on the mirrored side.
            s.front = expanded(f, 6 * v, 7 * v, 3).intersected(aboveHairline(f, hl));
            strand({{fx(-0.22), top + 0.2 * h},
                    {fx(-0.18), top + 0.1 * h},
                    {fx(-0.1), top + 0.04 * h}});
            strand(
                {{fx(0.02), top + 0.2 * h}, {fx(0.06), top + 0.1 * h}, {fx(0.14), top + 0.05 * h}});
            shineLine({{fx(0.2), top + 0.06 * h}, {fx(0.3), top + 0.12 * h}});
            break;
        }
        case Hair::Buzz: {
            Hairline hl;
            hl.fore = 0.22;
            hl.side = 0.5;
            // Buzz growth is fixed and not scaled by hairVol. The front colour is pulled 30%
            // toward the skin, and 420 tries of stubble dots give the shaved texture.
            s.front = expanded(f, 2.5, 3, 1).intersected(aboveHairline(f, hl));
            s.frontCol = mix(f.hairCol, f.skin, 0.3);
            stubble(s.front, 420);
            break;
        }
        case Hair::Spiky: {
            Hairline hl;
            hl.fore = 0.25;
            hl.teeth = 6;
            hl.depth = 9;
            hl.skew = 3 * flip;
            // Spiky starts from a slightly grown cap, then adds a fan polygon from a centre 46%
            // down the head. The polygon uses 15 rim points from 190° to 350°.
            QPainterPath cap = expanded(f, 5, 6, 2);
            const QPointF c(cx, top + 0.46 * h);
            QPolygonF zig;
            zig << c;
            const int n = 15;
            for (int i = 0; i < n; ++i) {
                double a = 190 + 160.0 * i / (n - 1);
                double ar = qDegreesToRadians(a);
                // Even points (8 of them) reach 16–26% of v beyond the rim and sit 4 px higher.
                // Odd points sit at 1.02, so the rim zigzags into spikes.
                double rOut = 1.0 + (i % 2 == 0 ? rng.range(0.16, 0.26) * v : 0.02);
                zig << QPointF(c.x() + (w / 2 + 4) * rOut * std::cos(ar),
                               c.y() + (0.46 * h + 6) * rOut * std::sin(ar) - (i % 2 == 0 ? 4 : 0));
            }
            QPainterPath spikes;
            spikes.addPolygon(zig);
            spikes.closeSubpath();
            // The union is cut by a hairline with six deep, skewed teeth, so the spikes also fall
            // over the forehead.
            s.front = cap.united(spikes).intersected(aboveHairline(f, hl));
            // i = 1, 5, 9, 13 gives four strands on valley angles, each running from 60% of the
            // radius out to the rim.
            for (int i = 1; i < n - 1; i += 4) {
                double a = qDegreesToRadians(190 + 160.0 * i / (n - 1));
                strand({{c.x() + 0.6 * (w / 2) * std::cos(a), c.y() + 0.6 * 0.46 * h * std::sin(a)},
                        {c.x() + 0.95 * (w / 2) * std::cos(a),
                         c.y() + 0.98 * 0.46 * h * std::sin(a)}});
            }
            shineLine({{fx(0.12), top + 0.02 * h}, {fx(0.22), top + 0.07 * h}});
            break;
        }
        case Hair::Bowl: {
            Hairline hl;
            hl.fore = 0.37;
            hl.temple = 0.37;
            hl.side = 0.6;
            hl.inset = 0.47;
            hl.teeth = 12;
            hl.depth = 3;
            // The back stops at 0.62 of the head height, while the front forms a low, straight
            // bowl edge. That edge has 12 shallow teeth and sits 0.37 down across the whole brow.
            s.back = expanded(f, 9 * v, 8 * v, 3).intersected(above(top + 0.62 * h));
            s.front = expanded(f, 9 * v, 8 * v, 3).intersected(aboveHairline(f, hl));
            // Five evenly spaced fringe strands are not mirrored, since the bowl is symmetric.
            for (double share : {-0.3, -0.15, 0.0, 0.15, 0.3}) {
                strand({{cx + share * w, top + 0.29 * h}, {cx + share * w * 1.05, top + 0.36 * h}});
            }
            shineLine(
                {{fx(-0.3), top + 0.08 * h}, {fx(-0.1), top + 0.01 * h}, {fx(0.1), top + 0.0 * h}});
            break;
        }
        case Hair::Mop: {
            Hairline hl;
            hl.fore = 0.35;
            hl.temple = 0.36;
            hl.side = 0.66;
            hl.inset = 0.46;
            hl.teeth = 5;
            hl.depth = 13;
            hl.skew = 7 * flip;
            // One big grown mass is cut two ways: a ragged line at 0.74 (seven teeth) trims the
            // back, and a deep, skewed, five-tooth fringe trims the front.
            QPainterPath mass = expanded(f, 11 * v, 10 * v, 4);
            Hairline backCut;
            backCut.fore = 0.74;
            backCut.temple = 0.74;
            backCut.side = 0.74;
            backCut.inset = 0.6;
            backCut.teeth = 7;
            backCut.depth = 10;
            s.back = mass.intersected(aboveHairline(f, backCut));
            s.front = mass.intersected(aboveHairline(f, hl));
            strand({{fx(-0.05), top + 0.02 * h},
                    {fx(-0.2), top + 0.15 * h},
                    {fx(-0.28), top + 0.3 * h}});
            strand(
                {{fx(0.1), top + 0.04 * h}, {fx(0.05), top + 0.18 * h}, {fx(0.08), top + 0.3 * h}});
            strand({{fx(0.28), top + 0.1 * h}, {fx(0.3), top + 0.24 * h}});
            shineLine({{fx(-0.3), top + 0.1 * h}, {fx(-0.12), top + 0.02 * h}});
            break;
        }
        case Hair::Curtains: {
            Hairline hl;
            hl.fore = 0.37;
            hl.temple = 0.33;
            hl.side = 0.58;
            hl.inset = 0.45;
            hl.parting = 0.2;
            // The 0.2 parting lifts the middle of the hairline into a centre gap. The back is kept
            // down to 0.7 of the head height.
            QPainterPath mass = expanded(f, 8 * v, 8 * v, 3);
            s.back = mass.intersected(above(top + 0.7 * h));
            s.front = mass.intersected(aboveHairline(f, hl));
            // A mirrored pair of strands sweeps out from the parting, and a third strand marks the
            // parting itself.
            strand({{cx - 2, top + 0.04 * h},
                    {cx - 0.1 * w, top + 0.14 * h},
                    {cx - 0.3 * w, top + 0.3 * h}});
            strand({{cx + 2, top + 0.04 * h},
                    {cx + 0.1 * w, top + 0.14 * h},
                    {cx + 0.3 * w, top + 0.3 * h}});
            strand({{cx, -2 + top}, {cx, top + 0.16 * h}});
            shineLine({{cx - 0.32 * w, top + 0.14 * h}, {cx - 0.2 * w, top + 0.06 * h}});
            break;
        }
        case Hair::Afro: {
            // The afro is an ellipse centred 34% down the head, ringed by 17 points 15° apart.
            // Each point gets a bump radius of 12·v plus 0–4, and the centre is added with radius
            // 0.
            const QPointF c(cx, top + 0.34 * h);
            const double rx = w / 2 + 20 * v, ry = 0.36 * h + 14 * v;
            QPolygonF ring = pointsOnEllipse(c, rx, ry, 150, 390, 17);
            std::vector<QPointF> cs(ring.begin(), ring.end());
            std::vector<double> rs;
            for (size_t i = 0; i < cs.size(); ++i) {
                rs.push_back(12 * v + rng.range(0, 4));
            }
            cs.push_back(c);
            rs.push_back(0);
            QPainterPath mass = bumps(cs, rs).united(ellipse(c, rx, ry));
            Hairline hl;
            hl.fore = 0.23;
            hl.temple = 0.28;
            hl.side = 0.5;
            // The whole mass is the back and is outlined in full behind the head. The front is the
            // same mass above a fairly high hairline.
            s.back = mass;
            s.front = mass.intersected(aboveHairline(f, hl));
            // 26 arcs of 200° on 8 px circles, placed at random across the upper part of the
            // ellipse. drawBackHair paints them outside the head, and drawHead paints them over
            // the hair.
            for (int i = 0; i < 26; ++i) {
                QPointF q(c.x() + rng.range(-0.85, 0.85) * rx, c.y() + rng.range(-0.9, 0.2) * ry);
                QPainterPath curl;
                const double start = rng.range(0, 360);
                curl.arcMoveTo(QRectF(q.x() - 4, q.y() - 4, 8, 8), start);
                curl.arcTo(QRectF(q.x() - 4, q.y() - 4, 8, 8), start, 200);
                s.curls.push_back(curl);
            }
            break;
        }
        case Hair::Side: {
            Hairline hl;
            hl.fore = 0.3;
            hl.temple = 0.32;
            hl.teeth = 3;
            hl.depth = 10;
            hl.skew = 12 * flip;
            // Three long skewed teeth form a side sweep. The tilt lowers the fringe by 5% of the
            // head height on the side chosen by flip.
            hl.tilt = 0.05 * flip;
            s.front = expanded(f, 7 * v, 8 * v, 3).intersected(aboveHairline(f, hl));
            strand({{fx(-0.3), top + 0.16 * h},
                    {fx(-0.05), top + 0.12 * h},
                    {fx(0.2), top + 0.24 * h}});
            strand({{fx(-0.25), top + 0.06 * h},
                    {fx(0.05), top + 0.04 * h},
                    {fx(0.32), top + 0.16 * h}});
            shineLine({{fx(-0.1), top + 0.03 * h}, {fx(0.1), top + 0.04 * h}});
            break;
        }
        case Hair::CurlyTop: {
            Hairline hl;
            hl.fore = 0.26;
            hl.side = 0.5;
            // The base is shaved hair, 40% toward skin, with 260 tries of stubble dots. A second
            // tone of bumps goes over it as s.top.
            s.front = expanded(f, 3, 3, 1).intersected(aboveHairline(f, hl));
            s.frontCol = mix(f.hairCol, f.skin, 0.4);
            stubble(s.front, 260);
            std::vector<QPointF> cs;
            std::vector<double> rs;
            // Rows of 7, 6 and 5 bumps each sit 0.1h lower and narrower: 0.78, 0.72 and 0.66 of
            // the width. Only the first row curves down at the ends, by 72·t². With seven bumps
            // the end t of ±0.43 gives about 13 px.
            const int rows[3] = {7, 6, 5};
            for (int row = 0; row < 3; ++row) {
                for (int i = 0; i < rows[row]; ++i) {
                    double t = (i + 0.5) / rows[row] - 0.5;
                    double y = top - 6 * v + row * 0.1 * h + 5 * std::abs(t) * 0 + rng.range(-2, 2);
                    double spread = (0.78 - 0.06 * row) * w;
                    cs.emplace_back(cx + t * spread + rng.range(-2, 2),
                                    y + 18 * t * t * 4 * (row == 0));
                    rs.push_back((11 + rng.range(0, 3)) * v);
                }
            }
            // The bumps are cut at 0.3 of the head height so the curls stop above the brow.
            s.top = bumps(cs, rs).intersected(above(top + 0.3 * h));
            // A curl mark goes on every second bump: 9 of the 18.
            for (size_t i = 0; i < cs.size(); i += 2) {
                QPainterPath curl;
                QRectF r(cs[i].x() - 5, cs[i].y() - 4, 10, 9);
                curl.arcMoveTo(r, 200);
                curl.arcTo(r, 200, 220);
                s.curls.push_back(curl);
            }
            break;
        }
        case Hair::Cornrows: {
            Hairline hl;
            hl.fore = 0.24;
            s.front = expanded(f, 3, 4, 1).intersected(aboveHairline(f, hl));
            // Seven rows fan out from the hairline, 0.115w apart and each 2|i| px higher toward
            // the sides, to 10 px above the crown, 0.2w apart.
            for (int i = -3; i <= 3; ++i) {
                double x0 = cx + i * 0.115 * w;
                QPainterPath row = smoothOpen({{x0, top + 0.27 * h - std::abs(i) * 2},
                                               {cx + i * 0.15 * w, top + 0.1 * h},
                                               {cx + i * 0.2 * w, top - 10}});
                s.strands.push_back(row);
                // Five chevrons sit at 10%, 28%, …, 82% along each row. They shift right by half
                // the row spacing (0.0575w) so they land between rows. The rightmost row's set is
                // skipped, and the chevrons are drawn as light shine lines.
                for (int k = 0; k < 5; ++k) {
                    QPointF q = row.pointAtPercent(0.1 + 0.18 * k);
                    QPainterPath chev;
                    chev.moveTo(q + QPointF(-4, 3));
                    chev.lineTo(q);
                    chev.lineTo(q + QPointF(4, 3));
                    if (i < 3) {
                        s.shine.push_back(chev.translated(0.0575 * w, 0));
                    }
                }
            }
            break;
        }
        case Hair::Quiff: {
            Hairline hl;
            hl.fore = 0.26;
            QPainterPath cap = expanded(f, 5, 6, 2);
            // The quiff blob is mirrored by fx and rises above the crown by up to 0.1·h·v. It is
            // joined to the cap and cut by the hairline.
            QPainterPath quiff = smoothClosed({{fx(-0.4), top + 0.24 * h},
                                               {fx(-0.4), top + 0.06 * h},
                                               {fx(-0.22), top - 0.06 * h * v},
                                               {fx(0.05), top - 0.1 * h * v},
                                               {fx(0.3), top - 0.09 * h * v},
                                               {fx(0.44), top + 0.02 * h},
                                               {fx(0.36), top + 0.12 * h},
                                               {fx(0.1), top + 0.2 * h}});
            s.front = cap.united(quiff).intersected(aboveHairline(f, hl));
            strand({{fx(-0.3), top + 0.18 * h},
                    {fx(-0.22), top + 0.0 * h},
                    {fx(0.05), top - 0.06 * h}});
            strand({{fx(-0.1), top + 0.2 * h},
                    {fx(-0.02), top + 0.04 * h},
                    {fx(0.25), top - 0.03 * h}});
            strand(
                {{fx(0.1), top + 0.18 * h}, {fx(0.2), top + 0.08 * h}, {fx(0.38), top + 0.04 * h}});
            shineLine({{fx(-0.15), top - 0.03 * h}, {fx(0.1), top - 0.07 * h}});
            break;
        }
        case Hair::Long: {
            QPainterPath mass = expanded(f, 12 * v, 9 * v, 4);
            // A closed curtain reaching 0.84 of the head height on both sides and spreading 14·v
            // out. Joined to the grown head, it forms the back.
            std::vector<QPointF> pts = {{cx - w / 2 - 12 * v, top + 0.4 * h},
                                        {cx - w / 2 - 14 * v, top + 0.66 * h},
                                        {cx - w / 2 - 4 * v, top + 0.84 * h},
                                        {cx - w / 2 + 10, top + 0.74 * h},
                                        {cx, top + 0.7 * h},
                                        {cx + w / 2 - 10, top + 0.74 * h},
                                        {cx + w / 2 + 4 * v, top + 0.84 * h},
                                        {cx + w / 2 + 14 * v, top + 0.66 * h},
                                        {cx + w / 2 + 12 * v, top + 0.4 * h},
                                        {cx, top + 0.2 * h}};
            s.back = mass.united(smoothClosed(pts));
            Hairline hl;
            hl.fore = 0.33;
            hl.temple = 0.34;
            hl.side = 0.8;
            hl.inset = 0.44;
            hl.teeth = 4;
            hl.depth = 6;
            hl.parting = 0.12;
            hl.tilt = 0.02 * flip;
            // The front is the back above a low hairline (sideburns at 0.8) with a parting and a
            // slight tilt.
            QPainterPath sides = s.back.intersected(aboveHairline(f, hl));
            // Keep the face clear below the temples.
            QPainterPath faceWindow = headPath(f).intersected(below(top + 0.42 * h));
            s.front = sides.subtracted(faceWindow);
            strand({{cx - 0.05 * w, top + 0.05 * h},
                    {cx - 0.3 * w, top + 0.25 * h},
                    {cx - 0.5 * w - 6, top + 0.7 * h}});
            strand({{cx + 0.05 * w, top + 0.05 * h},
                    {cx + 0.3 * w, top + 0.25 * h},
                    {cx + 0.5 * w + 6, top + 0.7 * h}});
            shineLine({{cx - 0.3 * w, top + 0.1 * h}, {cx - 0.15 * w, top + 0.03 * h}});
            break;
        }
        case Hair::Twists: {
            Hairline hl;
            hl.fore = 0.25;
            // A close cap, plus 11 twists from 200° to 340° around a centre halfway down the head.
            s.front = expanded(f, 4, 5, 1).intersected(aboveHairline(f, hl));
            const QPointF c(cx, top + 0.5 * h);
            const int n = 11;
            for (int i = 0; i < n; ++i) {
                double a = qDegreesToRadians(200 + 140.0 * i / (n - 1));
                double len = (18 + rng.range(0, 8)) * v;
                // Each base sits 8 px inside the head-sized ellipse. Each tip reaches 18–26 times
                // v past it, with a jittered quad control point. drawHead draws them with tube()
                // before the front.
                QPointF base(c.x() + (w / 2 - 8) * std::cos(a),
                             c.y() + (0.5 * h - 8) * std::sin(a));
                QPointF tip(c.x() + (w / 2 + len) * std::cos(a) + rng.range(-3, 3),
                            c.y() + (0.5 * h + len) * std::sin(a));
                QPainterPath t;
                t.moveTo(base);
                t.quadTo((base + tip) / 2 + QPointF(rng.range(-4, 4), 0), tip);
                s.tubes.push_back(t);
            }
            break;
        }
        case Hair::FlatTop: {
            Hairline hl;
            hl.fore = 0.23;
            hl.side = 0.5;
            // Shaved sides as with Buzz, plus a box-shaped block rising up to 19·v above the
            // crown.
            s.front = expanded(f, 2.5, 3, 1).intersected(aboveHairline(f, hl));
            s.frontCol = mix(f.hairCol, f.skin, 0.3);
            stubble(s.front, 300);
            QPainterPath box = smoothClosed({{cx - 0.36 * w, top + 0.3 * h},
                                             {cx - 0.43 * w, top + 0.02 * h},
                                             {cx - 0.4 * w, top - 14 * v},
                                             {cx - 0.2 * w, top - 19 * v},
                                             {cx + 0.2 * w, top - 19 * v},
                                             {cx + 0.4 * w, top - 14 * v},
                                             {cx + 0.43 * w, top + 0.02 * h},
                                             {cx + 0.36 * w, top + 0.3 * h}});
            // A hairline 0.01h higher in the middle trims the block, so a thin stubble band shows
            // below it.
            Hairline topLine = hl;
            topLine.fore = 0.22;
            s.top = box.intersected(aboveHairline(f, topLine));
            for (double share : {-0.25, 0.0, 0.25}) {
                strand({{cx + share * w, top - 10 * v}, {cx + share * w + 2, top + 0.1 * h}});
            }
            break;
        }
        // No hair: every part stays empty, so drawBackHair and the hair steps of drawHead draw
        // nothing.
        case Hair::None:
            break;
    }
    return s;
}

// Draws one eye centred on c. Eyes with whites clip the iris, pupil and highlight to the white so
// a sideways gaze never spills. The gaze moves the iris look·3.5·eyeSize across and 1.5 down.
void drawEye(QPainter& p, const Face& f, QPointF c, bool leftEye, double pen) {
    const double es = f.eyeSize;
    const QPointF gaze(f.look * 3.5 * es, 1.5);
    auto iris = [&](const QPainterPath& white, double r) {
        p.save();
        p.setClipPath(white, Qt::IntersectClip);
        QPointF ic = c + gaze;
        p.fillPath(circle(ic, r), f.iris);
        p.fillPath(circle(ic, r * 0.5), QColor(30, 22, 24));
        p.fillPath(circle(ic + QPointF(-r * 0.35, -r * 0.4), r * 0.3), Qt::white);
        p.restore();
    };
    // Draws a thick upper arc of the eye ellipse. Qt angles run anticlockwise from 3 o'clock, so
    // 25° + 140° is the top arc tilted toward the left eye's outer side. The right eye's 15° start
    // tilts it toward its own outer side.
    auto lashLine = [&](double rx, double ry, double from, double span) {
        QPainterPath lid;
        QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
        lid.arcMoveTo(r, from);
        lid.arcTo(r, from, span);
        line(p, lid, kInk, pen * 1.35);
    };
    switch (f.eyes) {
        case Eyes::Whites:
        case Eyes::Big:
        case Eyes::Sleepy: {
            const bool big = f.eyes == Eyes::Big;
            // Big eyes are 12.5×14 with an 8 iris, against 10.5×12 and 7 otherwise, all times
            // eyeSize.
            const double rx = (big ? 12.5 : 10.5) * es, ry = (big ? 14.0 : 12.0) * es;
            QPainterPath white = ellipse(c, rx, ry);
            p.fillPath(white, QColor(255, 253, 248));
            iris(white, (big ? 8.0 : 7.0) * es);
            p.strokePath(white, QPen(kInk, pen * 0.75));
            if (f.eyes == Eyes::Sleepy) {
                // The lid covers the white down to just above the centre in slightly darker skin.
                // Its lower edge is a sagging curve. The white is stroked again because the fill
                // covered its top outline.
                QPainterPath lid = white.intersected(above(c.y() - ry * 0.1));
                p.fillPath(lid, shade(f.skin, 0.92));
                QPainterPath edge;
                edge.moveTo(c.x() - rx, c.y() - ry * 0.1);
                edge.quadTo(c.x(), c.y() + ry * 0.05, c.x() + rx, c.y() - ry * 0.1);
                line(p, edge, kInk, pen * 1.1);
                p.strokePath(white, QPen(kInk, pen * 0.75));
            } else {
                lashLine(rx, ry, leftEye ? 25 : 15, 140);
            }
            break;
        }
        case Eyes::Dots: {
            // Plain dark ovals with two white glints. These have no iris, so look has no effect.
            QPainterPath dot = ellipse(c, 6.0 * es, 8.0 * es);
            p.fillPath(dot, QColor(36, 26, 28));
            p.fillPath(circle(c + QPointF(-1.8 * es, -3.0 * es), 2.2 * es), Qt::white);
            p.fillPath(circle(c + QPointF(2.0 * es, 2.6 * es), 1.1 * es), Qt::white);
            break;
        }
        case Eyes::Happy: {
            QPainterPath arc;
            // A closed, upturned arc: 20·eyeSize wide, with its ends 4 px below the centre.
            arc.moveTo(c + QPointF(-10 * es, 4));
            arc.quadTo(c + QPointF(0, -10 * es), c + QPointF(10 * es, 4));
            line(p, arc, kInk, pen * 1.2);
            break;
        }
        case Eyes::Almond: {
            // Two cubics bulge 1.25·ry above and 1.05·ry below. The top curve is traced again,
            // thicker, as the lash.
            const double rx = 11.5 * es, ry = 9.0 * es;
            QPainterPath white;
            white.moveTo(c.x() - rx, c.y() + 1);
            white.cubicTo(c.x() - rx * 0.5, c.y() - ry * 1.25, c.x() + rx * 0.5, c.y() - ry * 1.25,
                          c.x() + rx, c.y() - 1);
            white.cubicTo(c.x() + rx * 0.5, c.y() + ry * 1.05, c.x() - rx * 0.5, c.y() + ry * 1.05,
                          c.x() - rx, c.y() + 1);
            white.closeSubpath();
            p.fillPath(white, QColor(255, 253, 248));
            iris(white, 7.0 * es);
            p.strokePath(white, QPen(kInk, pen * 0.75));
            QPainterPath lash;
            lash.moveTo(c.x() - rx, c.y() + 1);
            lash.cubicTo(c.x() - rx * 0.5, c.y() - ry * 1.25, c.x() + rx * 0.5, c.y() - ry * 1.25,
                         c.x() + rx, c.y() - 1);
            line(p, lash, kInk, pen * 1.35);
            break;
        }
    }
}

void drawBrow(QPainter& p, const Face& f, QPointF eye, bool leftEye, double pen) {
    // Brows take the hair colour mixed 45% toward ink, or a fixed brown when hairCol is not valid.
    const QColor col = mix(f.hairCol.isValid() ? f.hairCol : QColor(80, 60, 50), kInk, 0.45);
    // The left eye's nose side is to its right, so `in` is +1 there and -1 for the right eye. This
    // makes the inner end 11 px toward the nose and the outer end 12 px away.
    const double in = leftEye ? 1 : -1;  // towards the nose
    const double es = f.eyeSize;
    // Brows sit 19·eyeSize above the eye, and 3 more above big eyes.
    const double y = eye.y() - 19 * es - (f.eyes == Eyes::Big ? 3 : 0);
    QPointF inner(eye.x() + in * 11, y), outer(eye.x() - in * 12, y);
    QPainterPath b;
    double width = pen * 1.6;
    switch (f.brows) {
        case Brows::Straight:
            b.moveTo(outer + QPointF(0, 1));
            b.quadTo((inner + outer) / 2 + QPointF(0, -2), inner);
            width = pen * 1.9;
            break;
        case Brows::Arched:
            b.moveTo(outer + QPointF(0, 3));
            b.quadTo((inner + outer) / 2 + QPointF(0, -9), inner + QPointF(0, 1));
            break;
        // The left brow lifts high while the right one drops at its inner end, so the pair does
        // not match.
        case Brows::Cheeky:
            if (leftEye) {
                b.moveTo(outer + QPointF(0, -3));
                b.quadTo((inner + outer) / 2 + QPointF(0, -10), inner + QPointF(0, -3));
            } else {
                b.moveTo(outer + QPointF(0, 0));
                b.quadTo((inner + outer) / 2 + QPointF(0, -2), inner + QPointF(0, 4));
            }
            width = pen * 1.7;
            break;
        case Brows::Thin:
            b.moveTo(outer + QPointF(0, 2));
            b.quadTo((inner + outer) / 2 + QPointF(0, -5), inner);
            width = pen * 1.0;
            break;
        case Brows::Bushy:
            b.moveTo(outer + QPointF(0, 0));
            b.quadTo((inner + outer) / 2 + QPointF(0, -5), inner + QPointF(0, 1));
            width = pen * 2.6;
            break;
        case Brows::Worried:
            b.moveTo(outer + QPointF(0, 2));
            b.quadTo((inner + outer) / 2 + QPointF(0, -4), inner + QPointF(0, -5));
            width = pen * 1.6;
            break;
    }
    line(p, b, col, width);
}

void drawNose(QPainter& p, const Face& f, double pen) {
    // Every nose shape is placed around noseY on the head's centre line. The dark colour is the
    // skin at 72%.
    const double cx = f.centre.x(), y = f.noseY();
    const QColor dark = shade(f.skin, 0.72);
    QPainterPath n;
    switch (f.nose) {
        case Nose::Hook:
            n.moveTo(cx - 1, y - 10);
            n.quadTo(cx + 9, y + 2, cx - 3, y + 5);
            line(p, n, kInk, pen * 0.9);
            break;
        case Nose::Button: {
            QPainterPath b = ellipse(QPointF(cx, y + 1), 8, 6.5);
            p.fillPath(b, shade(f.skin, 0.88));
            p.fillPath(circle(QPointF(cx - 2.5, y - 1.5), 2.2), alpha(Qt::white, 150));
            QPainterPath under;
            under.moveTo(cx - 6, y + 5);
            under.quadTo(cx, y + 9, cx + 6, y + 5);
            line(p, under, dark, pen * 0.8);
            break;
        }
        case Nose::Long:
            n.moveTo(cx + 1, y - 20);
            n.quadTo(cx + 3, y - 6, cx + 8, y + 2);
            n.quadTo(cx + 6, y + 7, cx - 2, y + 5);
            line(p, n, kInk, pen * 0.9);
            break;
        case Nose::Wide: {
            n.moveTo(cx - 10, y);
            n.quadTo(cx - 12, y + 7, cx - 5, y + 7);
            n.moveTo(cx + 10, y);
            n.quadTo(cx + 12, y + 7, cx + 5, y + 7);
            line(p, n, kInk, pen * 0.85);
            QPainterPath bridge;
            bridge.moveTo(cx - 5, y + 8);
            bridge.quadTo(cx, y + 10, cx + 5, y + 8);
            line(p, bridge, dark, pen * 0.8);
            break;
        }
        case Nose::Big: {
            QPainterPath b = ellipse(QPointF(cx + 1, y), 11, 9);
            p.fillPath(b, mix(f.skin, QColor(230, 120, 110), 0.25));
            n.moveTo(cx - 9, y + 4);
            n.quadTo(cx + 1, y + 12, cx + 11, y + 4);
            line(p, n, kInk, pen * 0.9);
            p.fillPath(circle(QPointF(cx - 3, y - 3), 2.5), alpha(Qt::white, 160));
            break;
        }
    }
}

void drawMouth(QPainter& p, const Face& f, double pen) {
    // mw is half the mouth width, 17·mouthW, and every shape is set out from the mouth centre
    // line.
    const double cx = f.centre.x(), y = f.mouthY(), mw = 17 * f.mouthW;
    const QColor inside(124, 40, 44), tongue(232, 112, 112), teeth(255, 253, 246);
    // The upper edge runs between the corners and sags by `curve` (a negative value arches it).
    // The lower edge drops to depth. The inside, the tongue and a band of teeth reaching teethH
    // below the upper edge are all clipped to that outline. The outline is returned so each case
    // can stroke it last.
    auto openMouth = [&](double depth, double teethH, double curve) {
        QPainterPath m;
        m.moveTo(cx - mw - 2, y - 4);
        m.quadTo(cx, y - 4 + curve, cx + mw + 2, y - 4);
        m.cubicTo(cx + mw * 0.9, y + depth, cx - mw * 0.9, y + depth, cx - mw - 2, y - 4);
        m.closeSubpath();
        p.fillPath(m, inside);
        p.save();
        p.setClipPath(m, Qt::IntersectClip);
        p.fillPath(ellipse(QPointF(cx + 2, y + depth * 0.72), mw * 0.55, depth * 0.3), tongue);
        QPainterPath t;
        t.moveTo(cx - mw - 4, y - 8);
        t.lineTo(cx + mw + 4, y - 8);
        t.lineTo(cx + mw + 4, y - 4 + teethH);
        t.quadTo(cx, y - 4 + teethH + curve * 0.8, cx - mw - 4, y - 4 + teethH);
        t.closeSubpath();
        p.fillPath(t, teeth);
        p.restore();
        return m;
    };
    // Short creases just outside both corners, lifted by `lift`.
    auto dimples = [&](double lift) {
        QPainterPath d;
        d.moveTo(cx - mw - 5, y - 8 + lift);
        d.quadTo(cx - mw - 1, y - 4 + lift, cx - mw - 4, y + lift);
        d.moveTo(cx + mw + 5, y - 8 + lift);
        d.quadTo(cx + mw + 1, y - 4 + lift, cx + mw + 4, y + lift);
        line(p, d, shade(f.skin, 0.7), pen * 0.6);
    };
    switch (f.mouth) {
        case Mouth::Smile: {
            QPainterPath m;
            m.moveTo(cx - mw, y - 4);
            m.quadTo(cx, y + 12, cx + mw, y - 4);
            line(p, m, kInk, pen * 1.1);
            dimples(0);
            break;
        }
        case Mouth::Grin: {
            // Grin has depth 17, teeth 7 and a 2 px sag; Laugh (depth 24, arched lip) and GapGrin
            // or Braces differ only in these numbers and the extras below.
            QPainterPath m = openMouth(17, 7, 2);
            p.strokePath(m, QPen(kInk, pen * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        }
        case Mouth::Smirk: {
            QPainterPath m;
            m.moveTo(cx - mw * 0.85, y - 1);
            m.quadTo(cx + 2, y + 9, cx + mw + 1, y - 7);
            line(p, m, kInk, pen * 1.1);
            QPainterPath d;
            d.moveTo(cx + mw + 4, y - 11);
            d.quadTo(cx + mw + 1, y - 6, cx + mw + 5, y - 3);
            line(p, d, shade(f.skin, 0.7), pen * 0.6);
            break;
        }
        case Mouth::Laugh: {
            QPainterPath m = openMouth(24, 6, -1);
            p.strokePath(m, QPen(kInk, pen * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        }
        case Mouth::GapGrin: {
            QPainterPath m = openMouth(17, 8, 2);
            p.save();
            p.setClipPath(m, Qt::IntersectClip);
            // A 6 px strip of mouth colour over the teeth, just right of centre, makes the gap.
            p.fillRect(QRectF(cx + 1, y - 8, 6, 14), inside);
            p.restore();
            p.strokePath(m, QPen(kInk, pen * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        }
        case Mouth::Braces: {
            QPainterPath m = openMouth(16, 8, 2);
            p.save();
            p.setClipPath(m, Qt::IntersectClip);
            QPainterPath wire;
            wire.moveTo(cx - mw - 2, y);
            wire.quadTo(cx, y + 1.5, cx + mw + 2, y);
            line(p, wire, QColor(150, 160, 175), 2.2);
            // Five brackets 6.5 px apart sit on the wire, clipped to the open mouth.
            for (int i = -2; i <= 2; ++i) {
                p.fillRect(QRectF(cx + i * 6.5 - 2, y - 1.5, 4, 3.5), QColor(120, 130, 150));
            }
            p.restore();
            p.strokePath(m, QPen(kInk, pen * 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            break;
        }
    }
}

void drawEar(QPainter& p, const Face& f, bool left, double pen) {
    const double dir = left ? -1 : 1;
    const double es = f.ears;
    // The ear centre sits at the head edge, pushed out by earOut and placed 58% down. The ear is
    // rotated outward by 8 + 1.5·earOut degrees and scaled by f.ears.
    const QPointF c(f.centre.x() + dir * (f.w / 2 - 2 + f.earOut), f.top() + 0.58 * f.h);
    p.save();
    p.translate(c);
    p.rotate(dir * (8 + f.earOut * 1.5));
    QPainterPath ear = ellipse(QPointF(dir * 2, 0), 11 * es, 16 * es);
    outlined(p, ear, f.skin, pen);
    QPainterPath inner;
    inner.moveTo(dir * 5 * es, -8 * es);
    inner.quadTo(dir * -3 * es, -6 * es, dir * 0 * es, 2 * es);
    inner.quadTo(dir * 4 * es, 6 * es, dir * 0 * es, 8 * es);
    line(p, inner, shade(f.skin, 0.72), pen * 0.7);
    p.restore();
}

}  // namespace

// Six cubics run clockwise from the top centre. The head is widest (w/2) halfway down, and the jaw
// corners sit at 0.84h with half-width jaw·w/2. The chin is at top + h, with chin width w·(0.04 +
// 0.22·chin). Example: w = 200, jaw = 0.8 and chin = 0.5 give corners 80 from the centre and a
// 30-wide chin.
QPainterPath headPath(const Face& f) {
    const double cx = f.centre.x(), top = f.top(), w = f.w, h = f.h;
    const double xr = w / 2, xj = f.jaw * w / 2, yr = top + 0.5 * h, yj = top + 0.84 * h,
                 yc = top + h;
    const double chinW = w * (0.04 + 0.22 * f.chin);
    QPainterPath p;
    p.moveTo(cx, top);
    p.cubicTo(cx + 0.3 * w, top, cx + xr, top + 0.2 * h, cx + xr, yr);
    p.cubicTo(cx + xr, top + 0.66 * h, cx + xj + 0.35 * (xr - xj), yj - 0.07 * h, cx + xj, yj);
    p.cubicTo(cx + xj - 0.02 * w, yj + 0.1 * h * (0.5 + f.chin), cx + chinW, yc, cx, yc);
    p.cubicTo(cx - chinW, yc, cx - xj + 0.02 * w, yj + 0.1 * h * (0.5 + f.chin), cx - xj, yj);
    p.cubicTo(cx - xj - 0.35 * (xr - xj), yj - 0.07 * h, cx - xr, top + 0.66 * h, cx - xr, yr);
    p.cubicTo(cx - xr, top + 0.2 * h, cx - 0.3 * w, top, cx, top);
    p.closeSubpath();
    return p;
}

// Paints only the back hair and its curls. The curls are clipped to where the back lies outside
// the head, since drawHead covers the rest.
void drawBackHair(QPainter& p, const Face& f, double pen) {
    HairShapes s = makeHair(f);
    if (!s.back.isEmpty()) {
        outlined(p, s.back, f.hairCol, pen);
        p.save();
        p.setClipPath(s.back.subtracted(headPath(f)), Qt::IntersectClip);
        for (const QPainterPath& c : s.curls) {
            line(p, c, f.hairCol.lightness() < 70 ? shade(f.hairCol, 1.3) : shade(f.hairCol, 0.7),
                 pen * 0.6);
        }
        p.restore();
    }
}

// Painting order sets what covers what. Ears come first so the head hides their inner half. Skin
// marks are clipped to the head, then come eyes, nose and mouth, then hair, then brows over any
// fringe, then headband, plaster and glasses on top.
void drawHead(QPainter& p, const Face& f, double pen) {
    const double cx = f.centre.x(), w = f.w;
    const QPainterPath head = headPath(f);
    HairShapes s = makeHair(f);
    // Seeded with f.seed itself, so the stubble and freckles follow a different stream from
    // makeHair's.
    Rng rng(f.seed);

    drawEar(p, f, true, pen);
    drawEar(p, f, false, pen);
    outlined(p, head, f.skin, pen);

    // Cheeks, freckles, stubble.
    p.save();
    p.setClipPath(head, Qt::IntersectClip);
    if (f.blush) {
        // Blush is a little fainter on darker skin: alpha 60 instead of 80.
        const int a = f.skin.lightness() > 140 ? 80 : 60;
        const QColor pink = alpha(QColor(236, 110, 100), a);
        p.fillPath(ellipse(QPointF(cx - 0.3 * w, f.mouthY() - 12), 13, 8), pink);
        p.fillPath(ellipse(QPointF(cx + 0.3 * w, f.mouthY() - 12), 13, 8), pink);
    }
    if (f.stubble) {
        // 400 tries in the band from just below the nose to the chin. Only points inside the head
        // below that line are kept.
        QPainterPath jaw = head.intersected(below(f.noseY() + 6));
        const QColor dot = alpha(shade(f.hairCol, 0.8), 85);
        for (int i = 0; i < 400; ++i) {
            QPointF q(cx + rng.range(-0.5, 0.5) * w, rng.range(f.noseY() + 6, f.top() + f.h));
            if (jaw.contains(q)) {
                p.fillPath(circle(q, 0.9), dot);
            }
        }
    }
    if (f.freckles) {
        const QColor dot = alpha(shade(f.skin, 0.68), 210);
        // Nine freckles per cheek sit around 0.2w from the centre, with four more on the bridge of
        // the nose.
        for (int side : {-1, 1}) {
            for (int i = 0; i < 9; ++i) {
                QPointF q(cx + side * (0.2 * w + rng.range(-13, 13)),
                          f.noseY() - 6 + rng.range(-7, 7));
                p.fillPath(circle(q, rng.range(1.3, 2.1)), dot);
            }
        }
        for (int i = 0; i < 4; ++i) {
            p.fillPath(circle(QPointF(cx + rng.range(-7, 7), f.noseY() - 10 + rng.range(-4, 4)),
                              rng.range(1.1, 1.7)),
                       dot);
        }
    }
    p.restore();

    const QPointF eyeL(cx - f.eyeGap * w, f.eyeY()), eyeR(cx + f.eyeGap * w, f.eyeY());
    drawEye(p, f, eyeL, true, pen);
    drawEye(p, f, eyeR, false, pen);
    if (f.crowsFeet) {
        for (int side : {-1, 1}) {
            QPointF e = side < 0 ? eyeL : eyeR;
            QPainterPath c;
            for (int k = -1; k <= 1; ++k) {
                c.moveTo(e + QPointF(side * 15, k * 5));
                c.lineTo(e + QPointF(side * 22, k * 7.5));
            }
            line(p, c, shade(f.skin, 0.7), pen * 0.5);
        }
    }
    drawNose(p, f, pen);
    // The mouth is painted first so the moustache covers the top lip. Seven short slanted lines
    // then texture it.
    if (f.moustache) {
        const double y = f.noseY() + 9;
        QPainterPath m = smoothClosed({{cx, y - 2},
                                       {cx + 12, y - 5},
                                       {cx + 25, y + 3},
                                       {cx + 20, y + 9},
                                       {cx + 8, y + 6},
                                       {cx, y + 7},
                                       {cx - 8, y + 6},
                                       {cx - 20, y + 9},
                                       {cx - 25, y + 3},
                                       {cx - 12, y - 5}});
        drawMouth(p, f, pen);
        outlined(p, m, f.hairCol, pen * 0.8);
        QPainterPath lines;
        for (int i = -3; i <= 3; ++i) {
            lines.moveTo(cx + i * 5.5, y);
            lines.lineTo(cx + i * 6.5, y + 5);
        }
        line(p, lines, shade(f.hairCol, 0.75), pen * 0.45);
    } else {
        drawMouth(p, f, pen);
    }

    // Hair over the head: a soft shadow on the forehead first.
    for (const QPainterPath& t : s.tubes) {
        tube(p, t, f.hairCol, 12 * f.hairVol, pen * 0.5);
    }
    // The front is shifted 6 px down and filled in dark translucent skin, clipped to the head. The
    // real front then covers most of it, so only a soft band shows under the hairline.
    if (!s.front.isEmpty()) {
        p.save();
        p.setClipPath(head, Qt::IntersectClip);
        p.fillPath(s.front.translated(0, 6), alpha(shade(f.skin, 0.7), 90));
        p.restore();
        p.fillPath(s.front, s.frontCol);
        p.save();
        p.setClipPath(s.front, Qt::IntersectClip);
        const QColor dotCol = alpha(shade(f.hairCol, 0.9), 170);
        for (const QPointF& d : s.dots) {
            p.fillPath(circle(d, 1.1), dotCol);
        }
        p.restore();
        // Outline only where the hair meets skin or the background, not where
        // the front lies over the back of the same head of hair.
        p.save();
        // The clip is everything outside the back hair, plus the head. The outline then shows over
        // skin and background but not where the front lies on the back hair.
        if (!s.back.isEmpty()) {
            QPainterPath clip = everywhere().subtracted(s.back).united(head);
            p.setClipPath(clip, Qt::IntersectClip);
        }
        p.strokePath(s.front, QPen(kInk, f.hair == Hair::Buzz ? pen * 0.7 : pen, Qt::SolidLine,
                                   Qt::RoundCap, Qt::RoundJoin));
        p.restore();
    }
    if (!s.top.isEmpty()) {
        // The top tone joins the front without a line where they meet.
        p.fillPath(s.top, f.hairCol);
        p.save();
        // The top tone's outline is clipped away inside the front, so no seam line shows where
        // they join.
        p.setClipPath(everywhere().subtracted(s.front), Qt::IntersectClip);
        p.strokePath(s.top, QPen(kInk, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.restore();
    }
    p.save();
    // Only the back outside the head is included, because the front and face cover it inside the
    // head.
    QPainterPath hairAll = s.front.united(s.top).united(s.back.subtracted(head));
    p.setClipPath(hairAll, Qt::IntersectClip);
    // Dark hair gets lighter strands, so they show.
    const bool dark = f.hairCol.lightness() < 70;
    for (const QPainterPath& st : s.strands) {
        line(p, st, dark ? shade(f.hairCol, 1.25) : shade(f.hairCol, 0.68), pen * 0.7);
    }
    for (const QPainterPath& sh : s.shine) {
        line(p, sh, shade(f.hairCol, dark ? 1.45 : 1.35), pen * 0.8);
    }
    for (const QPainterPath& c : s.curls) {
        line(p, c, dark ? shade(f.hairCol, 1.3) : shade(f.hairCol, 0.7), pen * 0.6);
    }
    p.restore();

    drawBrow(p, f, eyeL, true, pen);
    drawBrow(p, f, eyeR, false, pen);

    if (f.headband.isValid()) {
        const double t = f.top();
        // The band runs between 0.25 and 0.34 of the head height on a head grown by 3, so it
        // stands just proud of the outline. A white stripe runs across it from 0.285 to 0.305.
        QPainterPath band = expanded(f, 3, 3, 1)
                                .intersected(below(t + 0.25 * f.h))
                                .intersected(above(t + 0.34 * f.h));
        outlined(p, band, f.headband, pen);
        QPainterPath stripe =
            band.intersected(below(t + 0.285 * f.h)).intersected(above(t + 0.305 * f.h));
        p.fillPath(stripe, Qt::white);
    }
    if (f.plaster) {
        p.save();
        // The plaster sits just above and right of the nose, turned -14°. It has a paler pad in
        // the middle and two holes at each end.
        p.translate(cx + 3, f.noseY() - 11);
        p.rotate(-14);
        QPainterPath strip = roundRect(QRectF(-17, -5.5, 34, 11), 5);
        outlined(p, strip, QColor(240, 200, 150), pen * 0.7);
        p.fillPath(roundRect(QRectF(-6, -4, 12, 8), 2), QColor(250, 226, 190));
        // sx % 2 is nonzero for ±9, so those holes sit 1.5 higher than the ±12 ones and form a
        // zigzag.
        for (int sx : {-12, -9, 9, 12}) {
            p.fillPath(circle(QPointF(sx, sx % 2 ? -1.5 : 1.5), 0.9), QColor(200, 150, 110));
        }
        p.restore();
    }
    if (f.glasses) {
        const QColor frame(40, 50, 90);
        QPainterPath g;
        // Lenses are 17×15 ellipses on the eye centres with a faint blue tint. A curved bridge
        // joins them, and the arms run out to 2 px inside the head edge, 6 above the eye line.
        g.addEllipse(eyeL, 17, 15);
        g.addEllipse(eyeR, 17, 15);
        p.fillPath(g, QColor(220, 240, 255, 50));
        QPainterPath bits = g;
        bits.moveTo(eyeL + QPointF(17, -2));
        bits.quadTo(QPointF(cx, f.eyeY() - 8), eyeR + QPointF(-17, -2));
        bits.moveTo(eyeL + QPointF(-17, -3));
        bits.lineTo(QPointF(cx - w / 2 + 2, f.eyeY() - 6));
        bits.moveTo(eyeR + QPointF(17, -3));
        bits.lineTo(QPointF(cx + w / 2 - 2, f.eyeY() - 6));
        line(p, bits, frame, pen * 1.05);
        QPainterPath glint;
        // A short white stroke on the upper left of each lens is the glint.
        glint.moveTo(eyeL + QPointF(-9, -6));
        glint.lineTo(eyeL + QPointF(-4, -10));
        glint.moveTo(eyeR + QPointF(-9, -6));
        glint.lineTo(eyeR + QPointF(-4, -10));
        line(p, glint, alpha(Qt::white, 220), pen * 0.7);
    }
}

}  // namespace art
