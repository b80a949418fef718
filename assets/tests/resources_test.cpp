#include "assets/resources.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

// Every picture the pages and windows ask for, at the size they are laid out for.
const Picture kPictures[] = {
    {"ModeBar", 632, 36},       {"Button0P", 37, 36},        {"Button1P", 34, 36},
    {"Button2P", 50, 36},       {"Button3P", 48, 36},        {"Button4P", 37, 36},
    {"Button5P", 40, 36},       {"Button6P", 35, 36},        {"Button7P", 35, 36},
    {"OptionsTile", 65, 48},    {"AppIcon", 64, 64},         {"Title", 397, 275},
    {"HelpButton", 40, 34},     {"BackReady", 540, 340},     {"BackKeyboard", 540, 340},
    {"BackSentence", 540, 340}, {"BackParagraph", 540, 340}, {"BackGame", 540, 340},
    {"BackAddSel", 540, 340},   {"BattleArea", 441, 278},    {"qsTT_1", 128, 310},
    {"qsTT_2", 128, 310},       {"qsTT_3", 128, 310},        {"qsTT_4", 128, 310},
};

// A picture as it shows on white: transparent parts (the icon, the help badge) white.
QImage opaque(const QPixmap& pixmap) {
    QImage out(pixmap.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QImage pixels = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1.0); // pixel for pixel
    QPainter p(&out);
    p.drawImage(0, 0, pixels);
    return out;
}

QImage picture(const char* name) {
    return qs::loadBitmap(QString::fromLatin1(name), 1)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Largest difference of one colour channel between two pixels.
int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Mean over the pixels of the largest channel difference; a and b of one size.
double meanDistance(const QImage& a, const QImage& b) {
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += channelDistance(a.pixel(x, y), b.pixel(x, y));
    return double(total) / (a.width() * a.height());
}

// Mean square of the difference between neighbouring pixels: high where edges are crisp,
// low where they are smeared over several pixels.
double edgeDetail(const QImage& image) {
    qint64 total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const int d = channelDistance(image.pixel(x, y), image.pixel(x - 1, y));
            total += d * d;
        }
    }
    return double(total) / (image.width() * image.height());
}

// Drawn for a device pixel ratio, every picture has that many times its pixels, keeps
// its logical size, and halved (or thirded) again looks like the ratio-1 picture.
TEST(Resources, EveryPictureIsDrawnAtTheDevicePixelRatioWithTheSameLook) {
    for (const Picture& p : kPictures) {
        const QImage normal = opaque(qs::loadBitmap(QString::fromLatin1(p.name), 1));
        // Between copies the pixels cannot fall on the picture's edges as exactly.
        for (const auto& [ratio, tolerance] : {std::pair{2.0, 6.0}, {3.0, 6.0}, {1.5, 10.0}}) {
            SCOPED_TRACE(testing::Message() << p.name << " at " << ratio);
            const QPixmap dense = qs::loadBitmap(QString::fromLatin1(p.name), ratio);
            ASSERT_FALSE(dense.isNull());
            EXPECT_EQ(dense.size(), QSizeF(p.width * ratio, p.height * ratio).toSize());
            EXPECT_EQ(dense.devicePixelRatio(), ratio);
            EXPECT_EQ(dense.deviceIndependentSize().toSize(), QSize(p.width, p.height));
            const QImage back = opaque(dense).scaled(normal.size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
            EXPECT_LT(meanDistance(normal, back), tolerance);
        }
    }
}

// The copies are drawn for their size, not enlarged: the 2x copy holds clearly more edge
// detail than the ratio-1 picture enlarged to its size.
TEST(Resources, TheTwiceSizedCopiesAreSharperThanAnEnlargedPicture) {
    for (const char* name :
         {"ModeBar", "Button3P", "Title", "BackAddSel", "qsTT_2", "HelpButton"}) {
        SCOPED_TRACE(name);
        const QImage sharp = opaque(qs::loadBitmap(QString::fromLatin1(name), 2));
        const QImage enlarged =
            opaque(qs::loadBitmap(QString::fromLatin1(name), 1))
                .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(edgeDetail(sharp), 1.5 * edgeDetail(enlarged));
    }
}

TEST(Resources, ThePictureForTheScreenIsTheCopyOfItsRatio) {
    // Without a ratio: the application's (1 on the test platform).
    EXPECT_EQ(qs::loadBitmap(QStringLiteral("ModeBar")).devicePixelRatio(),
              qApp->devicePixelRatio());
    // Above 3 the 3x copy is enlarged; the size still follows the ratio.
    EXPECT_EQ(qs::loadBitmap(QStringLiteral("OptionsTile"), 4).size(), QSize(260, 192));
    // An icon holds every copy.
    const QIcon icon = qs::loadIcon(QStringLiteral("HelpButton"));
    EXPECT_EQ(icon.pixmap(QSize(40, 34), 2.0).size(), QSize(80, 68));
    EXPECT_TRUE(qs::loadIcon(QStringLiteral("NoSuchPicture")).isNull());
}

TEST(Resources, ThePaintedRatioIsThatOfWhatIsPaintedOn) {
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        QImage image(QSize(10, 10) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        QPainter p(&image);
        EXPECT_EQ(qs::paintedRatio(p, 7.0), ratio);
    }
    QPainter idle;
    EXPECT_EQ(qs::paintedRatio(idle, 7.0), 7.0);
}

TEST(Resources, BitmapsAreFoundWithoutRegardToCase) {
    const QPixmap icon = qs::loadBitmap(QStringLiteral("APPICON"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(qs::bitmapPath(QStringLiteral("appicon")), qs::bitmapPath(QStringLiteral("AppIcon")));
    EXPECT_EQ(qs::bitmapPath(QStringLiteral("BUTTON3P")),
              qs::bitmapPath(QStringLiteral("button3p")));
    EXPECT_TRUE(qs::loadBitmap(QStringLiteral("NoSuchPicture")).isNull());
}

TEST(Resources, EveryPictureExistsAtItsLaidOutSize) {
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QPixmap pix = qs::loadBitmap(QString::fromLatin1(p.name));
        ASSERT_FALSE(pix.isNull());
        EXPECT_EQ(pix.width(), p.width);
        EXPECT_EQ(pix.height(), p.height);
    }
}

// The window widens the bar by repeating its right-most 97 columns, so the last column
// must run on into the first column of that strip without a visible edge.
TEST(Resources, ModeBarStripRepeatsWithoutSeam) {
    const QImage bar = picture("ModeBar");
    ASSERT_EQ(bar.width(), 632);
    for (int y = 0; y < bar.height(); ++y)
        EXPECT_LE(channelDistance(bar.pixel(631, y), bar.pixel(535, y)), 2) << "row " << y;
}

// A pressed picture is drawn at its button's top-left over the bar: its outer columns
// must match the bar there, or the pressed button would show a hard frame.
TEST(Resources, PressedPicturesBlendIntoTheModeBar) {
    struct Place {
        int left, top;
    };
    const Place places[8] = {{20, 1},  {71, 0},  {113, 0}, {167, 0},
                             {221, 0}, {272, 0}, {325, 0}, {377, 0}};
    const QImage bar = picture("ModeBar");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QImage pressed = picture(qPrintable(QStringLiteral("Button%1P").arg(i)));
        ASSERT_FALSE(pressed.isNull());
        const int lastColumn = pressed.width() - 1;
        for (int y = 0; y + places[i].top < bar.height(); ++y) {
            for (int x : {0, lastColumn}) {
                EXPECT_LE(channelDistance(pressed.pixel(x, y),
                                          bar.pixel(places[i].left + x, places[i].top + y)),
                          8)
                    << "column " << x << " row " << y;
            }
        }
        // And the pressed face differs clearly from the normal one in the middle.
        const QRgb mid = pressed.pixel(pressed.width() / 2, 6);
        const QRgb normal = bar.pixel(places[i].left + pressed.width() / 2, places[i].top + 6);
        EXPECT_GE(channelDistance(mid, normal), 24);
    }
}

// The options panel repeats its picture downwards: bottom row must meet the top row.
TEST(Resources, OptionsTileRepeatsWithoutSeam) {
    const QImage tile = picture("OptionsTile");
    for (int x = 0; x < tile.width(); ++x)
        EXPECT_LE(channelDistance(tile.pixel(x, 0), tile.pixel(x, tile.height() - 1)), 2);
}

// Pages are centred in a client area of RGB(254, 246, 228); their rim is that colour so
// a page in a larger window shows no frame.
TEST(Resources, PageBackgroundsMeetTheClientColourAtTheirRim) {
    const QRgb client = qRgb(254, 246, 228);
    for (const char* name :
         {"BackReady", "BackKeyboard", "BackSentence", "BackParagraph", "BackGame", "BackAddSel"}) {
        SCOPED_TRACE(name);
        const QImage page = picture(name);
        for (const QPoint& corner : {QPoint(0, 339), QPoint(539, 339), QPoint(270, 339)})
            EXPECT_LE(channelDistance(page.pixel(corner), client), 3);
    }
}

struct WaveInfo {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray data;
};

// Walks the RIFF chunks; nullopt when the bytes are not a complete RIFF WAVE image.
std::optional<WaveInfo> parseWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    if (u32(4) + 8 != quint32(bytes.size()))
        return std::nullopt;
    WaveInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(size) > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            info.format = u16(body);
            info.channels = u16(body + 2);
            info.rate = u32(body + 4);
            info.bits = u16(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            info.data = bytes.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || info.data.isEmpty())
        return std::nullopt;
    return info;
}

// The sounds copied beside the program in the build, as the program plays them.
const QString kSoundDir = QStringLiteral(QS_SOUND_DIR);

TEST(Resources, SoundsAreFoundWithoutRegardToCaseAndOnlyAmongTheSounds) {
    const QByteArray key = qs::loadSound(kSoundDir, QStringLiteral("sndKey"));
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(qs::loadSound(kSoundDir, QStringLiteral("SNDKEY")), key);
    EXPECT_EQ(qs::soundPath(kSoundDir, QStringLiteral("sndkey")),
              qs::soundPath(kSoundDir, QStringLiteral("SndKey")));
    EXPECT_TRUE(QFileInfo(qs::soundPath(kSoundDir, QStringLiteral("sndkey"))).isFile());
    // An unknown name, and a picture's name, give no sound; nor does a folder without them.
    for (const char* name : {"sndNoSuch", "AppIcon", "Button3P", ""}) {
        EXPECT_TRUE(qs::soundPath(kSoundDir, QString::fromLatin1(name)).isEmpty()) << name;
        EXPECT_TRUE(qs::loadSound(kSoundDir, QString::fromLatin1(name)).isEmpty()) << name;
    }
    EXPECT_TRUE(qs::soundPath(QStringLiteral(":/bitmaps"), QStringLiteral("AppIcon")).isEmpty());
    EXPECT_TRUE(qs::soundPath(QString(), QStringLiteral("sndKey")).isEmpty());
    EXPECT_TRUE(qs::bitmapPath(QStringLiteral("sndKey")).isEmpty());
}

// Beside the executable where it was built; else the installed data folder's.
TEST(Resources, TheSoundFolderIsBesideTheProgramWhereThereIsOne) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    for (const char* folder : {"build", "build/sounds", "bin", "share/quill-stroke/sounds"})
        ASSERT_TRUE(r.mkpath(QString::fromLatin1(folder)));
    const QString installed = r.filePath(QStringLiteral("share/quill-stroke"));
    EXPECT_EQ(qs::soundFolder(r.filePath(QStringLiteral("build")), installed),
              r.filePath(QStringLiteral("build/sounds")));
    EXPECT_EQ(qs::soundFolder(r.filePath(QStringLiteral("bin")), installed),
              r.filePath(QStringLiteral("share/quill-stroke/sounds")));
}

struct Sound {
    const char* name; // as the program passes it
    double seconds;
};

const Sound kSounds[] = {
    {"sndStart", 6.1},   {"sndEnd", 0.7},    {"sndKey", 0.08},
    {"sndWKey", 0.4},    {"sndStatus", 3.4}, {"sndGameAttack", 0.2},
    {"sndGameWiz", 0.3}, {"sndVaild", 0.6},  {"sndGameDie", 4.8},
};

TEST(Resources, EverySoundIsAMono16BitWaveOfItsLength) {
    for (const Sound& s : kSounds) {
        SCOPED_TRACE(s.name);
        const QByteArray bytes = qs::loadSound(kSoundDir, QString::fromLatin1(s.name));
        ASSERT_FALSE(bytes.isEmpty());
        const std::optional<WaveInfo> wave = parseWave(bytes);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, 1); // PCM
        EXPECT_EQ(wave->channels, 1);
        EXPECT_EQ(wave->bits, 16);
        EXPECT_TRUE(wave->rate == 22050 || wave->rate == 44100) << wave->rate;
        const double seconds = double(wave->data.size()) / (wave->rate * 2.0);
        EXPECT_NEAR(seconds, s.seconds, s.seconds * 0.1);
    }
}

// Normalised to about -3 dBFS, and silent at both ends so that starting or cutting one
// sound off with the next makes no click.
TEST(Resources, SoundsAreNormalisedAndStartAndEndInSilence) {
    for (const Sound& s : kSounds) {
        SCOPED_TRACE(s.name);
        const std::optional<WaveInfo> wave =
            parseWave(qs::loadSound(kSoundDir, QString::fromLatin1(s.name)));
        ASSERT_TRUE(wave.has_value());
        const auto* samples = reinterpret_cast<const qint16*>(wave->data.constData());
        const qsizetype n = wave->data.size() / 2;
        int peak = 0;
        for (qsizetype i = 0; i < n; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian(samples[i]))));
        const double peakDb = 20.0 * std::log10(peak / 32768.0);
        EXPECT_NEAR(peakDb, -3.0, 0.5);
        EXPECT_LE(std::abs(int(qFromLittleEndian(samples[0]))), 64);
        EXPECT_LE(std::abs(int(qFromLittleEndian(samples[n - 1]))), 64);
    }
}

} // namespace
