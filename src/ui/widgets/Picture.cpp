#include "ui/widgets/Picture.h"

#include <QImageReader>
#include <QPainter>

Picture::Picture(QWidget* parent, const QString& objectName, QSize smallest, QSize natural)
    : QWidget(parent), m_smallest(smallest), m_natural(natural) {
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(smallest);
}

void Picture::setFile(const QString& path) {
    if (path == m_path) {
        return;
    }
    m_path = path;
    m_read = false;
    m_image = QImage();
    m_scaled = QPixmap();
    update();
}

QRect Picture::pictureRect() const {
    const QSize shape = m_image.isNull() ? m_natural : m_image.size();
    const QSize fitted = shape.scaled(size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(), fitted);
    rect.moveCenter(this->rect().center());
    return rect;
}

void Picture::paintEvent(QPaintEvent*) {
    if (!m_read) {
        m_read = true;
        QImageReader reader(m_path);
        m_image = reader.read();
    }
    if (m_image.isNull()) {
        return;
    }
    const QRect target = pictureRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = target.size() * ratio;
    if (m_scaled.size() != pixels) {
        m_scaled = QPixmap::fromImage(
            m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), m_scaled);
}
