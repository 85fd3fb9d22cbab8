#include "ui/widgets/ClockFace.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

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
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
            m_faces.clear();
            break;
        case QEvent::Polish:
        case QEvent::Show:
            // The face draws every pixel, the board behind its corners included, so
            // nothing behind it is drawn again each second. (Polishing takes the mark off.)
            setAttribute(Qt::WA_OpaquePaintEvent);
            break;
        default:
            break;
    }
    return handled;
}

void ClockFace::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    QPixmap& face = m_faces[text()];
    if (face.isNull() || face.devicePixelRatio() != ratio) {
        face = QPixmap(size() * ratio);
        face.setDevicePixelRatio(ratio);
        const ui::ClockColours colours = ui::clockColours();
        face.fill(colours.board);
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        p.fillPath(box, colours.face);
        p.strokePath(box, QPen(colours.frame, 2));
        p.setFont(font());
        p.setPen(colours.digits);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, face);
}
