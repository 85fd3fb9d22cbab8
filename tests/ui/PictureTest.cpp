// A picture read ahead on another core is drawn exactly as one read when first drawn,
// whatever sizes the window goes through before its first frame.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/game/PictureFiles.h"
#include "support/Fixtures.h"
#include "ui/Pictures.h"
#include "ui/widgets/Picture.h"

namespace {

QImage drawnAt(bool readAhead, const std::vector<QSize>& sizes) {
    QWidget window;
    auto* picture = new Picture(&window, QStringLiteral("picture"), QSize(48, 27), QSize(80, 45));
    picture->setFile(QString::fromStdString((sourceDataDirectory() / pictures::Title).string()));
    if (readAhead) {
        picture->readAhead();
    }
    for (const QSize& size : sizes) {
        picture->resize(size);  // each before anything is drawn
    }
    return picture->grab().toImage();
}

}  // namespace

TEST(Picture, ReadAheadDrawsTheSameAsReadingWhenDrawn) {
    const std::vector<std::vector<QSize>> cases = {
        {{640, 360}},
        {{300, 300}},                          // not the picture's shape: it is centred
        {{200, 120}, {700, 400}},              // laid out twice before the first frame
        {{700, 400}, {700, 400}, {500, 281}},  // and back again
    };
    for (const auto& sizes : cases) {
        const QImage ahead = drawnAt(true, sizes);
        EXPECT_FALSE(ahead.isNull());
        EXPECT_EQ(ahead, drawnAt(false, sizes))
            << "last size " << sizes.back().width() << "x" << sizes.back().height();
    }
}

TEST(Pictures, AFileWhoseEndingMisleadsIsStillRead) {
    const QString title =
        QString::fromStdString((sourceDataDirectory() / pictures::Title).string());
    const QImage expected = ui::readPicture(title);
    ASSERT_FALSE(expected.isNull());
    QTemporaryDir dir;
    const QString misnamed = dir.filePath(QStringLiteral("title.gif"));
    ASSERT_TRUE(QFile::copy(title, misnamed));
    EXPECT_EQ(ui::readPicture(misnamed), expected);
    EXPECT_EQ(ui::pictureSize(misnamed), expected.size());
    EXPECT_TRUE(ui::readPicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

TEST(Pictures, ScaledToEverySizeKeepingWhatIsSeeThrough) {
    // A picture with see-through corners, scaled up, a little down and far down.
    const QImage badge = ui::readPicture(
        QString::fromStdString((sourceDataDirectory() / pictures::Profile).string()));
    ASSERT_FALSE(badge.isNull());
    ASSERT_EQ(qAlpha(badge.pixel(0, 0)), 0);
    for (const double factor : {1.0, 1.5, 0.8, 0.3}) {
        const QSize pixels = (QSizeF(badge.size()) * factor).toSize();
        const QImage scaled = ui::scaledPicture(badge, pixels);
        EXPECT_EQ(scaled.size(), pixels) << factor;
        EXPECT_EQ(qAlpha(scaled.pixel(0, 0)), 0) << factor;
        const QPoint middle(pixels.width() / 2, pixels.height() / 2);
        EXPECT_EQ(qAlpha(scaled.pixel(middle)), 255) << factor;
    }
    EXPECT_TRUE(ui::scaledPicture(QImage(), QSize(10, 10)).isNull());
}

TEST(Picture, ALetGoPictureIsDrawnTheSameAgain) {
    QWidget window;
    auto* picture = new Picture(&window, QStringLiteral("picture"), QSize(48, 27), QSize(80, 45));
    picture->setFile(QString::fromStdString((sourceDataDirectory() / pictures::Title).string()));
    picture->letGoOnceDrawn();
    picture->resize(640, 360);
    const QImage first = picture->grab().toImage();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(picture->grab().toImage(), first);  // read again for a second drawing
}
