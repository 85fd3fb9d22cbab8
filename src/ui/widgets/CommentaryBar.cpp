/*
 * Draws the commentary bar by hand. The rounded bar is kept as a pixmap for the widget's size and
 * pixel ratio, and the line is kept as static text that is laid out again only when the label's
 * text or the room's width changes. The constructor sets that text up as centred, wrapped plain
 * text.
 */
#include "ui/widgets/CommentaryBar.h"

#include <QPainter>

#include "ui/Style.h"

namespace {

constexpr QMargins kPadding(16, 10, 16, 10);

}  // namespace

CommentaryBar::CommentaryBar(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("commentary"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    m_words.setTextFormat(Qt::PlainText);
    m_words.setPerformanceHint(QStaticText::AggressiveCaching);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    m_words.setTextOption(centred);
}

void CommentaryBar::paintEvent(QPaintEvent*) {
    const ui::CommentaryColours colours = ui::commentaryColours();
    const qreal ratio = devicePixelRatioF();
    // A move to a screen of another ratio changes the pixels needed but not the size, so both are
    // checked.
    if (m_bar.size() != size() * ratio || m_bar.devicePixelRatio() != ratio) {
        m_bar = ui::roundedBox(size(), ratio, Qt::transparent, colours.ground, colours.edge, 12);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_bar);

    const QRect room = rect().marginsRemoved(kPadding);
    // prepare lays the text out here, so each later paint only draws it.
    if (text() != m_laidOut || room.width() != m_width) {
        m_laidOut = text();
        m_width = room.width();
        m_words.setText(m_laidOut);
        m_words.setTextWidth(m_width);
        m_words.prepare(QTransform(), font());
    }
    p.setFont(font());
    p.setPen(colours.words);
    const QSizeF words = m_words.size();
    p.drawStaticText(QPointF(room.left(), room.top() + (room.height() - words.height()) / 2),
                     m_words);
}
