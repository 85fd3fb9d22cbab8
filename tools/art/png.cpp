/*
 * Writes a QImage to a PNG file through libpng, one row at a time from the image's scan lines.
 * Only RGB888 and RGBA8888 are accepted, as their rows already hold bytes in the order PNG's RGB
 * and RGBA colour types expect.
 */
#include "png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace png {

bool write(const QImage& image, const QString& path) {
    const bool alpha = image.format() == QImage::Format_RGBA8888;
    if (!alpha && image.format() != QImage::Format_RGB888) {
        return false;
    }
    // The unique_ptr closes the file on every return path, including after a libpng error.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        std::fopen(path.toLocal8Bit().constData(), "wb"), &std::fclose);
    if (!file) {
        return false;
    }
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (!info) {
        png_destroy_write_struct(&writer, nullptr);
        return false;
    }
    // libpng jumps back here on any write error; both structs are freed and false is returned.
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_init_io(writer, file.get());
    png_set_compression_level(writer, 9);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(writer, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(writer, info);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(writer, image.constScanLine(y));
    }
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);
    // Fails if the last buffered bytes cannot be flushed; the file is closed afterwards.
    return std::fflush(file.get()) == 0;
}

}  // namespace png
