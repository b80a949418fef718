// The sound player: effects made only when a sound is first played, one per sound,
// unknown sounds skipped without a trace, a new sound stopping the one before.
#include "shell/ui/sound_player.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qs {
namespace {

// A short silent RIFF WAVE file (16-bit mono, 8 kHz).
QByteArray silentWave(int samples) {
    QByteArray data(samples * 2, '\0');
    QByteArray w;
    auto u32 = [&w](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&w](quint16 v) {
        w.append(char(v & 0xFF));
        w.append(char(v >> 8));
    };
    w.append("RIFF");
    u32(36 + data.size());
    w.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w.append("data");
    u32(data.size());
    w.append(data);
    return w;
}

class SoundPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"sndKey", "sndWKey"}) {
            QFile f(dir.filePath(QString::fromLatin1(name) + ".wav"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(silentWave(800));
        }
    }
    QtSoundPlayer::Locator locator() {
        return [this](const QString& name) {
            ++lookups;
            const QString path = dir.filePath(name + ".wav");
            return QFile::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
        };
    }
    QTemporaryDir dir;
    int lookups = 0;
};

TEST_F(SoundPlayerTest, MakesNothingUntilASoundIsPlayed) {
    QtSoundPlayer player(nullptr, locator());
    EXPECT_EQ(player.effectCount(), 0);
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(player.current(), nullptr);
}

TEST_F(SoundPlayerTest, OneEffectPerSoundWhateverTheLetterCase) {
    QtSoundPlayer player(nullptr, locator());
    player.play(QStringLiteral("sndKey"));
    QSoundEffect* key = player.effect(QStringLiteral("SNDKEY"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->source(), QUrl::fromLocalFile(dir.filePath("sndKey.wav")));
    player.play(QStringLiteral("SndKey"));
    player.play(QStringLiteral("sndKey"));
    EXPECT_EQ(player.effectCount(), 1);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(player.current(), key);
}

TEST_F(SoundPlayerTest, AnUnknownSoundIsSkippedAndLeavesThePlayingOneAlone) {
    QtSoundPlayer player(nullptr, locator());
    player.play(QStringLiteral("sndKey"));
    player.play(QStringLiteral("sndNoSuch"));
    EXPECT_EQ(player.effectCount(), 1);
    EXPECT_EQ(player.current(), player.effect(QStringLiteral("sndKey")));
}

TEST_F(SoundPlayerTest, ANewSoundStopsTheOneBefore) {
    QtSoundPlayer player(nullptr, locator());
    player.play(QStringLiteral("sndKey"));
    player.play(QStringLiteral("sndWKey"));
    QSoundEffect* key = player.effect(QStringLiteral("sndKey"));
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->isPlaying());
    EXPECT_EQ(player.current(), player.effect(QStringLiteral("sndWKey")));
    EXPECT_EQ(player.effectCount(), 2);
}

TEST_F(SoundPlayerTest, TheProgramsOwnSoundsAreFoundAmongTheResources) {
    QtSoundPlayer player; // the program's own lookup
    player.play(QStringLiteral("sndKey"));
    QSoundEffect* key = player.effect(QStringLiteral("SNDKEY"));
    ASSERT_NE(key, nullptr) << "the shipped key sound was not found";
    EXPECT_EQ(player.current(), key);
    // The source is the compiled-in wave file itself, whatever the letter case asked.
    const QUrl source = key->source();
    EXPECT_EQ(source.scheme(), QStringLiteral("qrc"));
    QFile wave(u':' + source.path());
    ASSERT_TRUE(wave.open(QIODevice::ReadOnly)) << source.toString().toStdString();
    const QByteArray head = wave.read(12);
    EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE"))
        << source.toString().toStdString();
    EXPECT_GT(wave.size(), 44);
    // A name no resource has is skipped and leaves the playing sound alone.
    player.play(QStringLiteral("sndNoSuchSound"));
    EXPECT_EQ(player.effectCount(), 1);
    EXPECT_EQ(player.current(), key);
}

} // namespace
} // namespace qs
