#include "ui/widgets/FittingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {
// Room for a few characters and the ellipsis is the least a cut-short text is given.
constexpr int kShortestCharacters = 6;
}  // namespace

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

QSize FittingLabel::minimumSizeHint() const {
    QSize hint = QLabel::minimumSizeHint();
    if (!wordWrap() && pixmap().isNull()) {
        const QMargins margins = contentsMargins();
        const int shortest = fontMetrics().averageCharWidth() * kShortestCharacters +
                             margins.left() + margins.right() + 2 * margin();
        hint.setWidth(std::min(hint.width(), shortest));
    }
    return hint;
}

int FittingLabel::accessKeyFlags() const {
    // A label naming a control shows the '&' of its access key as a line under the key.
    if (buddy() == nullptr || textFormat() == Qt::RichText) {
        return 0;
    }
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) != 0;
    return Qt::TextShowMnemonic | (underline ? 0 : Qt::TextHideMnemonic);
}

bool FittingLabel::isCutShort() const {
    const int room = contentsRect().width() - 2 * margin();
    return !wordWrap() && pixmap().isNull() && !text().contains(QLatin1Char('\n')) &&
           fontMetrics().size(accessKeyFlags(), text()).width() > room;
}

bool FittingLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isCutShort()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void FittingLabel::paintEvent(QPaintEvent* event) {
    if (!isCutShort()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = accessKeyFlags();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width(), flags);
    // Cut short, the text starts at the left whatever its alignment, so it reads on.
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    style()->drawItemText(&painter, room, int(Qt::AlignLeft | vertical) | flags, palette(),
                          isEnabled(), shown, foregroundRole());
}
