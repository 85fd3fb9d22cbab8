#pragma once

#include <QImage>
#include <QString>

namespace png {

// Writes an RGB888 or RGBA8888 image as a PNG file at zlib's best compression, every
// row with the "sub" filter. Left to itself, the PNG library picks a filter row by row
// and often the one slowest to undo; with "sub" alone these drawings come out about as
// small and the game reads them back in well under two thirds of the time.
bool write(const QImage& image, const QString& path);

}  // namespace png
