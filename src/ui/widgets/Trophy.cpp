/*
 * Paints the champions' cup as vector shapes in a 96 by 112 design space that is scaled onto the
 * widget, so every coordinate below is in that space. The handles go first so the bowl covers
 * their inner ends, and the star goes last so it sits on the bowl.
 */
#include "ui/widgets/Trophy.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

Trophy::Trophy(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trophy"));
    setAccessibleName(QStringLiteral("The champions' cup"));
    setFixedSize(80, 93);
}

void Trophy::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // At the fixed 80 by 93 size this scales by about 0.833 across and 0.830 down, so the cup is
    // barely stretched.
    p.scale(width() / 96.0, height() / 112.0);

    QLinearGradient gold(0, 0, 96, 0);
    gold.setColorAt(0.0, QColor(196, 140, 20));
    gold.setColorAt(0.45, QColor(255, 222, 98));
    gold.setColorAt(1.0, QColor(176, 118, 12));
    const QPen outline(QColor(120, 80, 10), 2);

    // Handles.
    p.setPen(QPen(QColor(190, 138, 24), 7));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at the top and sweeping 180 degrees
    // counter-clockwise draws the left half-ring, and the next line starts at the bottom to draw
    // the right one.
    p.drawArc(QRectF(6, 14, 30, 34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(60, 14, 30, 34), -90 * 16, 180 * 16);

    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(18, 10);
    bowl.lineTo(78, 10);
    bowl.cubicTo(78, 48, 64, 62, 48, 64);
    bowl.cubicTo(32, 62, 18, 48, 18, 10);
    p.setPen(outline);
    p.setBrush(gold);
    p.drawPath(bowl);

    // Stem, base and plinth.
    p.drawRect(QRectF(43, 63, 10, 18));
    p.drawRoundedRect(QRectF(30, 80, 36, 8), 3, 3);
    p.setBrush(QColor(92, 58, 30));
    p.setPen(QPen(QColor(60, 36, 18), 2));
    p.drawRoundedRect(QRectF(22, 88, 52, 18), 3, 3);

    // A star on the bowl.
    QPainterPath star;
    // Ten points alternate radius 11 and radius 4.5, 36 degrees apart starting straight up from
    // (48, 32), which gives five points.
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? 11.0 : 4.5;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(48 + radius * std::cos(angle), 32 + radius * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220));
    p.drawPath(star);
}
