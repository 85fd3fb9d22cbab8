#include "ui/widgets/ClockFace.h"

#include <QEvent>
#include <QPainter>

#include "ui/Style.h"

ClockFace::ClockFace(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("clock"));
    setTextFormat(Qt::PlainText);
}

QSize ClockFace::sizeFor(const QString& widest) const {
    // The box's padding and frame around the text.
    return QFontMetrics(font()).size(0, widest) + QSize(32, 12);
}

bool ClockFace::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
        // The face draws every pixel, the board behind its corners included, so nothing
        // behind it is drawn again each minute. (Polishing takes the mark off.)
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

void ClockFace::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const ui::ClockColours colours = ui::clockColours();
    if (m_box.size() != size() * ratio || m_box.devicePixelRatio() != ratio) {
        m_box = ui::roundedBox(size(), ratio, colours.board, colours.face, colours.frame, 8);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_box);
    painter.setPen(colours.digits);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
