/*
 * A FittingLabel for one numbered slot, whose name can be dragged onto another slot or moved
 * between slots from the keyboard. A drag carries the source slot's number in a private MIME
 * format, and a label that receives it emits dropped(source, own slot). Space and Enter call
 * choose() and the arrow keys emit stepped(slot, ±1), leaving any swap to whatever is connected.
 * setPicked and setHighlighted only change the look and what a screen reader hears.
 */
#include "ui/widgets/SlotLabel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>

namespace {
const QString kSlotMime = QStringLiteral("application/x-mudlarks-slot");
}

SlotLabel::SlotLabel(int slot, QWidget* parent) : FittingLabel(parent), m_slot(slot) {
    setAcceptDrops(true);
    setCursor(Qt::OpenHandCursor);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
}

void SlotLabel::setPicked(bool picked) {
    if (picked == m_picked) {
        return;
    }
    m_picked = picked;
    // The style sheet marks a picked-up name; it looks again at the property.
    setProperty("picked", picked);
    style()->unpolish(this);
    // Unpolishing and polishing again make the style sheet read the new property now.
    style()->polish(this);
    setAccessibleDescription(picked ? QStringLiteral("Picked up. Choose another lad with the "
                                                     "arrow keys and press Space to swap them, "
                                                     "or Escape to put him back.")
                                    : QString());
}

void SlotLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose();
            return;
        case Qt::Key_Up:
        case Qt::Key_Left:
            emit stepped(m_slot, -1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            emit stepped(m_slot, +1);
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

QMimeData* SlotLabel::mimeDataFor(int slot) {
    auto* mime = new QMimeData;
    // The slot travels as its decimal digits, e.g. slot 7 as "7".
    mime->setData(kSlotMime, QByteArray::number(slot));
    return mime;
}

int SlotLabel::slotIn(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasFormat(kSlotMime)) {
        return 0;
    }
    bool ok = false;
    const int slot = mime->data(kSlotMime).toInt(&ok);
    // 0 stands for no slot: a missing format, text that is not a number and numbers below 1 all
    // give it.
    return ok && slot > 0 ? slot : 0;
}

void SlotLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->position().toPoint();
        m_pressed = true;
    }
    QLabel::mousePressEvent(event);
}

void SlotLabel::mouseMoveEvent(QMouseEvent* event) {
    // A drag starts only once the held left button has moved the start-drag distance from the
    // press.
    if (!m_pressed || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_pressPosition).manhattanLength() <
            QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Cleared first, so this press starts no second drag.
    m_pressed = false;

    // The name itself travels under the pointer.
    QPixmap image(size() * devicePixelRatioF());
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::transparent);
    render(&image);
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeDataFor(m_slot));
    drag->setPixmap(image);
    drag->setHotSpot(m_pressPosition);
    setCursor(Qt::ClosedHandCursor);
    // exec returns only when the drag is over, so the open hand is put back afterwards.
    drag->exec(Qt::MoveAction);
    setCursor(Qt::OpenHandCursor);
}

void SlotLabel::dragEnterEvent(QDragEnterEvent* event) {
    if (slotIn(event->mimeData()) != 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        setHighlighted(true);
    } else {
        event->ignore();
    }
}

void SlotLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (slotIn(event->mimeData()) != 0) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void SlotLabel::dragLeaveEvent(QDragLeaveEvent* event) {
    setHighlighted(false);
    QLabel::dragLeaveEvent(event);
}

void SlotLabel::dropEvent(QDropEvent* event) {
    setHighlighted(false);
    const int source = slotIn(event->mimeData());
    if (source == 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // A label dropped on itself still emits, with source and target the same.
    emit dropped(source, m_slot);
}

void SlotLabel::setHighlighted(bool on) {
    // A frame around the name the drag would land on.
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    // The 2-pixel box takes room from the contents, so a long name may be cut shorter while it
    // shows.
    setLineWidth(on ? 2 : 0);
}
