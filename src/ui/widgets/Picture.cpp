#include "ui/widgets/Picture.h"

#include <QEvent>
#include <QPainter>

#include "ui/Pictures.h"

Picture::Picture(QWidget* parent, const QString& objectName, QSize smallest, QSize natural)
    : QWidget(parent), m_smallest(smallest), m_natural(natural) {
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(smallest);
    // While the window is being dragged bigger or smaller, the picture is stretched;
    // once it has settled it is read again, sharp, at its new size.
    m_sharpen.setSingleShot(true);
    m_sharpen.setInterval(150);
    connect(&m_sharpen, &QTimer::timeout, this, [this] {
        m_scaled = QPixmap();
        update();
    });
}

void Picture::setFile(const QString& path) {
    if (path == m_path) {
        return;
    }
    m_path = path;
    m_reading = {};
    m_shape = QSize();
    m_scaled = QPixmap();
    update();
}

void Picture::readAhead() {
    if (m_scaled.isNull() && !m_reading.valid()) {
        m_reading = std::async(std::launch::async, [path = m_path] {
            return Reading{ui::readPicture(path), {}};
        });
    }
}

void Picture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first frame's picture is scaled on the other core while the window is laid
    // out, rather than on this one while it is drawn.
    if (m_scaled.isNull() && m_reading.valid()) {
        m_reading = std::async(std::launch::async,
                               [reading = std::move(m_reading), pixels = pixelsShown()]() mutable {
                                   Reading read = reading.get();
                                   read.scaled = ui::scaledPicture(read.full, pixels);
                                   return read;
                               });
    }
}

void Picture::letGoOnceDrawn() {
    m_letGoOnceDrawn = true;
}

void Picture::setOpaque() {
    m_opaque = true;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Picture::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (m_opaque && (event->type() == QEvent::Polish || event->type() == QEvent::Show)) {
        setAttribute(Qt::WA_OpaquePaintEvent);  // polishing takes the mark off
    }
    return handled;
}

QRect Picture::pictureRect() const {
    const QSize shape = m_shape.isValid() ? m_shape : m_natural;
    const QSize fitted = shape.scaled(size(), Qt::KeepAspectRatio);
    QRect rect(QPoint(), fitted);
    rect.moveCenter(this->rect().center());
    return rect;
}

QSize Picture::pixelsShown() {
    if (!m_shape.isValid() && !m_path.isEmpty()) {
        m_shape = ui::pictureSize(m_path);  // from the file's header alone
    }
    return pictureRect().size() * devicePixelRatioF();
}

void Picture::scaleFromFile(QSize pixels) {
    const Reading read = m_reading.valid() ? m_reading.get() : Reading{ui::readPicture(m_path), {}};
    if (read.scaled.size() == pixels && !read.scaled.isNull()) {
        m_scaled = QPixmap::fromImage(read.scaled);
        return;
    }
    m_scaled =
        read.full.isNull() ? QPixmap() : QPixmap::fromImage(ui::scaledPicture(read.full, pixels));
}

void Picture::paintEvent(QPaintEvent*) {
    const QSize pixels = pixelsShown();
    const QRect target = pictureRect();
    if (m_scaled.isNull()) {
        scaleFromFile(pixels);
    } else if (m_scaled.size() != pixels) {
        m_sharpen.start();  // stretched until the size settles
    }

    QPainter painter(this);
    if (m_opaque) {
        const QRegion around = QRegion(rect()).subtracted(m_scaled.isNull() ? QRect() : target);
        for (const QRect& part : around) {
            painter.fillRect(part, palette().color(QPalette::Window));
        }
    }
    if (m_scaled.isNull()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_scaled);
    if (m_letGoOnceDrawn) {
        m_scaled = QPixmap();
    }
}

void Picture::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Read again when the page comes back: a page out of sight keeps no pictures.
    m_scaled = QPixmap();
    m_sharpen.stop();
}
