// The program folder rule: the build folder stays the program folder; an installed program
// practises on a per-user copy seeded from the installed files, never overwriting a file
// the user already has.
#include "content/program_folder.h"

#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qs::content;

namespace {

const QFile::Permissions kOpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::ExeOther;
const QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

class ProgramFolderRule : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // Reachable by the ordinary user that the superuser's checks run as.
        QFile::setPermissions(root.path(), kOpenFolder);
        for (const char* d : {"bin", "share", "data"})
            ASSERT_TRUE(QDir(root.path()).mkdir(QString::fromLatin1(d)));
    }
    void TearDown() override {
        QFile::setPermissions(path("bin"), kOpenFolder | QFile::WriteOwner);
    }
    QString path(const QString& name) const { return QDir(root.path()).filePath(name); }
    QString userFolder() const { return path("data/QStroke"); }
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
        f.write(bytes);
    }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QStringList entries(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The shipped set in miniature: level, word and long-text files, and a stranger.
    void install(const QString& folder) {
        write(folder + "/sentence0.QSD", "word\r\n");
        write(folder + "/game.QSD", "zebra\r\n");
        write(folder + "/Walk.QSL", "A walk.\r\n");
        write(folder + "/README", "not practice\r\n");
    }
    ProgramFolder resolve() const {
        return resolveProgramFolder(path("bin"), path("share"), path("data"));
    }

    QTemporaryDir root;
};

TEST_F(ProgramFolderRule, PracticeFileNames) {
    for (const char* name : {"sentence0.QSD", "game.qsd", "Walk.QSL", "a.Qsl", "x y.qSd"})
        EXPECT_TRUE(isPracticeFileName(QString::fromUtf8(name))) << name;
    for (const char* name : {".qsl", "README", "game.QSD.part", "walk.txt", "qsd", "a.qs"})
        EXPECT_FALSE(isPracticeFileName(QString::fromUtf8(name))) << name;
}

TEST_F(ProgramFolderRule, TheBuildFolderWithItsFilesStaysTheProgramFolder) {
    install(path("bin"));
    install(path("share")); // even beside an installed copy
    const ProgramFolder f = resolve();
    EXPECT_EQ(f.path, path("bin"));
    EXPECT_FALSE(f.userCopy);
    EXPECT_TRUE(f.copied.isEmpty());
    EXPECT_TRUE(f.error.isEmpty());
    EXPECT_FALSE(QDir(userFolder()).exists()); // nothing made in the user's data
}

TEST_F(ProgramFolderRule, AnInstalledProgramPractisesOnAUserCopySeededOnce) {
    install(path("share"));
    // The executable's folder is writable (a prefix of one's own, or the superuser's) but
    // holds no practice files: it is not the program folder.
    const ProgramFolder first = resolve();
    EXPECT_EQ(first.path, userFolder());
    EXPECT_TRUE(first.userCopy);
    EXPECT_EQ(first.seededFrom, path("share"));
    EXPECT_EQ(first.copied, QStringList({"Walk.QSL", "game.QSD", "sentence0.QSD"}));
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_EQ(entries(userFolder()), QStringList({"Walk.QSL", "game.QSD", "sentence0.QSD"}));
    for (const char* name : {"sentence0.QSD", "game.QSD", "Walk.QSL"})
        EXPECT_EQ(read(userFolder() + "/" + name), read(path("share") + "/" + name)) << name;
    EXPECT_TRUE(QFile::permissions(userFolder() + "/game.QSD") & QFile::WriteOwner);

    // The user adds to the copy; the next start copies nothing and changes nothing.
    write(userFolder() + "/game.QSD", "zebra\r\nmine\r\n");
    const ProgramFolder second = resolve();
    EXPECT_EQ(second.path, userFolder());
    EXPECT_TRUE(second.copied.isEmpty());
    EXPECT_EQ(read(userFolder() + "/game.QSD"), QByteArray("zebra\r\nmine\r\n"));
    EXPECT_EQ(read(path("share") + "/game.QSD"), QByteArray("zebra\r\n"));
    EXPECT_TRUE(entries(path("bin")).isEmpty());
}

TEST_F(ProgramFolderRule, SeedingNeverReplacesAFileTheUserHasUnderAnyLetterCase) {
    install(path("share"));
    write(path("share") + "/golden.QSD", "installed saying\r\n");
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    write(userFolder() + "/game.qsd", "my words\r\n");      // the editor's spelling
    write(userFolder() + "/sentence0.QSD", "my level\r\n"); // changed by the user
    write(userFolder() + "/Mine.qsl", "my text\r\n");       // the user's own long text
    write(userFolder() + "/golden.QSD.part", "cut");        // left by a killed start
    const ProgramFolder f = resolve();
    EXPECT_EQ(f.copied, QStringList({"Walk.QSL", "golden.QSD"}));
    EXPECT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    EXPECT_EQ(entries(userFolder()),
              QStringList({"Mine.qsl", "Walk.QSL", "game.qsd", "golden.QSD", "sentence0.QSD"}));
    EXPECT_EQ(read(userFolder() + "/game.qsd"), QByteArray("my words\r\n"));
    EXPECT_EQ(read(userFolder() + "/sentence0.QSD"), QByteArray("my level\r\n"));
    EXPECT_EQ(read(userFolder() + "/Mine.qsl"), QByteArray("my text\r\n"));
    EXPECT_EQ(read(userFolder() + "/golden.QSD"), QByteArray("installed saying\r\n"));

    // A file that a newer installation brings is added later; the user's stay.
    write(path("share") + "/proverb.QSD", "new proverb\r\n");
    const ProgramFolder later = resolve();
    EXPECT_EQ(later.copied, QStringList({"proverb.QSD"}));
    EXPECT_EQ(read(userFolder() + "/sentence0.QSD"), QByteArray("my level\r\n"));
}

TEST_F(ProgramFolderRule, NoPracticeFilesAnywhereGivesAnEmptyUserFolder) {
    write(path("bin") + "/notes.txt", "x"); // writable, but no practice files beside it
    const ProgramFolder f = resolve();
    EXPECT_EQ(f.path, userFolder());
    EXPECT_TRUE(f.userCopy);
    EXPECT_TRUE(f.seededFrom.isEmpty());
    EXPECT_TRUE(f.copied.isEmpty());
    EXPECT_TRUE(QDir(userFolder()).exists());
    EXPECT_TRUE(entries(userFolder()).isEmpty());
}

TEST_F(ProgramFolderRule, AUserFolderThatCannotBeMadeLeavesTheInstalledFilesToReadAndSaysWhy) {
    install(path("share"));
    ASSERT_TRUE(QDir(path("data")).removeRecursively());
    write(path("data"), "a file where the data home should be");
    const ProgramFolder f = resolve();
    EXPECT_EQ(f.path, path("share"));
    EXPECT_FALSE(f.userCopy);
    EXPECT_TRUE(f.error.contains(QDir::toNativeSeparators(userFolder()))) << f.error.toStdString();
    EXPECT_EQ(read(path("share") + "/game.QSD"), QByteArray("zebra\r\n"));
}

TEST_F(ProgramFolderRule, FilesBesideAnExecutableInAReadOnlyFolderAreCopiedForTheUser) {
    install(path("bin"));
    // The user's data home is open to the ordinary user of the superuser's check.
    ASSERT_TRUE(
        QFile::setPermissions(path("data"), kOpenFolder | QFile::WriteGroup | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(path("bin"), kReadOnlyFolder));
    const QString bin = path("bin"), share = path("share"), data = path("data");
    const QString user = userFolder();
    const bool asExpected = qs::test::runAsOrdinaryUser([=] {
        const ProgramFolder f = resolveProgramFolder(bin, share, data);
        return f.path == user && f.userCopy && f.seededFrom == bin && f.error.isEmpty() &&
               f.copied == QStringList({"Walk.QSL", "game.QSD", "sentence0.QSD"});
    });
    EXPECT_TRUE(asExpected);
    EXPECT_EQ(read(user + "/Walk.QSL"), QByteArray("A walk.\r\n"));
    EXPECT_EQ(entries(bin), QStringList({"README", "Walk.QSL", "game.QSD", "sentence0.QSD"}));
}

} // namespace
