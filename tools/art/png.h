#pragma once

#include <QImage>
#include <QString>

namespace png {

// Writes an RGB888 or RGBA8888 image as a PNG file at zlib's best compression, with no
// row filter. Left to itself, the PNG library picks a filter row by row, often the one
// slowest to undo; these drawings of flat colour pack smaller unfiltered, and the game
// reads them back in about half the time.
bool write(const QImage& image, const QString& path);

}  // namespace png
