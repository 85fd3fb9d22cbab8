// draw-art: draws every picture of the game into the given folder.
//
//   draw-art OUTDIR [NAME...]
//   draw-art --icons OUTDIR
//
// With names (e.g. "title.png lad03.png"), draws only those. With --icons,
// writes the desktop icon set instead: 16x16.png ... 256x256.png and
// scalable.svg, for the hicolor theme.
#include "art.h"
#include "paint.h"
#include "png.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Only the top-left pixel decides: if it is even partly transparent the picture is written as
// RGBA8888, otherwise as RGB888 and alpha anywhere else is dropped. png::write takes just these
// two formats.
bool savePng(const QImage& img, const QString& path) {
    // Opaque pictures go out as RGB, the rest keep their alpha channel.
    const bool alpha = img.hasAlphaChannel() && img.pixelColor(0, 0).alpha() < 255;
    const QImage out = img.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return png::write(out, path);
}

// Succeeds only if the file opens, every byte goes out and the flush works; Truncate replaces an
// older file of the same name.
bool saveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Accepts a folder that already exists; otherwise makes it with any missing parents and reports on
// stderr when that fails.
bool makeDir(const QDir& dir) {
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "draw-art: cannot create %s\n", qPrintable(dir.path()));
        return false;
    }
    return true;
}

// Keeps going after a failed size so one bad file does not stop the rest; any failure makes the
// exit status 1.
int writeIconSet(const QDir& out) {
    int failures = 0;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("%1x%1.png").arg(size);
        if (!savePng(art::drawDesktopIcon(size), out.filePath(name))) {
            std::fprintf(stderr, "draw-art: failed to write %s\n", qPrintable(name));
            ++failures;
        }
    }
    if (!saveBytes(art::drawIconSvg(), out.filePath(QStringLiteral("scalable.svg")))) {
        std::fprintf(stderr, "draw-art: failed to write scalable.svg\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // No window system needed: everything is drawn into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // --icons counts only as the first argument, and exactly one folder must follow it: "draw-art
    // --icons" alone or with two folders prints the usage and exits with 2.
    const bool icons = argc >= 2 && qstrcmp(argv[1], "--icons") == 0;
    if (argc < 2 || (icons && argc != 3)) {
        std::fprintf(stderr,
                     "usage: draw-art OUTDIR [NAME...]\n"
                     "       draw-art --icons OUTDIR\n");
        return 2;
    }
    // The pictures' text asks for the DejaVu Sans family, so this font is loaded up front and
    // drawing stops with status 1 if it cannot be.
    const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (QFontDatabase::addApplicationFont(fontFile) < 0) {
        std::fprintf(stderr, "draw-art: cannot load %s (install fonts-dejavu-core)\n",
                     qPrintable(fontFile));
        return 1;
    }
    if (icons) {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        return makeDir(out) ? writeIconSet(out) : 1;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!makeDir(out)) {
        return 1;
    }

    using Job = std::function<bool(const QString&)>;
    // Each job maps a file name to a function that draws that picture and writes it to the given
    // path. std::map keeps the names sorted, so files are written in alphabetical order.
    std::map<QString, Job> jobs;
    auto png = [&](const QString& name, std::function<QImage()> draw) {
        jobs[name] = [draw](const QString& path) { return savePng(draw(), path); };
    };
    // Two digits, zero-padded: 1 becomes "01", so the first lad is lad01.png.
    auto nn = [](int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); };

    png("title.png", art::drawTitle);
    png("menu.png", art::drawMenu);
    png("pitch.png", art::drawPitch);
    // The portraits are drawn as a set, once.
    static std::vector<QImage> squad, trialists;
    // The static vectors are filled by whichever lad job runs first and reused by the other
    // eleven; entry i is read for the file numbered i + 1, so the portrait functions must return
    // at least twelve and eleven pictures.
    for (int i = 0; i < 12; ++i) {
        png("lad" + nn(i + 1) + ".png", [i] {
            if (squad.empty()) {
                squad = art::drawSquadPortraits();
            }
            return squad[size_t(i)];
        });
    }
    for (int i = 0; i < 11; ++i) {
        png("trialist" + nn(i + 1) + ".png", [i] {
            if (trialists.empty()) {
                trialists = art::drawTrialistPortraits();
            }
            return trialists[size_t(i)];
        });
    }
    // The scout goes out through saveGif rather than savePng, so this entry is set directly
    // instead of through png().
    jobs["ruzar.gif"] = [](const QString& path) { return art::saveGif(art::drawScout(), path); };
    for (int s = 1; s <= 5; ++s) {
        png(QStringLiteral("prospects%1.png").arg(s), [s] { return art::drawProspects(s); });
    }
    png("info.png", art::drawInfo);
    png("injury.png", art::drawInjury);
    png("sign.png", art::drawSign);
    png("release.png", art::drawRelease);
    png("homestrip.png", [] { return art::drawStrip(true); });
    png("awaystrip.png", [] { return art::drawStrip(false); });
    png("clubown.png", art::drawClubOwn);
    png("clubinfo.png", art::drawClubInfo);
    png("icon.png", [] { return art::drawIcon(256); });

    // Names after OUTDIR; an empty list runs every job.
    QStringList wanted;
    for (int i = 2; i < argc; ++i) {
        wanted << QString::fromLocal8Bit(argv[i]);
    }
    int failures = 0;
    // A name given twice still runs its job once, since each job is checked against the list
    // rather than the list walked.
    for (const auto& [name, job] : jobs) {
        if (!wanted.isEmpty() && !wanted.contains(name)) {
            continue;
        }
        if (!job(out.filePath(name))) {
            std::fprintf(stderr, "draw-art: failed to write %s\n", qPrintable(name));
            ++failures;
        }
    }
    // Unknown names count as failures only after drawing, so the known pictures are still written
    // while the exit status becomes 1; an unknown name given twice is reported twice.
    for (const QString& w : wanted) {
        if (!jobs.count(w)) {
            std::fprintf(stderr, "draw-art: no picture called %s\n", qPrintable(w));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
