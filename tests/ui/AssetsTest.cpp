// Every picture and sound the game names is in the data folder and can be read.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include "core/game/Audio.h"
#include "core/game/PictureFiles.h"
#include "support/Fixtures.h"

namespace {

// Joins the name onto the source data directory and converts through std::string, so every test
// here reads the files as they lie in the source tree.
QString dataFile(std::string_view name) {
    return QString::fromStdString((sourceDataDirectory() / std::string(name)).string());
}

// Each picture is read as what its name's ending says, so reading it asks no picture
// plug-in but its own format's.
void expectPictureLoads(std::string_view name) {
    const QString path = dataFile(name);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // With detection off, a file whose bytes do not match its ending fails to read instead of
    // being read as some other format.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << std::string(name) << ": " << reader.errorString().toStdString();
}

TEST(Assets, EveryPictureOfTheScreensLoads) {
    for (const char* name : pictures::All) {
        expectPictureLoads(name);
    }
}

TEST(Assets, EveryPictureTheSquadDataNamesLoads) {
    TestGame t;
    t.startNewGame();
    const GameState& s = t.state();
    // Squad and trialist records are indexed from 1, so each loop runs up to and including its
    // count.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        expectPictureLoads(s.squad[slot].picture);
        expectPictureLoads(s.squad[slot].prospectsPicture);
    }
    for (int t = 1; t <= kTrialistCount; ++t) {
        expectPictureLoads(s.trialists[t].picture);
        expectPictureLoads(s.trialists[t].prospectsPicture);
    }
}

TEST(Assets, EverySoundIsShortSixteenBitPcm) {
    for (int i = 0; i < kCueCount; ++i) {
        const std::string_view name = cueFileName(static_cast<Cue>(i));
        QFile file(dataFile(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << std::string(name);
        const QByteArray wav = file.readAll();
        // 44 bytes is the plain WAV header whose fixed offsets are read below; a shorter file
        // would send those reads past the data, so the test stops here.
        ASSERT_GE(wav.size(), 44) << std::string(name);
        EXPECT_EQ(wav.mid(0, 4), "RIFF");
        EXPECT_EQ(wav.mid(8, 4), "WAVE");
        const auto* bytes = reinterpret_cast<const uchar*>(wav.constData());
        // Format tag, channel count, sample rate and bits per sample are read little-endian at
        // offsets 20, 22, 24 and 34.
        const int format = qFromLittleEndian<quint16>(bytes + 20);
        const int channels = qFromLittleEndian<quint16>(bytes + 22);
        const int rate = static_cast<int>(qFromLittleEndian<quint32>(bytes + 24));
        const int bits = qFromLittleEndian<quint16>(bytes + 34);
        EXPECT_EQ(format, 1) << std::string(name);  // PCM
        EXPECT_EQ(bits, 16) << std::string(name);
        // Everything after the 44-byte header counts as sound, divided by bytes per second: at
        // 44100 Hz, mono, 16 bits that is 88200 per second, so 22050 bytes of sound give 0.25
        // seconds.
        const double seconds = double(wav.size() - 44) / (rate * channels * bits / 8);
        EXPECT_GT(seconds, 0.05) << std::string(name);
        EXPECT_LT(seconds, 1.5) << std::string(name);
    }
}

}  // namespace
