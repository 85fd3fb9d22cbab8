/*
 * Paints the club's league place after each round as a line over a grid, with places 1 to
 * kClubCount from top to bottom and rounds 1 to kRounds from left to right. setPositions keeps the
 * places, spells them out as the accessible description and asks for a repaint. paintEvent then
 * draws the frame, the rules, the labels, the line and the dots. A round whose place is 0 is left
 * out of both the description and the drawing.
 */
#include "ui/widgets/PositionChart.h"

#include <QPainter>
#include <QPainterPath>

#include "core/game/Text.h"
#include "ui/QtText.h"

namespace {

const QColor kGrid(216, 210, 192);
const QColor kInk(30, 30, 40);
const QColor kLine(47, 125, 58);
const QColor kTop(255, 216, 74);

}  // namespace

PositionChart::PositionChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("positionChart"));
    setAccessibleName(QStringLiteral("League place round by round"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PositionChart::setPositions(const Positions& positions) {
    m_positions = positions;
    // What the line shows, for those who cannot see it.
    QStringList places;
    for (int round = 1; round <= kRounds; ++round) {
        // For example, places 3, 5 and 0 in rounds 1 to 3 describe rounds 1 and 2 only.
        if (positions[static_cast<std::size_t>(round)] > 0) {
            places << QStringLiteral("round %1: %2")
                          .arg(round)
                          .arg(ui::toQt(text::ordinal(positions[static_cast<std::size_t>(round)])));
        }
    }
    setAccessibleDescription(places.join(QStringLiteral(", ")));
    update();
}

void PositionChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(kGrid, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QFontMetrics metrics(font());
    // The left margin holds the place labels, measured by "10th" as the widest, plus a 12-pixel
    // gap.
    const int left = metrics.horizontalAdvance(QStringLiteral("10th")) + 12;
    const int top = metrics.height() / 2 + 8;
    const int bottom = metrics.height() * 3 / 2 + 10;
    const QRectF plot(left, top, width() - left - 14, height() - top - bottom);
    const auto x = [&](int round) {
        return plot.left() + plot.width() * (round - 1) / (kRounds - 1);
    };
    const auto y = [&](int place) {
        // Place 1 lies on the plot's top edge and kClubCount on its bottom; with 10 clubs and a
        // 180-pixel plot, place 4 lies 180 × 3 / 9 = 60 pixels down.
        return plot.top() + plot.height() * (place - 1) / (kClubCount - 1);
    };

    // Top of the league in gold; a rule for every place, the top, the middle and the
    // bottom named.
    p.fillRect(QRectF(plot.left(), y(1) - 4, plot.width(), 8), kTop.lighter(130));
    p.setFont(font());
    for (int place = 1; place <= kClubCount; ++place) {
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(plot.left(), y(place)), QPointF(plot.right(), y(place)));
        if (place == 1 || place == 5 || place == kClubCount) {
            p.setPen(kInk);
            p.drawText(QRectF(0, y(place) - metrics.height() / 2.0, left - 6, metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, ui::toQt(text::ordinal(place)));
        }
    }
    for (int round = 1; round <= kRounds; ++round) {
        // Rounds are numbered at 1 and at every third round: 1, 3, 6, 9 and so on.
        if (round == 1 || round % 3 == 0) {
            p.setPen(kInk);
            p.drawText(QRectF(x(round) - 20, plot.bottom() + metrics.height() / 2.0 + 4, 40,
                              metrics.height()),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(round));
        }
    }

    QPainterPath line;
    bool started = false;
    for (int round = 1; round <= kRounds; ++round) {
        const int place = m_positions[static_cast<std::size_t>(round)];
        // A round with no place draws nothing; the line joins the played rounds on either side of
        // it.
        if (place < 1 || place > kClubCount) {
            continue;
        }
        const QPointF point(x(round), y(place));
        started ? line.lineTo(point) : line.moveTo(point);
        started = true;
    }
    p.setPen(QPen(kLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The line goes first, so the dots, rimmed in white, sit on top of it.
    p.drawPath(line);
    p.setBrush(kLine);
    p.setPen(QPen(Qt::white, 1.5));
    for (int round = 1; round <= kRounds; ++round) {
        const int place = m_positions[static_cast<std::size_t>(round)];
        if (place >= 1 && place <= kClubCount) {
            p.drawEllipse(QPointF(x(round), y(place)), 4, 4);
        }
    }
}
