// The sound player: nothing looked up or loaded until a sound is played, and nothing
// before the first window when held; each sound's file found once, unknown sounds skipped
// without a trace, a library that cannot be opened asked for once and then silence.
#include "shell/ui/sound_player.h"

#include "assets/resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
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

// Records what the player hands to the library.
struct FakeLibrary final : EventSoundLibrary {
    FakeLibrary(QStringList* played, bool plays) : played_(played), plays_(plays) {}
    bool play(const QString& file) override {
        if (plays_)
            *played_ << file;
        return plays_;
    }
    QStringList* played_;
    bool plays_;
};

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
    EventSoundPlayer::Locator locator() {
        return [this](const QString& name) {
            ++lookups;
            const QString path = dir.filePath(name + ".wav");
            return QFile::exists(path) ? path : QString();
        };
    }
    EventSoundPlayer::Opener opener(bool opens = true, bool plays = true) {
        return [this, opens, plays]() -> std::unique_ptr<EventSoundLibrary> {
            ++opens_;
            if (!opens)
                return nullptr;
            return std::make_unique<FakeLibrary>(&played, plays);
        };
    }
    QString file(const char* name) const {
        return dir.filePath(QString::fromLatin1(name) + ".wav");
    }

    QTemporaryDir dir;
    int lookups = 0;
    int opens_ = 0;
    QStringList played;
};

TEST_F(SoundPlayerTest, LoadsNothingUntilASoundIsPlayed) {
    EventSoundPlayer player(nullptr, locator(), opener());
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(opens_, 0);
    EXPECT_FALSE(player.libraryAsked());
    player.play(QStringLiteral("sndKey"));
    EXPECT_EQ(opens_, 1);
    EXPECT_TRUE(player.libraryOpen());
    EXPECT_EQ(played, QStringList({file("sndKey")}));
}

TEST_F(SoundPlayerTest, EachSoundIsLookedUpOnceWhateverTheLetterCase) {
    EventSoundPlayer player(nullptr, locator(), opener());
    player.play(QStringLiteral("sndKey"));
    player.play(QStringLiteral("SndKey"));
    player.play(QStringLiteral("sndWKey"));
    player.play(QStringLiteral("SNDKEY"));
    EXPECT_EQ(lookups, 2);
    EXPECT_EQ(opens_, 1);
    // Every play reaches the library, which stops the sound before: a new sound, or the
    // same one again from its beginning.
    EXPECT_EQ(played,
              QStringList({file("sndKey"), file("sndKey"), file("sndWKey"), file("sndKey")}));
}

TEST_F(SoundPlayerTest, AnUnknownSoundIsSkippedAndLeavesThePlayingOneAlone) {
    EventSoundPlayer player(nullptr, locator(), opener());
    player.play(QStringLiteral("sndNoSuch"));
    EXPECT_FALSE(player.libraryAsked()); // nothing to play: nothing loaded
    player.play(QStringLiteral("sndKey"));
    player.play(QStringLiteral("sndNoSuch"));
    EXPECT_EQ(played, QStringList({file("sndKey")}));
}

// A library that does not open, or opens but cannot play a sound file that exists (no
// sound device), is let go at once; the player then stays silent without asking again.
TEST_F(SoundPlayerTest, WithoutTheLibraryOrASoundDeviceItIsSilentAndAsksOnlyOnce) {
    const struct {
        const char* name;
        bool opens, plays;
    } cases[] = {{"no library", false, false}, {"no sound device", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opens_ = 0;
        EventSoundPlayer player(nullptr, locator(), opener(c.opens, c.plays));
        player.play(QStringLiteral("sndKey"));
        player.play(QStringLiteral("sndWKey"));
        EXPECT_EQ(opens_, 1);
        EXPECT_TRUE(player.libraryAsked());
        EXPECT_FALSE(player.libraryOpen());
        EXPECT_TRUE(played.isEmpty());
    }
}

TEST_F(SoundPlayerTest, HeldTheLastSoundStartsRightAfterTheFirstWindowIsShown) {
    EventSoundPlayer player(nullptr, locator(), opener());
    player.holdUntilFirstWindow();
    player.play(QStringLiteral("sndWKey"));
    player.play(QStringLiteral("sndKey")); // the start sound, asked for last
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.holding());
    EXPECT_EQ(lookups, 0);
    EXPECT_EQ(opens_, 0);

    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.holding());
    EXPECT_EQ(opens_, 1);
    EXPECT_EQ(played, QStringList({file("sndKey")}));
    player.play(QStringLiteral("sndWKey")); // from now on at once
    EXPECT_EQ(played, QStringList({file("sndKey"), file("sndWKey")}));
}

TEST_F(SoundPlayerTest, HeldWithNothingAskedForNothingPlaysAfterTheWindow) {
    EventSoundPlayer player(nullptr, locator(), opener());
    player.holdUntilFirstWindow();
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.holding());
    EXPECT_EQ(opens_, 0);
    EXPECT_TRUE(played.isEmpty());
}

// Without a locator, the player plays the program's sound files where they are, in the
// sound folder, found without regard to case; nothing is copied or read by the program.
TEST_F(SoundPlayerTest, TheProgramsOwnSoundsArePlayedFromTheSoundFolder) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("sounds")));
    const QString folder = data.filePath(QStringLiteral("sounds"));
    const QString key = QDir(folder).filePath(QStringLiteral("SNDKEY.wav"));
    {
        QFile f(key);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(silentWave(800));
    }
    EventSoundPlayer player(nullptr, {}, opener());
    player.setSoundFolder(folder);
    player.play(QStringLiteral("sndNoSuchSound"));
    EXPECT_FALSE(player.libraryAsked());
    player.play(QStringLiteral("sndKey"));
    player.play(QStringLiteral("SndKey"));
    EXPECT_EQ(played, QStringList({key, key}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({QStringLiteral("SNDKEY.wav")}));

    // A player without a sound folder (none found) stays silent.
    EventSoundPlayer noFolder(nullptr, {}, opener());
    noFolder.play(QStringLiteral("sndKey"));
    EXPECT_FALSE(noFolder.libraryAsked());
}

} // namespace
} // namespace qs
