// A small GIF89a writer: Qt reads GIF but does not write it. The picture is
// cut down to 256 colours by median cut (deterministic: colours are handled in
// sorted order) and packed with LZW. No transparency, no animation.
#include "paint.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace art {

namespace {

// Counts each distinct colour of the image and reduces the set to at most 256 palette entries. It
// does this by repeatedly splitting the most important box of colours at its weighted median, then
// maps every pixel to its nearest entry. The result is written as one GIF image whose LZW codes
// are packed least significant bit first into 255-byte sub-blocks. Entry carries a colour and its
// pixel count through the histogram, the boxes and the mapping. Box's measured span and weight
// stay current only if measure is called after each change to its colours. Output repeats exactly
// from run to run because the histogram is a sorted std::map and the sorts are stable.
struct Entry {
    QRgb rgb;
    int count;
};

// Channel 0 is red, 1 is green and anything else is blue, the order that measure and the sort keys
// rely on.
int channel(QRgb c, int ch) {
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// A group of distinct colours; span, spanChannel and weight describe them only as of the last
// measure call, so measure must follow every change to colours.
struct Box {
    std::vector<Entry> colours;
    int spanChannel = 0;
    int span = 0;
    long long weight = 0;

    void measure() {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        weight = 0;
        for (const Entry& e : colours) {
            for (int ch = 0; ch < 3; ++ch) {
                lo[ch] = std::min(lo[ch], channel(e.rgb, ch));
                hi[ch] = std::max(hi[ch], channel(e.rgb, ch));
            }
            weight += e.count;
        }
        // Starting at -1 lets a box whose colours all match still report span 0. Strict comparison
        // keeps the earliest channel on ties, so red beats green beats blue.
        span = -1;
        for (int ch = 0; ch < 3; ++ch) {
            if (hi[ch] - lo[ch] > span) {
                span = hi[ch] - lo[ch];
                spanChannel = ch;
            }
        }
    }
};

std::vector<QRgb> medianCut(const std::vector<Entry>& colours, size_t maxColours) {
    std::vector<Box> boxes(1);
    boxes[0].colours = colours;
    boxes[0].measure();
    // Boxes never exceed maxColours, but the loop can stop earlier: an image of 10 distinct
    // colours ends with 10 single-colour boxes.
    while (boxes.size() < maxColours) {
        // Split the box that matters most: wide and heavily used.
        int best = -1;
        // A zero starting score and a strict comparison pass over boxes of span 0, and ties go to
        // the earlier box.
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2) {
                continue;
            }
            // The square root tempers the pixel count, so a box's width weighs more than it would
            // against plain weight.
            double score = double(boxes[i].span) * std::sqrt(double(boxes[i].weight));
            if (score > bestScore) {
                bestScore = score;
                best = int(i);
            }
        }
        if (best < 0) {
            break;
        }
        Box& b = boxes[size_t(best)];
        const int ch = b.spanChannel;
        // The stable sort keeps the previous order among equal channel values, so splits come out
        // the same on every run.
        std::stable_sort(b.colours.begin(), b.colours.end(), [ch](const Entry& x, const Entry& y) {
            return channel(x.rgb, ch) < channel(y.rgb, ch);
        });
        long long half = b.weight / 2, acc = 0;
        // The cut falls after the first colour whose running count reaches half the weight, and
        // the loop bound keeps at least one colour on each side. For example, counts 1, 1, 10
        // (weight 12, half 6) give cut 2, splitting {1, 1} from {10}.
        size_t cut = 1;
        for (size_t i = 0; i + 1 < b.colours.size(); ++i) {
            acc += b.colours[i].count;
            cut = i + 1;
            if (acc >= half) {
                break;
            }
        }
        // b is re-measured before push_back, because growing boxes may move it and leave the
        // reference dangling.
        Box other;
        other.colours.assign(b.colours.begin() + long(cut), b.colours.end());
        b.colours.resize(cut);
        b.measure();
        other.measure();
        boxes.push_back(std::move(other));
    }
    std::vector<QRgb> palette;
    for (const Box& b : boxes) {
        long long r = 0, g = 0, bl = 0, n = 0;
        for (const Entry& e : b.colours) {
            r += (long long)qRed(e.rgb) * e.count;
            g += (long long)qGreen(e.rgb) * e.count;
            bl += (long long)qBlue(e.rgb) * e.count;
            n += e.count;
        }
        // Each entry is the count-weighted mean of its box, rounded to nearest by adding half of n
        // before dividing.
        palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n)));
    }
    return palette;
}

// Packs variable-width codes least significant bit first, the order GIF's LZW stream uses. Widths
// of up to 12 bits keep the accumulator within 19 bits.
class BitWriter {
  public:
    void put(int code, int width) {
        acc_ |= uint32_t(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes.push_back(uint8_t(acc_ & 0xff));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits; call it once, at the end of the stream.
    void flush() {
        if (bits_ > 0) {
            bytes.push_back(uint8_t(acc_ & 0xff));
        }
        acc_ = 0;
        bits_ = 0;
    }
    std::vector<uint8_t> bytes;

  private:
    uint32_t acc_ = 0;
    int bits_ = 0;
};

// Codes 0 to 255 stand for palette indices, 256 clears and 257 ends, so new strings start at 258
// with 9-bit codes. dict maps a prefix code plus the following index to the code of that longer
// string, or -1 when the string is unseen.
std::vector<uint8_t> lzw(const std::vector<uint8_t>& indices) {
    const int minCode = 8, clear = 256, end = 257;
    std::vector<int> dict(4096 * 256, -1);  // (prefix code, next index) -> code
    BitWriter out;
    int width = minCode + 1;
    int next = end + 1;
    out.put(clear, width);
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const int k = indices[i];
        int& slot = dict[size_t(prefix) * 256 + size_t(k)];
        // The string is already known, so it is extended and reading goes on without any output.
        if (slot >= 0) {
            prefix = slot;
            continue;
        }
        out.put(prefix, width);
        const int assigned = next++;
        slot = assigned;
        // Once the code just assigned reaches 1 << width, later codes get one more bit. Assigning
        // 512, for example, moves output from 9 to 10 bits; width stops at 12.
        if (assigned >= (1 << width) && width < 12) {
            ++width;
        }
        // After code 4095 the table is full, so a clear code is sent at the current width and
        // encoding restarts with an empty table and 9-bit codes.
        if (next == 4096) {
            out.put(clear, width);
            std::fill(dict.begin(), dict.end(), -1);
            width = minCode + 1;
            next = end + 1;
        }
        prefix = k;
    }
    // The pending string and then the end code are written at the same width.
    out.put(prefix, width);
    out.put(end, width);
    out.flush();
    return out.bytes;
}

// GIF stores its 16-bit fields low byte first.
void put16(QByteArray& b, int v) {
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

}  // namespace

// Returns false when the file cannot be opened or when fewer bytes are written than the GIF holds.
bool saveGif(const QImage& image, const QString& path) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();

    std::map<QRgb, int> histogram;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Forcing alpha to 0xff makes keys match whatever the alpha byte holds, and the map
            // keeps colours sorted by value for the median cut.
            ++histogram[row[x] | 0xff000000u];
        }
    }
    std::vector<Entry> colours;
    for (const auto& [rgb, n] : histogram) {
        colours.push_back({rgb, n});
    }
    std::vector<QRgb> palette = medianCut(colours, 256);

    std::map<QRgb, uint8_t> nearest;
    for (const Entry& e : colours) {
        int best = 0;
        long long bestD = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            long long dr = qRed(e.rgb) - qRed(palette[i]), dg = qGreen(e.rgb) - qGreen(palette[i]),
                      db = qBlue(e.rgb) - qBlue(palette[i]);
            // Squared distance weighted 3, 4 and 2 for red, green and blue, with ties kept at the
            // lower index. A colour may map to a neighbouring box's mean rather than its own.
            long long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = int(i);
            }
        }
        nearest[e.rgb] = uint8_t(best);
    }
    std::vector<uint8_t> indices(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            indices[size_t(y) * size_t(w) + size_t(x)] = nearest[row[x] | 0xff000000u];
        }
    }
    // Pads with black up to the 256 entries that the 0xF7 flags declare.
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray gif("GIF89a");
    put16(gif, w);
    put16(gif, h);
    gif.append(char(0xF7));  // global colour table of 256 entries, 8 bits per primary
    gif.append(char(0));     // background colour index
    gif.append(char(0));     // square pixels
    for (QRgb c : palette) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    gif.append(char(0x2C));  // image descriptor
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, w);
    put16(gif, h);
    gif.append(char(0));  // no local colour table, not interlaced
    gif.append(char(8));  // LZW minimum code size
    const std::vector<uint8_t> data = lzw(indices);
    // Image data goes in sub-blocks of at most 255 bytes, each preceded by its length.
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = std::min<size_t>(255, data.size() - i);
        gif.append(char(n));
        gif.append(reinterpret_cast<const char*>(data.data() + i), qsizetype(n));
    }
    gif.append(char(0));     // end of image data
    gif.append(char(0x3B));  // trailer

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return f.write(gif) == gif.size();
}

}  // namespace art
