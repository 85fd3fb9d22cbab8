// Vector output for the same QPainter drawings that make the PNGs.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

namespace art {

// Paints into an SVG document of `size` units (its viewBox) and returns its
// bytes. Qt's SVG writer drops clipping, so every clipped shape is cut to its
// clip here first; the result looks like the raster drawing. Pixmaps are
// passed through unclipped (the vector pictures have none).
QByteArray paintSvg(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

}  // namespace art
