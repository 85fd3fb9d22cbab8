// The squad's twelve lads, the eleven trialists and Ruzar the scout.
#include "art.h"
#include "faces.h"

#include <QLinearGradient>

namespace art {

namespace {

// Outline width for every portrait part drawn here, handed to outlined, tube and the face drawing
// calls.
const double kPen = 3.2;

// Skin tones, fair to very dark.
const QColor kSkin[] = {
    QColor(252, 226, 208), QColor(246, 210, 178), QColor(240, 196, 158), QColor(228, 176, 132),
    QColor(214, 158, 112), QColor(194, 136, 92),  QColor(168, 110, 70),  QColor(140, 86, 54),
    QColor(112, 66, 42),   QColor(86, 50, 34),    QColor(242, 206, 166),
};

// Named hair colours shared by the squad and trialist tables.
const QColor kBlack(34, 26, 26), kDarkBrown(62, 38, 26), kBrown(108, 66, 38),
    kChestnut(140, 76, 38), kLightBrown(160, 110, 66), kDarkBlond(202, 156, 86),
    kBlond(236, 200, 110), kGinger(214, 108, 46), kAuburn(160, 62, 34), kPlatinum(244, 226, 170);

// Chooses which branch of drawOutfit dresses the figure.
enum class Top { Kit, Hoodie, QuarterZip, Bib, Tee, Tracksuit, Raglan, Jacket };

// main is always the body colour; trim and extra serve as collar, stripes, bib, zip teeth or
// drawstrings depending on the branch in drawOutfit, and some branches read neither.
struct Outfit {
    Top top;
    QColor main, trim, extra;
};

// One portrait: the face passed to the face drawing calls and the clothes drawn by drawOutfit.
struct Lad {
    Face face;
    Outfit outfit;
};

// skin indexes kSkin, so it must lie in 0..10; every other Face field keeps its default until the
// caller sets it.
Face base(int skin, Hair hair, QColor hairCol, uint64_t seed) {
    Face f;
    f.skin = kSkin[skin];
    f.hair = hair;
    f.hairCol = hairCol;
    f.seed = seed;
    return f;
}

// The club kit every squad lad wears: royal blue body, white collar and flaps; the Kit branch
// never reads extra, so the gold goes unused.
const Outfit kKit{Top::Kit, kRoyal, Qt::white, kGold};

// Table order is file order: entry i becomes the lad numbered i + 1 in main, so reordering renames
// pictures. Seeds run 101 to 112, one per lad.
std::vector<Lad> squad() {
    std::vector<Lad> v;
    {  // 1: ginger spikes and freckles
        Face f = base(1, Hair::Spiky, kGinger, 101);
        f.freckles = true;
        f.iris = QColor(70, 130, 200);
        f.nose = Nose::Button;
        f.mouth = Mouth::Grin;
        // w also sets the neck width in drawOutfit at 0.4 * w: 132 gives about 53.
        f.w = 132;
        f.jaw = 0.64;
        f.chin = 0.7;
        v.push_back({f, kKit});
    }
    {  // 2: tall, neat crop, big smile
        Face f = base(7, Hair::Crop, kBlack, 102);
        // h also moves the top of the neck in drawOutfit, which starts 0.72 * h below the face's
        // top.
        f.h = 160;
        f.w = 124;
        f.jaw = 0.6;
        f.chin = 0.4;
        f.iris = QColor(90, 56, 34);
        f.brows = Brows::Straight;
        f.nose = Nose::Wide;
        f.mouth = Mouth::Grin;
        f.mouthW = 1.15;
        v.push_back({f, kKit});
    }
    {  // 3: curtains, smirk
        Face f = base(3, Hair::Curtains, kDarkBrown, 103);
        f.eyes = Eyes::Dots;
        f.brows = Brows::Arched;
        f.mouth = Mouth::Smirk;
        f.jaw = 0.72;
        f.chin = 0.8;
        f.nose = Nose::Long;
        v.push_back({f, kKit});
    }
    {  // 4: blond bowl cut
        Face f = base(0, Hair::Bowl, kBlond, 104);
        f.iris = QColor(80, 150, 110);
        f.brows = Brows::Thin;
        f.nose = Nose::Hook;
        f.mouth = Mouth::Smile;
        f.w = 136;
        f.h = 146;
        f.chin = 0.9;
        f.eyeGap = 0.19;
        v.push_back({f, kKit});
    }
    {  // 5: afro, gap in his teeth, ears out
        Face f = base(8, Hair::Afro, kBlack, 105);
        f.eyes = Eyes::Big;
        f.iris = QColor(80, 48, 30);
        f.look = 0.6;
        f.mouth = Mouth::GapGrin;
        f.ears = 1.1;
        f.earOut = 3;
        f.nose = Nose::Wide;
        f.brows = Brows::Arched;
        v.push_back({f, kKit});
    }
    {  // 6: side sweep and a plaster on his nose
        Face f = base(4, Hair::Side, kBlack, 106);
        f.plaster = true;
        f.iris = QColor(70, 44, 28);
        f.mouth = Mouth::Grin;
        f.brows = Brows::Bushy;
        f.h = 154;
        f.jaw = 0.58;
        f.chin = 0.3;
        v.push_back({f, kKit});
    }
    {  // 7: buzz cut, sleepy cool eyes, big ears
        Face f = base(2, Hair::Buzz, kLightBrown, 107);
        f.eyes = Eyes::Sleepy;
        f.iris = QColor(100, 140, 170);
        f.brows = Brows::Cheeky;
        f.mouth = Mouth::Smirk;
        f.ears = 1.25;
        f.earOut = 7;
        f.w = 126;
        f.jaw = 0.66;
        v.push_back({f, kKit});
    }
    {  // 8: curly top, braces
        Face f = base(5, Hair::CurlyTop, kDarkBrown, 108);
        f.eyes = Eyes::Dots;
        f.mouth = Mouth::Braces;
        f.nose = Nose::Button;
        f.brows = Brows::Straight;
        f.chin = 0.6;
        v.push_back({f, kKit});
    }
    {  // 9: straight black fringe, almond eyes
        Face f = base(10, Hair::Bowl, kBlack, 109);
        f.eyes = Eyes::Almond;
        f.iris = QColor(60, 40, 30);
        f.brows = Brows::Thin;
        f.nose = Nose::Button;
        f.mouth = Mouth::Smile;
        f.w = 130;
        f.h = 148;
        f.jaw = 0.66;
        f.chin = 0.7;
        f.hairVol = 0.8;
        v.push_back({f, kKit});
    }
    {  // 10: cornrows, laughing
        Face f = base(6, Hair::Cornrows, kBlack, 110);
        f.iris = QColor(80, 50, 32);
        f.mouth = Mouth::Laugh;
        f.brows = Brows::Arched;
        f.nose = Nose::Wide;
        f.h = 156;
        f.jaw = 0.6;
        v.push_back({f, kKit});
    }
    {  // 11: quiff and glasses
        Face f = base(0, Hair::Quiff, kDarkBlond, 111);
        f.glasses = true;
        f.iris = QColor(70, 120, 190);
        f.mouth = Mouth::Smile;
        f.nose = Nose::Long;
        f.brows = Brows::Thin;
        f.w = 122;
        f.h = 152;
        f.jaw = 0.58;
        f.chin = 0.35;
        v.push_back({f, kKit});
    }
    {  // 12: long hair, headband, laughing eyes
        Face f = base(2, Hair::Long, kChestnut, 112);
        f.eyes = Eyes::Happy;
        f.mouth = Mouth::Grin;
        f.brows = Brows::Bushy;
        f.jaw = 0.7;
        f.chin = 0.7;
        f.nose = Nose::Long;
        f.blush = false;
        f.headband = QColor(220, 60, 60);
        f.freckles = true;
        f.nose = Nose::Hook;
        f.hairFlip = -1;
        v.push_back({f, kKit});
    }
    return v;
}

// Eleven entries, numbered trialist01 to trialist11 in this order; seeds run 201 to 211, and each
// brings its own Outfit instead of the kit.
std::vector<Lad> trialists() {
    std::vector<Lad> v;
    {  // 1: buzz cut, grey hoodie
        Face f = base(9, Hair::Buzz, kBlack, 201);
        f.iris = QColor(70, 42, 28);
        f.mouth = Mouth::Grin;
        f.h = 158;
        f.w = 126;
        f.jaw = 0.64;
        f.chin = 0.55;
        f.nose = Nose::Wide;
        f.brows = Brows::Bushy;
        f.ears = 1.1;
        // For a hoodie, trim lines the hood and extra colours the drawstrings.
        v.push_back({f, {Top::Hoodie, QColor(150, 156, 166), QColor(110, 116, 128), Qt::white}});
    }
    {  // 2: ginger mop, freckles, gap tooth
        Face f = base(1, Hair::Mop, kGinger, 202);
        f.freckles = true;
        f.eyes = Eyes::Dots;
        f.mouth = Mouth::GapGrin;
        f.nose = Nose::Button;
        f.w = 134;
        f.chin = 0.8;
        // A quarter-zip takes trim for its stand collar and extra for the zip teeth.
        v.push_back(
            {f, {Top::QuarterZip, QColor(214, 62, 54), QColor(48, 46, 56), QColor(190, 190, 200)}});
    }
    {  // 3: quiff, strong brows, smirk; green bib
        Face f = base(3, Hair::Quiff, kBlack, 203);
        f.brows = Brows::Bushy;
        f.iris = QColor(100, 70, 36);
        f.mouth = Mouth::Smirk;
        f.jaw = 0.7;
        f.chin = 0.6;
        f.hairFlip = -1;
        f.nose = Nose::Hook;
        // For a bib the neck ring is a darker main and the bib itself is trim.
        v.push_back({f, {Top::Bib, QColor(66, 150, 84), QColor(240, 228, 72), Qt::white}});
    }
    {  // 4: twists
        Face f = base(6, Hair::Twists, kBlack, 204);
        f.eyes = Eyes::Big;
        f.iris = QColor(90, 56, 30);
        f.look = -0.6;
        f.mouth = Mouth::Smile;
        f.nose = Nose::Wide;
        f.brows = Brows::Worried;
        f.w = 128;
        // A tee uses its trim for the neck ring when valid; extra is not read.
        v.push_back({f, {Top::Tee, QColor(240, 140, 44), Qt::white, Qt::white}});
    }
    {  // 5: pale blond crop, round face, rosy
        Face f = base(0, Hair::Crop, kPlatinum, 205);
        f.eyes = Eyes::Sleepy;
        f.iris = QColor(90, 150, 200);
        f.mouth = Mouth::Smile;
        f.w = 140;
        f.h = 144;
        f.jaw = 0.72;
        f.chin = 1.0;
        f.nose = Nose::Button;
        f.brows = Brows::Thin;
        // A tracksuit draws trim as two stripes on each shoulder, gives the collar main and the
        // zip a fixed grey, so extra goes unread.
        v.push_back({f, {Top::Tracksuit, QColor(40, 64, 112), Qt::white, Qt::white}});
    }
    {  // 6: flat top, braces, laughing
        Face f = base(7, Hair::FlatTop, kBlack, 206);
        f.eyes = Eyes::Dots;
        f.mouth = Mouth::Braces;
        f.nose = Nose::Wide;
        f.jaw = 0.7;
        f.h = 152;
        f.ears = 1.05;
        // A raglan's trim is the neck ring and extra fills the sleeves.
        v.push_back(
            {f, {Top::Raglan, QColor(245, 200, 40), QColor(45, 45, 54), QColor(45, 45, 54)}});
    }
    {  // 7: light brown curtains, glasses, grin
        Face f = base(3, Hair::Curtains, kLightBrown, 207);
        f.glasses = true;
        f.iris = QColor(110, 150, 90);
        f.mouth = Mouth::Grin;
        f.nose = Nose::Hook;
        f.brows = Brows::Arched;
        f.w = 126;
        f.h = 156;
        f.chin = 0.3;
        f.jaw = 0.56;
        v.push_back({f, {Top::Tee, QColor(124, 80, 182), QColor(200, 180, 236), Qt::white}});
    }
    {  // 8: side sweep, plaster on his nose, sky blue tee
        Face f = base(5, Hair::Side, kDarkBrown, 208);
        f.plaster = true;
        f.iris = QColor(80, 52, 30);
        f.eyes = Eyes::Almond;
        f.mouth = Mouth::Smile;
        f.brows = Brows::Cheeky;
        f.hairFlip = -1;
        f.ears = 0.9;
        v.push_back({f, {Top::Tee, QColor(122, 192, 232), QColor(208, 68, 60), Qt::white}});
    }
    {  // 9: auburn mop, braces, maroon hoodie
        Face f = base(0, Hair::Mop, kBrown, 209);
        f.iris = QColor(100, 140, 90);
        f.mouth = Mouth::Braces;
        f.brows = Brows::Worried;
        f.nose = Nose::Long;
        f.hairFlip = -1;
        f.h = 156;
        f.w = 124;
        f.chin = 0.4;
        v.push_back({f, {Top::Hoodie, QColor(140, 48, 70), QColor(104, 34, 52), Qt::white}});
    }
    {  // 10: round afro, laughing eyes; orange bib over white
        Face f = base(8, Hair::Afro, kDarkBrown, 210);
        f.hairVol = 0.6;
        f.eyes = Eyes::Happy;
        f.mouth = Mouth::Grin;
        f.nose = Nose::Wide;
        f.w = 134;
        f.jaw = 0.68;
        f.chin = 0.8;
        v.push_back({f, {Top::Bib, QColor(244, 244, 238), QColor(255, 138, 60), Qt::white}});
    }
    {  // 11: spiky brown, narrow face; teal jacket
        Face f = base(10, Hair::Spiky, kDarkBrown, 211);
        f.eyes = Eyes::Almond;
        f.iris = QColor(70, 46, 30);
        f.mouth = Mouth::Smirk;
        f.brows = Brows::Straight;
        f.w = 122;
        f.h = 152;
        f.jaw = 0.6;
        f.chin = 0.45;
        f.hairVol = 0.8;
        // A jacket takes trim for its collar and extra for the zip; its shoulder seam is a darker
        // main.
        v.push_back({f, {Top::Jacket, QColor(32, 148, 136), Qt::white, QColor(190, 190, 200)}});
    }
    return v;
}

QImage background(const QColor& back, const QColor& glow) {
    // Every portrait is 240 by 300. The glow stays flat out to 70% of the 150 radius, then fades
    // to back at the rim; past that the gradient pads with back, which colours the corners.
    QImage img = canvas(240, 300, back);
    QPainter p(&img);
    setup(p);
    QRadialGradient g(QPointF(120, 120), 150);
    g.setColorAt(0.0, glow);
    g.setColorAt(0.7, glow);
    g.setColorAt(1.0, back);
    p.fillRect(img.rect(), g);
    // A few soft dots, like a sticker album page.
    Rng rng(77);
    // The fixed seed gives every portrait the same dots. A dot within 100 of (120, 140), where the
    // figure stands, is skipped without drawing a radius, so fewer than 16 appear.
    for (int i = 0; i < 16; ++i) {
        QPointF c(rng.range(0, 240), rng.range(0, 300));
        if (QLineF(c, QPointF(120, 140)).length() < 100) {
            continue;
        }
        p.fillPath(circle(c, rng.range(4, 9)), alpha(Qt::white, 110));
    }
    return img;
}

QPainterPath shoulders(double cx, double nw, double lift = 0) {
    // In portrait coordinates: the bottom edge at 330 and the sides at -12 and 2 cx + 12 lie
    // outside the canvas, so only the shoulder line shows. The curve is mirrored about cx with a
    // straight top edge nw + 4 wide at y 226, and lift raises all but the bottom edge by that many
    // pixels.
    QPainterPath b;
    b.moveTo(-12, 330);
    b.lineTo(-12, 290 - lift);
    b.cubicTo(-4, 258 - lift, 28, 244 - lift, 64, 238 - lift);
    b.cubicTo(80, 235 - lift, cx - nw / 2 - 10, 230 - lift, cx - nw / 2 - 2, 226 - lift);
    b.lineTo(cx + nw / 2 + 2, 226 - lift);
    b.cubicTo(cx + nw / 2 + 10, 230 - lift, 2 * cx - 80, 235 - lift, 2 * cx - 64, 238 - lift);
    b.cubicTo(2 * cx + 28, 244 - lift, 2 * cx + 4, 258 - lift, 2 * cx + 12, 290 - lift);
    b.lineTo(2 * cx + 12, 330);
    b.closeSubpath();
    return b;
}

void shadeBody(QPainter& p, const QPainterPath& body, const QColor& main) {
    // Darkens both sides to shade 0.78 across the full 240 width and stays flat between 22% and
    // 78%, for a rounded chest; the outline comes from outlined with kPen.
    QLinearGradient g(0, 0, 240, 0);
    g.setColorAt(0.0, shade(main, 0.78));
    g.setColorAt(0.22, main);
    g.setColorAt(0.78, main);
    g.setColorAt(1.0, shade(main, 0.78));
    outlined(p, body, g, kPen);
}

// Neck, shirt and collar. The head goes on afterwards.
void drawOutfit(QPainter& p, const Face& f, const Outfit& o) {
    // nw is 0.4 of face width, so a 130 wide face gets a 52 wide neck centred on the face. The
    // neck runs from 0.72 h below the face's top down to 270, where the body covers it.
    const double cx = f.centre.x();
    const double nw = 0.4 * f.w;
    const double neckTop = f.top() + 0.72 * f.h;
    QPainterPath body = shoulders(cx, nw);
    QPainterPath neck = roundRect(QRectF(cx - nw / 2, neckTop, nw, 270 - neckTop), 6);

    // Every branch calls this before drawing the body, which then covers the neck's lower end. The
    // shadow is the head shape moved 10 down and clipped to the neck, so it follows the jaw.
    auto drawNeck = [&] {
        outlined(p, neck, f.skin, kPen);
        p.save();
        p.setClipPath(neck, Qt::IntersectClip);
        p.fillPath(headPath(f).translated(0, 10), shade(f.skin, 0.8));
        p.restore();
    };
    // Cuts an elliptical neckline centred at y 224 from the body, shades what is left, then draws
    // the lower half of the same ellipse as a ribbed ring: the arc runs counter-clockwise from 180
    // degrees through the bottom. The cut body is returned for branches that shape it further.
    auto crew = [&](const QColor& trim, double depth) {
        QPainterPath opening = ellipse(QPointF(cx, 224), nw / 2 + 6, depth);
        QPainterPath b = body.subtracted(opening);
        shadeBody(p, b, o.main);
        QPainterPath ring;
        QRectF r(cx - nw / 2 - 6, 224 - depth, nw + 12, 2 * depth);
        ring.arcMoveTo(r, 180);
        ring.arcTo(r, 180, 180);
        tube(p, ring, trim, 7, kPen * 0.8);
        return b;
    };
    // Ink and then a thinner coloured line make a bordered zip from the given y down past the
    // canvas bottom, with a small pull just below its top.
    auto zip = [&](double from, const QColor& teeth) {
        QPainterPath z;
        z.moveTo(cx, from);
        z.lineTo(cx, 310);
        line(p, z, kInk, 4.5);
        line(p, z, teeth, 2.2);
        QPainterPath pull = roundRect(QRectF(cx - 3, from + 4, 6, 13), 2.5);
        outlined(p, pull, teeth, 1.6);
    };
    // A narrow triangle cuts out the collar's middle, leaving two halves either side of the zip.
    auto standCollar = [&](const QColor& col) {
        QPainterPath c;
        c.moveTo(cx - nw / 2 - 6, 236);
        c.lineTo(cx - nw / 2 - 3, 212);
        c.quadTo(cx, 220, cx + nw / 2 + 3, 212);
        c.lineTo(cx + nw / 2 + 6, 236);
        c.quadTo(cx, 246, cx - nw / 2 - 6, 236);
        c.closeSubpath();
        QPainterPath notch;
        notch.moveTo(cx - 9, 205);
        notch.lineTo(cx + 9, 205);
        notch.lineTo(cx, 242);
        notch.closeSubpath();
        outlined(p, c.subtracted(notch), col, kPen);
    };

    switch (o.top) {
        case Top::Kit: {
            // Back of the collar, standing up behind the neck.
            outlined(p, roundRect(QRectF(cx - nw / 2 - 9, 212, nw + 18, 24), 9), o.trim, kPen);
            // The neck goes over the middle of the back collar, and the body drawn next covers its
            // lower part.
            drawNeck();
            QPainterPath v;
            v.moveTo(cx - nw / 2 - 2, 220);
            v.lineTo(cx, 262);
            v.lineTo(cx + nw / 2 + 2, 220);
            v.closeSubpath();
            // A V down to 262 is cut so the neck shows through it; the trim flaps then frame both
            // sides of the V.
            QPainterPath b = body.subtracted(v);
            shadeBody(p, b, o.main);
            // A little crease each side.
            QPainterPath folds;
            folds.moveTo(40, 300);
            folds.quadTo(46, 282, 38, 266);
            folds.moveTo(200, 300);
            folds.quadTo(194, 282, 202, 266);
            line(p, folds, shade(o.main, 0.8), 2.5);
            // side is -1 for the left flap and 1 for the right, mirroring the same points about
            // cx.
            for (int side : {-1, 1}) {
                QPainterPath flap;
                flap.moveTo(cx + side * (nw / 2 + 2), 216);
                flap.quadTo(cx + side * (nw / 2 + 20), 230, cx + side * (nw / 2 + 30), 248);
                flap.lineTo(cx + side * 9, 266);
                flap.quadTo(cx + side * (nw / 2 - 2), 246, cx + side * (nw / 2 - 3), 224);
                flap.closeSubpath();
                outlined(p, flap, o.trim, kPen);
            }
            QPainterPath placket;
            placket.moveTo(cx, 264);
            placket.lineTo(cx, 310);
            line(p, placket, shade(o.main, 0.7), 2.5);
            p.fillPath(circle(QPointF(cx, 280), 3), o.trim);
            // The badge sits 40 right of centre at chest height, with a thinner outline than the
            // shirt's.
            drawBadge(p, QRectF(cx + 40, 258, 22, 26), 2.2);
            break;
        }
        case Top::Hoodie: {
            // The hood comes before the neck so it shows behind it; its inner lining is trim.
            QPainterPath hood = roundRect(QRectF(cx - nw / 2 - 34, 200, nw + 68, 56), 26);
            outlined(p, hood, shade(o.main, 0.85), kPen);
            p.fillPath(roundRect(QRectF(cx - nw / 2 - 16, 206, nw + 32, 40), 18), o.trim);
            drawNeck();
            QPainterPath b = crew(o.main, 20);
            // The hoodie needs no further shaping of the cut body.
            Q_UNUSED(b);
            for (int side : {-1, 1}) {
                QPainterPath s;
                s.moveTo(cx + side * 12, 246);
                s.quadTo(cx + side * 15, 270, cx + side * 12, 292);
                // Drawstrings in extra, each ending in a grey tip.
                tube(p, s, o.extra, 3, 1.3);
                outlined(p, roundRect(QRectF(cx + side * 12 - 3, 288, 6, 10), 2),
                         QColor(200, 200, 205), 1.3);
            }
            break;
        }
        case Top::QuarterZip: {
            drawNeck();
            // The full body with no neckline cut: the stand collar drawn next goes over the neck
            // join.
            shadeBody(p, body, o.main);
            standCollar(o.trim);
            zip(236, o.extra);
            break;
        }
        case Top::Bib:
        case Top::Tee: {
            drawNeck();
            // A tee's neck ring takes trim when it is valid; a bib's takes a darker main, since
            // trim colours the bib.
            QPainterPath b =
                crew(o.trim.isValid() && o.top == Top::Tee ? o.trim : shade(o.main, 0.9), 18);
            if (o.top == Top::Bib) {
                // The bib is the body minus two side ellipses as armholes and a wider neck
                // opening.
                QPainterPath bib = b.subtracted(ellipse(QPointF(-6, 300), 52, 64))
                                       .subtracted(ellipse(QPointF(246, 300), 52, 64))
                                       .subtracted(ellipse(QPointF(cx, 226), nw / 2 + 18, 32));
                outlined(p, bib, o.trim, kPen);
                p.save();
                p.setClipPath(bib, Qt::IntersectClip);
                const QColor mesh = shade(o.trim, 0.82);
                for (int y = 230; y < 300; y += 7) {
                    // Mesh dots 7 apart, alternate rows shifted by 3: y 230 is row 32 and starts
                    // at 20, y 237 is row 33 and starts at 23.
                    for (int x = 20 + (y / 7 % 2) * 3; x < 230; x += 7) {
                        p.fillPath(circle(QPointF(x, y), 1.2), mesh);
                    }
                }
                p.restore();
                // The clipped mesh covered the inner half of the bib's outline, so the outline is
                // stroked again.
                p.strokePath(bib, QPen(kInk, kPen));
            }
            break;
        }
        case Top::Tracksuit:
        case Top::Jacket: {
            drawNeck();
            shadeBody(p, body, o.main);
            // A tracksuit gets two trim stripes 9 apart along each shoulder; a jacket gets one
            // darker seam 6 lower.
            for (int side : {-1, 1}) {
                QPainterPath pipe;
                pipe.moveTo(cx + side * (nw / 2 + 10), 232);
                pipe.cubicTo(cx + side * 60, 236, cx + side * 104, 246, cx + side * 124, 290);
                if (o.top == Top::Tracksuit) {
                    line(p, pipe, o.trim, 4);
                    line(p, pipe.translated(0, 9), o.trim, 4);
                } else {
                    line(p, pipe.translated(0, 6), shade(o.main, 0.75), 3);
                }
            }
            // Jacket collar and zip use trim and extra; the tracksuit's collar matches its body
            // and its zip teeth are a fixed grey.
            standCollar(o.top == Top::Jacket ? o.trim : o.main);
            zip(238, o.top == Top::Jacket ? o.extra : QColor(200, 200, 210));
            break;
        }
        case Top::Raglan: {
            drawNeck();
            QPainterPath b = crew(o.trim, 18);
            for (int side : {-1, 1}) {
                QPainterPath sleeve;
                sleeve.moveTo(cx + side * (nw / 2 + 4), 226);
                sleeve.lineTo(cx + side * 160, 200);
                sleeve.lineTo(cx + side * 160, 340);
                sleeve.lineTo(cx + side * 78, 340);
                sleeve.closeSubpath();
                // Each sleeve is the cut body inside a quadrilateral from the neck out past the
                // canvas side, so it follows the shoulder curve.
                QPainterPath s = b.intersected(sleeve);
                outlined(p, s, o.extra, kPen);
            }
            // The sleeves were painted over the crew ring, so the ring is drawn again on top; its
            // rect matches crew with depth 18.
            QPainterPath ring;
            QRectF r(cx - nw / 2 - 6, 224 - 18, nw + 12, 36);
            ring.arcMoveTo(r, 180);
            ring.arcTo(r, 180, 180);
            tube(p, ring, o.trim, 7, kPen * 0.8);
            break;
        }
    }
}

QImage drawLad(const Lad& lad, bool inKit) {
    // Squad pictures get a blue background, trialists a warm one.
    QImage img = inKit ? background(QColor(206, 224, 244), QColor(236, 244, 252))
                       : background(QColor(244, 230, 204), QColor(252, 246, 234));
    QPainter p(&img);
    setup(p);
    // Back hair first so outfit and head cover it, head last so it sits over the collar and neck.
    drawBackHair(p, lad.face, kPen);
    drawOutfit(p, lad.face, lad.outfit);
    drawHead(p, lad.face, kPen);
    return img;
}

}  // namespace

// One picture per squad entry in table order; main reads the first twelve.
std::vector<QImage> drawSquadPortraits() {
    std::vector<QImage> out;
    for (const Lad& lad : squad()) {
        out.push_back(drawLad(lad, true));
    }
    return out;
}

// One picture per trialist entry in table order; main reads the first eleven.
std::vector<QImage> drawTrialistPortraits() {
    std::vector<QImage> out;
    for (const Lad& lad : trialists()) {
        out.push_back(drawLad(lad, false));
    }
    return out;
}

QImage drawScout() {
    QImage img = background(QColor(214, 232, 206), QColor(240, 247, 234));
    QPainter p(&img);
    setup(p);

    // The scout's face is built field by field rather than through base, with his own skin colour
    // and a centre of (120, 138).
    Face f;
    f.skin = QColor(236, 186, 150);
    f.centre = QPointF(120, 138);
    f.w = 138;
    f.h = 154;
    f.jaw = 0.74;
    f.chin = 0.7;
    f.hair = Hair::Crop;
    f.hairCol = QColor(130, 112, 98);
    f.eyes = Eyes::Whites;
    f.eyeSize = 0.9;
    f.iris = QColor(80, 120, 150);
    f.brows = Brows::Arched;
    f.nose = Nose::Big;
    f.mouth = Mouth::Smile;
    f.mouthW = 1.1;
    f.moustache = true;
    f.stubble = true;
    f.crowsFeet = true;
    f.blush = true;
    f.ears = 1.1;
    f.seed = 301;
    // The neck here is 0.42 of face width: 138 wide gives about 58.
    const double cx = 120, nw = 0.42 * f.w;
    const QColor suede(184, 124, 72), fleece(246, 234, 210), jumper(64, 110, 80);

    // Coat, with the jumper showing in the V.
    QPainterPath body = shoulders(cx, nw, 4);
    // Neck first, 80 tall from 0.7 h below the face's top, so the coat drawn over it hides its
    // lower part.
    outlined(p, roundRect(QRectF(cx - nw / 2, f.top() + 0.7 * f.h, nw, 80), 8), f.skin, kPen);
    shadeBody(p, body, suede);
    QPainterPath vee;
    vee.moveTo(cx - 34, 226);
    vee.lineTo(cx, 310);
    vee.lineTo(cx + 34, 226);
    vee.closeSubpath();
    // The jumper V is cut to the coat body so it stays inside the shoulders.
    outlined(p, vee.intersected(body), jumper, kPen);
    QPainterPath knit;
    for (int y = 236; y < 300; y += 9) {
        knit.moveTo(cx - 30, y);
        knit.lineTo(cx + 30, y);
    }
    p.save();
    p.setClipPath(vee.intersected(body), Qt::IntersectClip);
    line(p, knit, shade(jumper, 0.8), 2);
    p.restore();
    // Big fleece collar: lumpy edges.
    for (int side : {-1, 1}) {
        std::vector<QPointF> cs;
        std::vector<double> rs;
        const QPointF a(cx + side * (nw / 2 + 2), 214), b(cx + side * (nw / 2 + 44), 240),
            c(cx + side * 34, 300), d(cx + side * 14, 300);
        // Places n circles evenly from one corner toward the next, the first on the start and none
        // on the end, so each lapel corner gets exactly one circle, from the edge leaving it.
        // Every radius is 7.5.
        auto edge = [&](QPointF from, QPointF to, int n) {
            for (int i = 0; i < n; ++i) {
                cs.push_back(from + (to - from) * (double(i) / n));
                rs.push_back(7.5);
            }
        };
        edge(a, b, 6);
        edge(b, c, 7);
        edge(c, d, 3);
        edge(d, a, 9);
        QPolygonF poly;
        poly << a << b << c << d;
        QPainterPath lapel;
        lapel.addPolygon(poly);
        lapel.closeSubpath();
        // The polygon fills the middle and the circles give it a lumpy rim; uniting them leaves
        // one outline to stroke.
        lapel = lapel.united(bumps(cs, rs));
        outlined(p, lapel, fleece, kPen);
    }
    // Coat buttons (toggles).
    outlined(p, roundRect(QRectF(cx + 44, 276, 18, 7), 3), QColor(120, 80, 50), 2);

    // Head after the coat, and the cap after the head so it sits on top.
    drawHead(p, f, kPen);

    // Flat cap.
    const double top = f.top(), w = f.w;
    // Seven points joined by smoothClosed, rising above the face's top and closing about 0.3 h
    // below it.
    QPainterPath crown = smoothClosed({{cx - w / 2 - 10, top + 0.32 * f.h},
                                       {cx - w / 2 - 6, top + 0.06 * f.h},
                                       {cx - 0.2 * w, top - 0.1 * f.h},
                                       {cx + 0.25 * w, top - 0.1 * f.h},
                                       {cx + w / 2 + 12, top + 0.08 * f.h},
                                       {cx + w / 2 + 12, top + 0.32 * f.h},
                                       {cx, top + 0.3 * f.h}});
    const QColor tweed(138, 124, 100);
    outlined(p, crown, tweed, kPen);
    p.save();
    p.setClipPath(crown, Qt::IntersectClip);
    QPainterPath herring;
    // Short diagonal strokes 8 apart in rows 7 apart, their slope flipping with the row's parity,
    // clipped to the crown to make a herringbone weave.
    for (int y = int(top - 20); y < int(top + 60); y += 7) {
        for (int x = int(cx - w / 2 - 12); x < int(cx + w / 2 + 14); x += 8) {
            const int dir = ((y / 7) % 2) ? 1 : -1;
            herring.moveTo(x, y);
            herring.lineTo(x + 4, y + dir * 3);
        }
    }
    line(p, herring, shade(tweed, 0.8), 1.6);
    QPainterPath seam;
    seam.moveTo(cx - 0.35 * w, top + 0.2 * f.h);
    seam.quadTo(cx, top - 0.02 * f.h, cx + 0.42 * w, top + 0.18 * f.h);
    line(p, seam, shade(tweed, 0.7), 2.2);
    p.restore();
    // The peak comes after the crown, so it covers the crown's lower edge; the button goes on
    // last.
    QPainterPath peak;
    peak.moveTo(cx - w / 2 - 4, top + 0.3 * f.h);
    peak.quadTo(cx, top + 0.24 * f.h, cx + w / 2 + 8, top + 0.3 * f.h);
    peak.quadTo(cx + w / 2 + 4, top + 0.42 * f.h, cx + 0.2 * w, top + 0.43 * f.h);
    peak.quadTo(cx - 0.2 * w, top + 0.44 * f.h, cx - w / 2 - 4, top + 0.3 * f.h);
    peak.closeSubpath();
    outlined(p, peak, shade(tweed, 0.9), kPen);
    p.fillPath(circle(QPointF(cx + 0.02 * w, top - 0.06 * f.h), 4.5), shade(tweed, 0.7));

    // Pencil tucked behind his ear.
    p.save();
    // Moves the origin just right of the head and tilts -62 degrees; in that frame the pencil runs
    // along x, tip at +x and eraser at -x.
    p.translate(cx + w / 2 + 8, top + 0.48 * f.h);
    p.rotate(-62);
    QPainterPath pencil = roundRect(QRectF(-24, -4, 40, 8), 2);
    outlined(p, pencil, QColor(250, 200, 60), 2.2);
    QPainterPath tip;
    tip.moveTo(16, -4);
    tip.lineTo(26, 0);
    tip.lineTo(16, 4);
    tip.closeSubpath();
    outlined(p, tip, QColor(240, 210, 170), 2.2);
    p.fillPath(circle(QPointF(25, 0), 1.6), kInk);
    outlined(p, roundRect(QRectF(-28, -4, 6, 8), 2), QColor(230, 120, 130), 2.2);
    p.restore();

    // The notebook, held up in one hand.
    p.save();
    // The notebook's frame sits at the lower left, tilted 10 degrees; cover, pages, ruled lines,
    // scribble, star and binding rings follow in drawing order, each over the last.
    p.translate(62, 262);
    p.rotate(-10);
    QPainterPath cover = roundRect(QRectF(-30, -34, 56, 70), 5);
    outlined(p, cover, QColor(200, 66, 56), kPen);
    QPainterPath pages = roundRect(QRectF(-26, -30, 48, 62), 3);
    outlined(p, pages, QColor(255, 250, 236), 2);
    QPainterPath lines;
    for (int i = 0; i < 6; ++i) {
        lines.moveTo(-20, -20 + 9 * i);
        lines.lineTo(16, -20 + 9 * i);
    }
    line(p, lines, QColor(150, 180, 220), 1.6);
    QPainterPath scribble = smoothOpen({{-18, -22}, {-12, -26}, {-6, -21}, {2, -25}, {10, -22}});
    line(p, scribble, QColor(60, 60, 90), 1.8);
    outlined(p, star(QPointF(10, 10), 7, 3), kGold, 1.5);
    // Spiral binding along the top.
    for (int i = 0; i < 6; ++i) {
        QPainterPath ring = roundRect(QRectF(-22 + 8 * i, -38, 4, 9), 2);
        outlined(p, ring, QColor(190, 190, 196), 1.3);
    }
    // Fingers over the edge.
    for (int i = 0; i < 3; ++i) {
        // Fingers on the right edge and the thumb on the left come last, so they lie over the
        // cover.
        QPainterPath finger = roundRect(QRectF(20, -8 + 11 * i, 18, 11), 5.5);
        outlined(p, finger, f.skin, 2.4);
    }
    QPainterPath thumb = roundRect(QRectF(-40, 4, 18, 11), 5.5);
    outlined(p, thumb, f.skin, 2.4);
    p.restore();
    return img;
}

}  // namespace art
