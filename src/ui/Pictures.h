#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string_view>

class QAbstractButton;
class QLabel;

namespace ui {

// The path of a picture file of the data directory; empty when the name is empty or
// not a plain file name (only files inside the data directory may be opened).
QString picturePath(const QString& dataPath, std::string_view fileName);

// A picture file read whole, or only its size from the header; null or invalid when it
// cannot be read.
QImage readPicture(const QString& path);
QSize pictureSize(const QString& path);

// The picture at the given size in pixels, smoothly scaled.
QImage scaledPicture(const QImage& image, QSize pixels);

// The game's icon for its window.
QIcon windowIcon(const QString& dataPath);

// The picture scaled to fit logicalSize, sharp at the given device pixel ratio; a neutral
// placeholder when the name is not plain or the file is missing or unreadable.
QPixmap picture(const QString& dataPath, std::string_view fileName, QSize logicalSize,
                qreal devicePixelRatio);

void showPicture(QLabel* label, const QString& dataPath, std::string_view fileName,
                 QSize logicalSize);
void showPicture(QAbstractButton* button, const QString& dataPath, std::string_view fileName,
                 QSize logicalSize);

}  // namespace ui
