#include "ui/Pictures.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>

#include "core/game/PictureFiles.h"

namespace ui {

namespace {

QPixmap placeholder(QSize logicalSize, qreal dpr) {
    QPixmap pixmap(logicalSize * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, logicalSize.width() - 2, logicalSize.height() - 2);
    painter.setPen(QPen(QColor(170, 170, 170), 1.5, Qt::DashLine));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRoundedRect(box, 4, 4);
    return pixmap;
}

// Left to find a file's format itself, a reader first loads every picture plug-in there
// is, to ask each one, even for a format it reads without any; told the format by the
// file's ending, it asks no plug-in but that format's own.
void takeFormatFromEnding(QImageReader& reader, const QString& path) {
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// A file whose contents are not what its ending says is still read, the usual way.
bool worthAskingEveryFormat(const QImageReader& reader) {
    return reader.error() != QImageReader::FileNotFoundError;
}

}  // namespace

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    takeFormatFromEnding(reader, path);
    QImage image = reader.read();
    if (image.isNull() && worthAskingEveryFormat(reader)) {
        image = QImageReader(path).read();
    }
    return image;
}

QSize pictureSize(const QString& path) {
    QImageReader reader(path);
    takeFormatFromEnding(reader, path);
    QSize size = reader.size();
    if (!size.isValid() && worthAskingEveryFormat(reader)) {
        size = QImageReader(path).size();
    }
    return size;
}

QImage scaledPicture(const QImage& image, QSize pixels) {
    if (image.isNull() || pixels.isEmpty()) {
        return {};
    }
    if (pixels.width() * 2 < image.width() || pixels.height() * 2 < image.height()) {
        // Much smaller: every pixel is averaged in, so that fine lines do not break up.
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Down to half the size, drawing with bilinear filtering looks the same as averaging
    // at a third of the work (a title picture's worth is a few milliseconds at start-up).
    QImage scaled(pixels, image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(scaled.rect(), image);
    return scaled;
}

QIcon windowIcon(const QString& dataPath) {
    // One drawing, 256 pixels across: as big as a desktop shows a window's icon. (The
    // window system is handed every size the icon has, and keeps them all, as does the
    // game: the double-size drawing would cost a megabyte for nothing.)
    return QIcon(QPixmap::fromImage(
        readPicture(QDir(dataPath).filePath(QString::fromLatin1(pictures::Icon)))));
}

QString picturePath(const QString& dataPath, std::string_view fileName) {
    if (fileName.empty() || !pictures::isFileName(fileName)) {
        return {};
    }
    return QDir(dataPath).filePath(
        QString::fromLatin1(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

QPixmap picture(const QString& dataPath, std::string_view fileName, QSize logicalSize,
                qreal devicePixelRatio) {
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QString path = picturePath(dataPath, fileName);
    if (path.isEmpty()) {
        return placeholder(logicalSize, dpr);
    }
    const QString key = QStringLiteral("%1|%2x%3|%4")
                            .arg(path)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    const QImage image = readPicture(path);
    if (image.isNull()) {
        return placeholder(logicalSize, dpr);
    }
    pixmap = QPixmap::fromImage(
        scaledPicture(image, image.size().scaled(logicalSize * dpr, Qt::KeepAspectRatio)));
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void showPicture(QLabel* label, const QString& dataPath, std::string_view fileName,
                 QSize logicalSize) {
    label->setPixmap(picture(dataPath, fileName, logicalSize, label->devicePixelRatioF()));
    label->setMinimumSize(logicalSize);
    label->setAlignment(Qt::AlignCenter);
}

void showPicture(QAbstractButton* button, const QString& dataPath, std::string_view fileName,
                 QSize logicalSize) {
    button->setIcon(QIcon(picture(dataPath, fileName, logicalSize, button->devicePixelRatioF())));
    button->setIconSize(logicalSize);
}

}  // namespace ui
