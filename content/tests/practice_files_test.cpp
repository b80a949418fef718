/*
 * Tests the practice-file functions end to end on real files: the names of the level and game
 * files, the rule that splits bytes into lines, how many lines each reader keeps, letter-case
 * lookup, appending editor entries, saving and listing long texts, and the CP949 encoder. Most
 * tests run on the fixture's app folder, write raw bytes there, call a reader or writer, and
 * compare lines or the exact bytes left on disk. The write tests share one rule: a refused or
 * failed write leaves every file byte for byte as it was and leaves no new or temporary entry in
 * the folder. Tests of permissions and of a full disk run the writes in the support helpers'
 * separate user or size-limited context and restore the folder's mode afterwards.
 */
#include "content/practice_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixtures.h"
#include "tests/support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace qs::content;

namespace {

// Encodes through encodeCp949 and records a non-fatal failure naming the text when a character has
// no CP949 form, so the calling test goes on but is marked failed.
QByteArray cp949(const QString& text) {
    const Encoded e = encodeCp949(text);
    EXPECT_TRUE(e.ok) << text.toStdString();
    return e.bytes;
}

// Lines joined with CR LF, each one ended.
QByteArray crlfLines(const QStringList& lines) {
    // Every line gets its CR LF, the last one included, so {"a", "b"} gives "a\r\nb\r\n" and the
    // file ends with a line end; ASCII text passes through cp949 unchanged.
    QByteArray out;
    for (const QString& l : lines)
        out += cp949(l) + "\r\n";
    return out;
}

// Counts from 1 up to count inclusive: numbered("w", 3) gives w1, w2, w3, so the n-th line of such
// a file is prefix + n and a cap on lines read shows in the last element.
QStringList numbered(const QString& prefix, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Every test of this fixture works in the folder given by appDir; the folder starts empty, which
// the entries() checks rely on.
class PracticeFiles : public qs::test::ServicesFixture {
  protected:
    QString folder() const { return appDir.path(); }
    // Lists hidden entries too, so a leftover temporary file under a dot name would show and fail
    // the exact-list checks; "." and ".." are left out and names are sorted.
    QStringList entries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    // Reads a file by name through readLines, which keeps no level or game cap, unlike
    // readLevelFile and readGameWords.
    LinesResult lines(const QString& name) const { return readLines(folder(), name); }
};

// ---- Names ---------------------------------------------------------------------------

TEST(PracticeFileNames, LevelFilesAndCaptionsFollowTheLevelIndex) {
    // The readers' spellings, indexed by level, all with the capital ".QSD" extension; the
    // editor's spelling differs only in a small-letter extension.
    const char* reader[] = {"sentence0.QSD", "sentence1.QSD", "sentence2.QSD", "sentence3.QSD",
                            "sentence4.QSD", "sentence5.QSD", "golden.QSD",    "proverb.QSD"};
    for (int i = 0; i < kLevelCount; ++i) {
        EXPECT_EQ(levelFileName(i), QString::fromLatin1(reader[i]));
        EXPECT_EQ(
            levelFileName(i, Spelling::Editor),
            QString::fromLatin1(reader[i]).replace(QLatin1String(".QSD"), QLatin1String(".qsd")));
    }
    // Indices outside the eight names, below or above, give an empty name rather than a file name.
    EXPECT_TRUE(levelFileName(-1).isEmpty());
    EXPECT_TRUE(levelFileName(8).isEmpty());
    EXPECT_EQ(gameFileName(), QLatin1String("game.QSD"));
    EXPECT_EQ(gameFileName(Spelling::Editor), QLatin1String("game.qsd"));
    // Captions share the level index; caption 1 holds two spaces, which must be kept exactly.
    ASSERT_EQ(levelCaptions().size(), kLevelCount);
    EXPECT_EQ(levelCaptions()[0], QLatin1String("Basic short sentence exercise"));
    EXPECT_EQ(levelCaptions()[1], QLatin1String("Lefthand  upper row short sentence exercise"));
    EXPECT_EQ(levelCaptions()[2], QLatin1String("second finger short sentence exercise"));
    EXPECT_EQ(levelCaptions()[6], QLatin1String("Short sentence exercise with golden saying"));
    EXPECT_EQ(levelCaptions()[7], QLatin1String("Short sentence exercise with proverb"));
}

// ---- Line rule -----------------------------------------------------------------------

TEST_F(PracticeFiles, LinesEndAtCrAndOnlyAnLfRightAfterItBelongsToTheLineEnd) {
    struct Case {
        QByteArray bytes;
        QStringList expected;
    };
    // CR ends a line; an LF counts as part of the line end only right after a CR, and anywhere
    // else it stays in the text. "a\r\r\n" gives "a" then an empty line; "a\r\n\nb" gives "a" then
    // "\nb"; text after the last line end is still a line; an empty file gives no line.
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nlast", {"a", "last"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\n", {"\n"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\r\n", {"a", ""}},
        {"a\r\n\nb", {"a", "\nb"}},
        {"  spaced out  \r\n", {"  spaced out  "}},
    };
    // The same file name is written for each case, and a case that cannot be read stops the test.
    for (const Case& c : cases) {
        writeAppFile(QStringLiteral("t.QSD"), c.bytes);
        const LinesResult r = lines(QStringLiteral("t.QSD"));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.lines, c.expected) << "bytes: " << c.bytes.toStdString();
    }
}

TEST_F(PracticeFiles, CrLfSplitAcrossReadChunksIsOneLineEnd) {
    // The reader takes the file in pieces; put the CR and the LF into different pieces.
    // Lines of 1000 bytes up to a last one whose CR stands at byte `len`.
    for (const int len : {65535, 65536, 131071}) {
        // Adds 1000-byte lines (998 x plus CR LF) while more than 2000 bytes remain, so the last
        // line holds 1001 to 2000 bytes. For len 65536: 64 lines make 64000 bytes, 1536 y follow,
        // and the CR lands at offset 65536 with its LF at 65537; for 65535 the pair sits at 65535
        // and 65536.
        QByteArray bytes;
        int full = 0;
        while (len - bytes.size() > 2000) {
            bytes += QByteArray(998, 'x') + "\r\n";
            ++full;
        }
        const int last = len - int(bytes.size());
        bytes += QByteArray(last, 'y');
        bytes += "\r\nnext\r\n";
        writeAppFile(QStringLiteral("big.QSD"), bytes);
        const LinesResult r = lines(QStringLiteral("big.QSD"));
        ASSERT_TRUE(r.ok());
        // The full lines, the y line and "next": a CR LF split across pieces and read as two line
        // ends would add an empty line and give full + 3.
        ASSERT_EQ(r.lines.size(), full + 2) << len;
        EXPECT_EQ(r.lines[full], QString(last, u'y'));
        EXPECT_EQ(r.lines[full + 1], QLatin1String("next"));
        EXPECT_EQ(r.check.problem, FileProblem::None);
    }
}

// ---- Limits --------------------------------------------------------------------------

TEST_F(PracticeFiles, LevelFileOffersItsFirst2424LinesAndAnAppendedEntryStaysUnseen) {
    // 3000 lines are written but a level file offers only its first 2424, so the last one seen is
    // w2424.
    writeAppFile(QStringLiteral("sentence3.QSD"), crlfLines(numbered(QStringLiteral("w"), 3000)));
    LinesResult r = readLevelFile(folder(), 3);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 2424);
    EXPECT_EQ(r.lines.first(), QLatin1String("w1"));
    EXPECT_EQ(r.lines.last(), QLatin1String("w2424"));

    ASSERT_TRUE(appendEntry(folder(), levelFileName(3, Spelling::Editor), "added").ok());
    r = readLevelFile(folder(), 3);
    EXPECT_EQ(r.lines.size(), 2424);
    EXPECT_FALSE(r.lines.contains(QLatin1String("added")));
    EXPECT_EQ(readLines(folder(), levelFileName(3)).lines.last(), QLatin1String("added"));
}

TEST_F(PracticeFiles, GameGetsTheFirst500Words) {
    // 600 words are written; the game reader stops at 500, so the last is word500.
    writeAppFile(QStringLiteral("game.QSD"), crlfLines(numbered(QStringLiteral("word"), 600)));
    const LinesResult r = readGameWords(folder());
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 500);
    EXPECT_EQ(r.lines.last(), QLatin1String("word500"));
}

TEST_F(PracticeFiles, ReadingStopsAtTheLimitWithoutTouchingTheRestOfAHugeFile) {
    // 2424 lines, then a sparse hole of 4 GiB without a single CR: reading past the limit
    // would have to hold it all as one line.
    writeAppFile(QStringLiteral("sentence0.QSD"), crlfLines(numbered(QStringLiteral("a"), 2424)));
    ASSERT_TRUE(QFile::resize(appFile(QStringLiteral("sentence0.QSD")), qint64(4) << 30));
    const LinesResult r = readLevelFile(folder(), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lines.size(), 2424);
    EXPECT_EQ(r.lines.last(), QLatin1String("a2424"));
}

TEST_F(PracticeFiles, EmptyLineInsideALevelFileIsAnEntry) {
    // The empty line between two CR LF is kept as an entry "" in a level file, unlike a long text,
    // which drops empty lines.
    writeAppFile(QStringLiteral("sentence1.QSD"), "dew\r\n\r\nwet\r\n");
    const LinesResult r = readLevelFile(folder(), 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lines, (QStringList{"dew", "", "wet"}));
}

TEST_F(PracticeFiles, MissingFilesAreReportedAsMissing) {
    // Level 9 is out of range and a folder that does not exist both report Missing, like a missing
    // file.
    EXPECT_EQ(readLevelFile(folder(), 0).status, ReadStatus::Missing);
    EXPECT_EQ(readLevelFile(folder(), 9).status, ReadStatus::Missing);
    EXPECT_EQ(readGameWords(folder()).status, ReadStatus::Missing);
    EXPECT_EQ(readLongText(folder(), QStringLiteral("nothing")).status, ReadStatus::Missing);
    EXPECT_EQ(readLevelFile(appFile(QStringLiteral("no-such-folder")), 0).status,
              ReadStatus::Missing);
}

// ---- Letter case ---------------------------------------------------------------------

TEST_F(PracticeFiles, SmallLetterFileIsTheOneTheReaderAsksForInCapitals) {
    // The reader asks for "golden.QSD" but only "golden.qsd" exists; r.path names the file
    // actually found.
    writeAppFile(QStringLiteral("golden.qsd"), crlfLines({"Slow and steady", "Keep going"}));
    const LinesResult r = readLevelFile(folder(), 6);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lines, (QStringList{"Slow and steady", "Keep going"}));
    EXPECT_EQ(QFileInfo(r.path).fileName(), QLatin1String("golden.qsd"));
}

TEST_F(PracticeFiles, EditorAppendsToTheFileTheReaderReads) {
    // The editor asks for "proverb.qsd"; the append goes to "Proverb.QSD", fileName reports that
    // name, and no second file appears.
    writeAppFile(QStringLiteral("Proverb.QSD"), crlfLines({"first"}));
    const WriteResult w = appendEntry(folder(), levelFileName(7, Spelling::Editor), "second");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.fileName, QLatin1String("Proverb.QSD"));
    EXPECT_EQ(entries(), QStringList{"Proverb.QSD"});
    EXPECT_EQ(readLevelFile(folder(), 7).lines, (QStringList{"first", "second"}));
}

TEST_F(PracticeFiles, NamesDifferingOnlyByCaseResolveToOneFileWhateverTheSpelling) {
    // Three spellings of one name; whichever spelling is asked for, findFile returns the same
    // file, here "Game.Qsd", and both reading and appending use it, so "new" follows "mixed".
    writeAppFile(QStringLiteral("game.qsd"), crlfLines({"small"}));
    writeAppFile(QStringLiteral("game.QSD"), crlfLines({"capital"}));
    writeAppFile(QStringLiteral("Game.Qsd"), crlfLines({"mixed"}));
    const QString pick = findFile(folder(), QStringLiteral("game.qsd"));
    EXPECT_EQ(QFileInfo(pick).fileName(), QLatin1String("Game.Qsd"));
    EXPECT_EQ(findFile(folder(), QStringLiteral("GAME.QSD")), pick);
    ASSERT_TRUE(appendEntry(folder(), gameFileName(Spelling::Editor), "new").ok());
    EXPECT_EQ(readGameWords(folder()).lines, (QStringList{"mixed", "new"}));
}

TEST_F(PracticeFiles, EditorCreatesAMissingFileUnderItsSmallLetterSpelling) {
    // With no file under any letter case, the editor creates one under its own small-letter
    // spelling, and the entry is ended with CR LF.
    const WriteResult w = appendEntry(folder(), levelFileName(2, Spelling::Editor), "fun");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(entries(), QStringList{"sentence2.qsd"});
    EXPECT_EQ(readAppFile(QStringLiteral("sentence2.qsd")), QByteArray("fun\r\n"));
}

// ---- Appending -----------------------------------------------------------------------

TEST_F(PracticeFiles, AppendedEntriesReadBackAsExactlyOneLineEach) {
    // Hangul, an empty entry, inner and outer spaces and a tab all read back unchanged, so
    // appending neither trims nor drops entries.
    writeAppFile(QStringLiteral("sentence2.QSD"), crlfLines({"hung", "tug"}));
    const QStringList added = {"jug",       QString::fromUtf8("한글"),         "", "  two  spaces ",
                               "tab\there", QString::fromUtf8("mixed한글word")};
    for (const QString& e : added)
        ASSERT_TRUE(appendEntry(folder(), levelFileName(2, Spelling::Editor), e).ok());
    EXPECT_EQ(readLevelFile(folder(), 2).lines, QStringList({"hung", "tug"}) + added);
}

TEST_F(PracticeFiles, EntryAfterALastLineWithoutLineEndStartsALineOfItsOwn) {
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        {"old", "old\r\nnew\r\n"},     // no line end: one is supplied
        {"old\n", "old\n\r\nnew\r\n"}, // a lone LF does not end the line
        {"old\r", "old\rnew\r\n"},     // a lone CR does
        {"old\r\n", "old\r\nnew\r\n"}, // the usual case
        {"", "new\r\n"},               // an empty file
    };
    // In each case "new" becomes the last word: after "old\n" the LF belongs to that line, so a CR
    // LF is written first to end it.
    for (const Case& c : cases) {
        writeAppFile(QStringLiteral("game.QSD"), c.before);
        ASSERT_TRUE(appendEntry(folder(), gameFileName(Spelling::Editor), "new").ok());
        EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), c.after) << c.before.toStdString();
        EXPECT_EQ(readGameWords(folder()).lines.last(), QLatin1String("new"));
    }
}

// Any CR or LF in an entry is refused as LineBreak, since it would read back as more than one
// line; the file keeps its bytes.
TEST_F(PracticeFiles, EntryThatCannotBeOneLineIsRefusedWhole) {
    writeAppFile(QStringLiteral("golden.QSD"), "keep\r\n");
    for (const QString& bad : {QStringLiteral("two\r\nlines"), QStringLiteral("lone\nfeed"),
                               QStringLiteral("lone\rreturn")}) {
        const WriteResult w = appendEntry(folder(), levelFileName(6, Spelling::Editor), bad);
        EXPECT_EQ(w.status, WriteStatus::LineBreak);
    }
    EXPECT_EQ(readAppFile(QStringLiteral("golden.QSD")), QByteArray("keep\r\n"));
}

TEST_F(PracticeFiles, CharacterOutsideCp949RefusesTheWholeEntry) {
    writeAppFile(QStringLiteral("game.QSD"), "keep\r\n");
    struct Case {
        QString text;
        char32_t bad;
    };
    // badChar is the first character with no CP949 form: a lone surrogate half reports its own
    // code, an emoji its full code point, and a replacement character, as bad bytes decode to, is
    // refused as well.
    const Case cases[] = {
        {QStringLiteral("abc") + QChar(0x0E01) + QStringLiteral("def"), 0x0E01}, // Thai
        {QString::fromUtf8("smile\xF0\x9F\x98\x80"), 0x1F600},                   // emoji
        {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), 0xD800},     // lone half
        {QString::fromUtf8("가\xEF\xBF\xBD"), 0xFFFD},
    };
    for (const Case& c : cases) {
        const WriteResult w = appendEntry(folder(), gameFileName(Spelling::Editor), c.text);
        EXPECT_EQ(w.status, WriteStatus::NotEncodable);
        EXPECT_EQ(w.badChar, c.bad);
    }
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), QByteArray("keep\r\n"));
    // Refused before a file is created.
    EXPECT_EQ(appendEntry(folder(), levelFileName(0, Spelling::Editor), cases[0].text).status,
              WriteStatus::NotEncodable);
    // The refusal comes before any file is created: no "sentence0.qsd" appears for the refused
    // entry.
    EXPECT_EQ(entries(), QStringList{"game.QSD"});
}

TEST_F(PracticeFiles, FailedAppendIsReportedAndLeavesNoPartialEntry) {
    // A folder that does not exist.
    WriteResult w = appendEntry(appFile(QStringLiteral("gone")), "game.qsd", "x");
    // A folder that does not exist fails with an error text rather than being created.
    EXPECT_EQ(w.status, WriteStatus::Failed);
    EXPECT_FALSE(w.error.isEmpty());
    // A directory in the file's place.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sentence4.QSD")));
    // A directory named like the file makes the append fail instead of writing elsewhere.
    w = appendEntry(folder(), levelFileName(4, Spelling::Editor), "x");
    EXPECT_EQ(w.status, WriteStatus::Failed);
    // A device that accepts the open and fails every write.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        // A symbolic link named "game.QSD" to /dev/full: the open succeeds and writes fail, and
        // the failure must still be reported with a reason.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), appFile(QStringLiteral("game.QSD"))));
        w = appendEntry(folder(), gameFileName(Spelling::Editor), "x");
        EXPECT_EQ(w.status, WriteStatus::Failed);
        EXPECT_FALSE(w.error.isEmpty());
    }
    // A file name that would leave the folder.
    EXPECT_EQ(appendEntry(folder(), "../game.qsd", "x").status, WriteStatus::BadTitle);
}

// ---- Long texts ----------------------------------------------------------------------

TEST_F(PracticeFiles, LongTextsAreListedByTitleInAnyExtensionCaseSortedIgnoringCase) {
    // Only regular files ending in ".qsl", in any case, count: "old.qsl.bak", the directory
    // "folder.qsl", ".qsl" with its empty title, ".QSD" and ".txt" are left out; the order ignores
    // case, so "alpha" precedes "Beta".
    writeAppFile(QStringLiteral("Beta.qsl"), "b\r\n");
    writeAppFile(QStringLiteral("alpha.QSL"), "a\r\n");
    writeAppFile(QStringLiteral("gamma.Qsl"), "g\r\n");
    writeAppFile(QString::fromUtf8("바다 산책.qsl"), "s\r\n");
    writeAppFile(QStringLiteral("notes.txt"), "n\r\n");
    writeAppFile(QStringLiteral("old.qsl.bak"), "o\r\n");
    writeAppFile(QStringLiteral(".qsl"), "untitled\r\n");
    writeAppFile(QStringLiteral("golden.QSD"), "g\r\n");
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("folder.qsl")));
    EXPECT_EQ(listLongTexts(folder()),
              (QStringList{"alpha", "Beta", "gamma", QString::fromUtf8("바다 산책")}));
}

TEST_F(PracticeFiles, LongTextTitlesDifferingOnlyByCaseAreListedOnceAsTheFileReadForThem) {
    // Two spellings of one title are listed once; reading by either title gets the "capital" file,
    // the same one the listed title names.
    writeAppFile(QStringLiteral("sea.qsl"), "small\r\n");
    writeAppFile(QStringLiteral("Sea.QSL"), "capital\r\n");
    const QStringList titles = listLongTexts(folder());
    ASSERT_EQ(titles, QStringList{"Sea"});
    EXPECT_EQ(readLongText(folder(), titles.first()).text, QLatin1String("capital\r\n"));
    EXPECT_EQ(readLongText(folder(), QStringLiteral("sea")).text, QLatin1String("capital\r\n"));
}

TEST_F(PracticeFiles, EmptyFolderListsNoLongTexts) {
    // An empty folder and a folder that does not exist both list nothing, with no error.
    EXPECT_TRUE(listLongTexts(folder()).isEmpty());
    EXPECT_TRUE(listLongTexts(appFile(QStringLiteral("gone"))).isEmpty());
}

TEST_F(PracticeFiles, LongTextDropsEmptyLinesTrimsBlanksAndEndsEveryLineWithCrLf) {
    // Lines that are empty before trimming are dropped, so the line of three spaces becomes a kept
    // empty line while "\r\n\r\n" after "second" vanishes. Only spaces are trimmed: "\ttabs stay\t
    // " loses its last space but keeps both tabs, and the last line without an end gets CR LF.
    writeAppFile(QStringLiteral("Walk.QSL"),
                 cp949(QString::fromUtf8("  first line  \r\n\r\n   \r\nsecond\r\n\r\n"
                                         "\ttabs stay\t \r\n  바다  \r\nno line end")));
    const TextResult r = readLongText(folder(), QStringLiteral("Walk"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.text, QString::fromUtf8("first line\r\n\r\nsecond\r\n\ttabs stay\t\r\n바다\r\n"
                                        "no line end\r\n"));
}

TEST_F(PracticeFiles, LongTextWithoutAnyLineIsEmpty) {
    // Two empty lines are both dropped, which leaves an empty text that still reads as ok.
    writeAppFile(QStringLiteral("blank.qsl"), "\r\n\r\n");
    const TextResult r = readLongText(folder(), QStringLiteral("blank"));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.text.isEmpty());
}

TEST_F(PracticeFiles, SavedLongTextReadsBackLineByLine) {
    // LF, CR LF, a lone CR and U+2029 each become CR LF, the last line gets one too, and the text
    // is stored in CP949 under title + ".qsl".
    const QString text = QString::fromUtf8("첫 문단입니다.\nSecond paragraph.\r\nThird\rFourth") +
                         QChar(0x2029) + QStringLiteral("Fifth");
    const WriteResult w = saveLongText(folder(), QString::fromUtf8("나의 글"), text);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.fileName, QString::fromUtf8("나의 글.qsl"));
    EXPECT_EQ(readAppFile(QString::fromUtf8("나의 글.qsl")),
              cp949(QString::fromUtf8("첫 문단입니다.\r\nSecond paragraph.\r\nThird\r\nFourth\r\n"
                                      "Fifth\r\n")));
    EXPECT_EQ(listLongTexts(folder()), QStringList{QString::fromUtf8("나의 글")});
}

TEST_F(PracticeFiles, LongTextSavedTwiceHoldsOnlyTheSecondText) {
    ASSERT_TRUE(saveLongText(folder(), QStringLiteral("Market"),
                             "a much longer first text\n"
                             "with two lines")
                    .ok());
    // The shorter second text replaces the whole file, leaving no tail of the first.
    ASSERT_TRUE(saveLongText(folder(), QStringLiteral("Market"), "second").ok());
    EXPECT_EQ(readAppFile(QStringLiteral("Market.qsl")), QByteArray("second\r\n"));
    EXPECT_EQ(entries(), QStringList{"Market.qsl"}); // no temporary file left behind
}

TEST_F(PracticeFiles, SavingReplacesTheFileOfThatTitleInWhateverCaseItHas) {
    writeAppFile(QStringLiteral("Seasons.QSL"), "old\r\n");
    // A title in another letter case saves over the existing "Seasons.QSL" and keeps its name
    // instead of creating "seasons.qsl".
    const WriteResult w = saveLongText(folder(), QStringLiteral("seasons"), "new");
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.fileName, QLatin1String("Seasons.QSL"));
    EXPECT_EQ(entries(), QStringList{"Seasons.QSL"});
    EXPECT_EQ(readLongText(folder(), QStringLiteral("SEASONS")).text, QLatin1String("new\r\n"));
}

TEST_F(PracticeFiles, TitleThatIsNotAPlainFileNameWritesNothingAnywhere) {
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub")));
    const QStringList before = entries();
    // Refused titles: empty, "." and "..", path separators of either kind, a NUL, a line break,
    // and names too long in UTF-8 bytes; 70 Hangul (210 bytes) fail while 60 (180 bytes) pass, so
    // the bound lies between.
    const QString bad[] = {QString(),
                           QStringLiteral("."),
                           QStringLiteral(".."),
                           QStringLiteral("sub/inside"),
                           QStringLiteral("../outside"),
                           QStringLiteral("back\\slash"),
                           QString::fromLatin1("nul\0byte", 8),
                           QStringLiteral("line\nbreak"),
                           QString(300, QLatin1Char('t')),
                           QString(70, QChar(0xAC00))}; // 210 bytes as UTF-8
    for (const QString& title : bad) {
        EXPECT_FALSE(isValidTitle(title)) << title.toStdString();
        const WriteResult w = saveLongText(folder(), title, "text");
        EXPECT_EQ(w.status, WriteStatus::BadTitle) << title.toStdString();
    }
    // Nothing was created in the folder or in "sub" by any refused title.
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(QDir(folder() + QStringLiteral("/sub")).isEmpty());
    // The parent folder is shared with other programs, so only the escaping name is
    // looked for there, in any letter case.
    const QStringList escaped =
        QDir(folder() + QStringLiteral("/.."))
            .entryList({QStringLiteral("outside*")}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(escaped.isEmpty()) << escaped.join(u' ').toStdString();
    // Dots inside a title or only dots beyond two ("a..b", "...") are valid; only exactly "." and
    // ".." are refused.
    for (const QString& good :
         {QStringLiteral("My text 2"), QStringLiteral("a..b"), QStringLiteral("..."),
          QString::fromUtf8("가을 이야기"), QString(60, QChar(0xAC00))})
        EXPECT_TRUE(isValidTitle(good)) << good.toStdString();
}

TEST_F(PracticeFiles, LongTextWithACharacterOutsideCp949KeepsTheOldText) {
    writeAppFile(QStringLiteral("Walk.qsl"), "old\r\n");
    // The last line holds a character with no CP949 form; the whole save is refused, the old text
    // stays and no temporary file is left.
    const WriteResult w = saveLongText(folder(), QStringLiteral("Walk"),
                                       QStringLiteral("fine\nthen ") + QChar(0x0E01));
    EXPECT_EQ(w.status, WriteStatus::NotEncodable);
    EXPECT_EQ(w.badChar, char32_t(0x0E01));
    EXPECT_EQ(readAppFile(QStringLiteral("Walk.qsl")), QByteArray("old\r\n"));
    EXPECT_EQ(entries(), QStringList{"Walk.qsl"});
}

TEST_F(PracticeFiles, FailedSaveIsReportedAndKeepsTheOldText) {
    // A missing folder fails; a directory "Taken.qsl" found for the title "taken" in another case
    // makes the save fail and stays as it is.
    EXPECT_EQ(saveLongText(appFile(QStringLiteral("gone")), QStringLiteral("t"), "x").status,
              WriteStatus::Failed);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Taken.qsl")));
    const WriteResult w = saveLongText(folder(), QStringLiteral("taken"), "x");
    EXPECT_EQ(w.status, WriteStatus::Failed);
    EXPECT_FALSE(w.error.isEmpty());
    EXPECT_EQ(entries(), QStringList{"Taken.qsl"});
}

TEST_F(PracticeFiles, ReadOnlyFolderRefusesWritesAsFailures) {
    // Checks first that the helper really runs code as a user other than the superuser, whose
    // writes the permission checks would not refuse.
    ASSERT_TRUE(qs::test::runAsOrdinaryUser([] { return geteuid() != 0; }));
    writeAppFile(QStringLiteral("Walk.qsl"), "old\r\n");
    writeAppFile(QStringLiteral("golden.QSD"), "saying\r\n");
    // Readable and searchable by everyone, writable by nobody but the owner, who is not
    // the user writing (the superuser's checks run as "nobody" in a child process).
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    const QString dir = folder();
    // All four must fail: replacing an existing long text, creating a new one, appending to a
    // level file that does not exist (which would create it), and appending to an existing one
    // found by case.
    const bool refused = qs::test::runAsOrdinaryUser([dir] {
        return saveLongText(dir, QStringLiteral("Walk"), "new").status == WriteStatus::Failed &&
               saveLongText(dir, QStringLiteral("Fresh"), "new").status == WriteStatus::Failed &&
               appendEntry(dir, "sentence0.qsd", "new").status == WriteStatus::Failed &&
               appendEntry(dir, "golden.qsd", "new").status == WriteStatus::Failed;
    });
    // The owner's write bit is restored straight after the child run and before any check, so the
    // folder is writable again whatever the outcome.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(refused);
    EXPECT_EQ(readAppFile(QStringLiteral("Walk.qsl")), QByteArray("old\r\n"));
    EXPECT_EQ(readAppFile(QStringLiteral("golden.QSD")), QByteArray("saying\r\n"));
    EXPECT_EQ(entries(), (QStringList{"Walk.qsl", "golden.QSD"}));
}

TEST_F(PracticeFiles, ReadOnlyFileInAWritableFolderIsLeftAsItWas) {
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    // The file is readable by everyone and writable by nobody.
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(appFile(QStringLiteral("game.QSD")), readable));
    // The folder is open to everyone, so only the file's own permission can refuse.
    ASSERT_TRUE(QFile::setPermissions(folder(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    const QString dir = folder();
    // A folder open to everyone would allow a replacement by rename, so the Failed status shows
    // the append honours the file's own mode.
    const bool refused = qs::test::runAsOrdinaryUser(
        [dir] { return appendEntry(dir, "game.qsd", "new").status == WriteStatus::Failed; });
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(refused);
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), QByteArray("word\r\n"));
}

// A full disk: every write past 4 KiB fails (EFBIG under a file-size limit, as ENOSPC on a
// full disk). Whatever the write, the file holds its old bytes, no new or temporary file is
// left behind, and the failure is reported with the system's reason.
TEST_F(PracticeFiles, FullDiskLeavesEveryFileByteForByteAsItWas) {
    const QByteArray oldText = "old text\r\nsecond line\r\n";
    // About 2.7 KiB, under the 4096-byte limit, while a 2000-byte entry would take the file past
    // it; the long text is 17 × 600 = 10200 characters, well over it.
    const QByteArray oldWords = crlfLines(numbered(QStringLiteral("word"), 300)); // ~2.7 KiB
    const QString longText = QString(QStringLiteral("a long paragraph ")).repeated(600);
    struct Case {
        const char* what;
        std::function<WriteResult(const QString& dir)> write;
    };
    const Case cases[] = {
        {"saving over an existing long text",
         [&](const QString& dir) { return saveLongText(dir, QStringLiteral("Walk"), longText); }},
        {"saving a new long text",
         [&](const QString& dir) { return saveLongText(dir, QStringLiteral("Fresh"), longText); }},
        {"appending past the limit",
         [&](const QString& dir) {
             return appendEntry(dir, gameFileName(Spelling::Editor),
                                QString(QLatin1Char('w')).repeated(2000));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAppFile(QStringLiteral("Walk.qsl"), oldText);
        writeAppFile(QStringLiteral("game.QSD"), oldWords);
        const QString dir = folder();
        const auto write = c.write;
        // The size limit holds only inside this run; the write must fail, give the system's reason
        // and still name the file it was writing.
        const bool failedWithReason = qs::test::runWithFileSizeLimit(4096, [dir, write] {
            const WriteResult r = write(dir);
            return r.status == WriteStatus::Failed && !r.error.isEmpty() && !r.fileName.isEmpty();
        });
        EXPECT_TRUE(failedWithReason);
        // Both files keep their old bytes and the folder holds exactly the two, so neither
        // "Fresh.qsl" nor a temporary file survives the failure.
        EXPECT_EQ(readAppFile(QStringLiteral("Walk.qsl")), oldText);
        EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), oldWords);
        EXPECT_EQ(entries(), (QStringList{"Walk.qsl", "game.QSD"}));
    }
    // The same writes fit under a limit they stay below.
    EXPECT_TRUE(qs::test::runWithFileSizeLimit(1 << 20, [dir = folder()] {
        return saveLongText(dir, QStringLiteral("Walk"), QStringLiteral("new")).ok();
    }));
    EXPECT_EQ(readAppFile(QStringLiteral("Walk.qsl")), QByteArray("new\r\n"));
}

TEST_F(PracticeFiles, WritingKeepsPermissionsAndWritesThroughASymbolicLink) {
    writeAppFile(QStringLiteral("real.qsl"), "old\r\n");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(appFile(QStringLiteral("real.qsl")), mode));
    ASSERT_TRUE(
        QFile::link(appFile(QStringLiteral("real.qsl")), appFile(QStringLiteral("Link.qsl"))));
    // Saving by the link's title writes the text into the link's target instead of replacing the
    // link with a regular file.
    ASSERT_TRUE(saveLongText(folder(), QStringLiteral("Link"), QStringLiteral("new")).ok());
    EXPECT_TRUE(QFileInfo(appFile(QStringLiteral("Link.qsl"))).isSymLink());
    EXPECT_EQ(readAppFile(QStringLiteral("real.qsl")), QByteArray("new\r\n"));
    const QFile::Permissions bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Only the nine owner, group and other bits are compared, since QFile::permissions also
    // reports the current user's flags; the target keeps exactly its old mode.
    EXPECT_EQ(QFile::permissions(appFile(QStringLiteral("real.qsl"))) & bits, mode);
    EXPECT_EQ(entries(), (QStringList{"Link.qsl", "real.qsl"}));
}

// ---- Unreadable and bad bytes --------------------------------------------------------

TEST_F(PracticeFiles, FileThatCannotBeOpenedIsReportedAsUnreadable) {
    // A directory under the file's name is Unreadable with an error text, not Missing.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("golden.QSD")));
    const LinesResult r = readLevelFile(folder(), 6);
    EXPECT_EQ(r.status, ReadStatus::Unreadable);
    EXPECT_FALSE(r.error.isEmpty());

    // Files their reader may not read (the superuser's check runs as "nobody").
    writeAppFile(QStringLiteral("Locked.qsl"), "secret\r\n");
    // The owner's write bit alone leaves the file unreadable for everyone; the folder stays
    // readable and searchable by others, so the files are found but cannot be opened.
    QFile::setPermissions(appFile(QStringLiteral("Locked.qsl")), QFile::WriteOwner);
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    QFile::setPermissions(appFile(QStringLiteral("game.QSD")), QFile::WriteOwner);
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    const QString dir = folder();
    EXPECT_TRUE(qs::test::runAsOrdinaryUser([dir] {
        return readLongText(dir, QStringLiteral("Locked")).status == ReadStatus::Unreadable &&
               readGameWords(dir).status == ReadStatus::Unreadable;
    }));
}

TEST_F(PracticeFiles, InvalidBytesBecomeReplacementCharactersAndTheLineSurvives) {
    const QChar bad = QChar::ReplacementCharacter;
    // Each byte that fits no character becomes one replacement character and the line survives: a
    // lead byte right before CR does not swallow the line end, and two bytes that make no pair
    // give two replacement characters.
    QByteArray bytes("A\x80"
                     "B\xFF"
                     "C\r\n"                   // bytes that never start a character
                     "end\xB0\r\n"             // lead byte cut off by the line end
                     "\xB0\xA1\xC9\xA1 ok\r\n" // a syllable, then two bytes that make no pair
                     "nul");
    // A NUL stays inside the line, so that line reads back as the 8 characters "nul", NUL, "byte".
    bytes += '\0'; // NUL stays inside the line
    bytes += "byte\r\n";
    writeAppFile(QStringLiteral("sentence5.QSD"), bytes);
    const LinesResult r = readLevelFile(folder(), 5);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 4);
    EXPECT_EQ(r.lines[0], QStringLiteral("A") + bad + "B" + bad + "C");
    EXPECT_EQ(r.lines[1], QStringLiteral("end") + bad);
    EXPECT_EQ(r.lines[2], QString::fromUtf8("가") + bad + bad + " ok");
    EXPECT_EQ(r.lines[3], QString::fromLatin1("nul\0byte", 8));
}

// What a file is like beyond its lines: the encoding it is read in, and the problems the
// pages name to the user.
TEST_F(PracticeFiles, FilesAreCheckedForEmptinessBinaryBytesEncodingAndLongLines) {
    const QByteArray utf8 = QString::fromUtf8("가나\r\nabc\r\n").toUtf8();
    const QByteArray longLine = QByteArray(kMaxLineBytes + 5000, 'a');
    const QByteArray longHangul =
        cp949(QString(QChar(0xAC00)).repeated(kMaxLineBytes)); // 2 bytes each
    // For each case the check must report the problem, whether the bytes were read as UTF-8, the
    // number of the first long line (counted from 1, 0 when none) and the lines themselves.
    struct Case {
        const char* what;
        QByteArray bytes;
        FileProblem problem;
        bool utf8;
        QStringList lines;
        int firstLongLine;
        const char* says; // in the message; nullptr: no message
    };
    // A byte order mark alone is Empty yet read as UTF-8. Binary bytes are NotText but still give
    // their lines, NULs included. Tabs and form feeds are text. A long line is cut to
    // kMaxLineBytes and the next line still reads. Hangul at two bytes each is cut to
    // kMaxLineBytes / 2 characters, so the cut counts bytes and splits no character.
    const Case cases[] = {
        {"empty", QByteArray(), FileProblem::Empty, false, {}, 0, "is empty"},
        {"a byte order mark only", "\xEF\xBB\xBF", FileProblem::Empty, true, {}, 0, "is empty"},
        {"one empty line", "\r\n", FileProblem::None, false, {""}, 0, nullptr},
        {"CP949",
         cp949(QString::fromUtf8("가나\r\nabc\r\n")),
         FileProblem::None,
         false,
         {QString::fromUtf8("가나"), "abc"},
         0,
         nullptr},
        {"UTF-8", utf8, FileProblem::None, true, {QString::fromUtf8("가나"), "abc"}, 0, nullptr},
        {"UTF-8 with a byte order mark",
         "\xEF\xBB\xBF" + utf8,
         FileProblem::None,
         true,
         {QString::fromUtf8("가나"), "abc"},
         0,
         nullptr},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10) +
             "more\r\n",
         FileProblem::NotText,
         false,
         {QString::fromLatin1("\x7f"
                              "ELF\x02\x01\x01\0\0\0more",
                              14)},
         0,
         "not a text file"},
        {"tabs and a form feed are text",
         "a\tb\fc\r\n",
         FileProblem::None,
         false,
         {"a\tb\fc"},
         0,
         nullptr},
        {"a line too long",
         "short\r\n" + longLine + "\r\nnext\r\n",
         FileProblem::LongLines,
         false,
         {"short", QString(kMaxLineBytes, u'a'), "next"},
         2,
         "from line 2"},
        {"Hangul cut at the limit",
         longHangul + "\r\n",
         FileProblem::LongLines,
         false,
         {QString(QChar(0xAC00)).repeated(kMaxLineBytes / 2)},
         1,
         "longer than 32767 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAppFile(QStringLiteral("sentence3.QSD"), c.bytes);
        const LinesResult r = readLevelFile(folder(), 3);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.check.problem, c.problem);
        EXPECT_EQ(r.check.utf8, c.utf8);
        EXPECT_EQ(r.check.firstLongLine, c.firstLongLine);
        EXPECT_EQ(r.lines, c.lines);
        // The message quotes the file name and names the problem; a file without problem gets no
        // message at all.
        const QString message = fileProblemMessage(r);
        if (c.says) {
            EXPECT_TRUE(message.contains(QStringLiteral("\"sentence3.QSD\"")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        } else {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        }
        // A long text is checked the same way.
        writeAppFile(QStringLiteral("Text.qsl"), c.bytes);
        // The same bytes as a long text must give the same problem.
        EXPECT_EQ(readLongText(folder(), QStringLiteral("Text")).check.problem, c.problem);
    }
    // A missing file gets no problem message either.
    EXPECT_TRUE(fileProblemMessage(readLevelFile(folder(), 0)).isEmpty()); // missing
}

TEST_F(PracticeFiles, AHugeOneLineFileIsReadAsOneCutLine) {
    // 10 MiB without a line end reads as one line cut to kMaxLineBytes, flagged LongLines and
    // ended with CR LF.
    writeAppFile(QStringLiteral("Huge.qsl"), QByteArray(10 * 1024 * 1024, 'x'));
    const TextResult r = readLongText(folder(), QStringLiteral("Huge"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.check.problem, FileProblem::LongLines);
    EXPECT_EQ(r.text, QString(kMaxLineBytes, u'x') + QStringLiteral("\r\n"));
}

// The writers refuse a line the readers would cut; the longest line that fits reads back
// whole.
TEST_F(PracticeFiles, LinesLongerThanTheReadersKeepAreRefusedAndTheFilesStayAsTheyWere) {
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    const QString fits(kMaxLineBytes, u'w');
    const QString tooLong = fits + u'w';
    // kMaxLineBytes / 2 + 1 Hangul take kMaxLineBytes + 2 bytes, one character past the limit.
    const QString hangulTooLong = QString(QChar(0xAC00)).repeated(kMaxLineBytes / 2 + 1);
    for (const QString& text : {tooLong, hangulTooLong}) {
        const WriteResult w = appendEntry(folder(), gameFileName(Spelling::Editor), text);
        // lineBytes reports the measured length, above the limit; saveLongText refuses the whole
        // text when any one line is too long, so no "Long.qsl" appears.
        EXPECT_EQ(w.status, WriteStatus::LineTooLong);
        EXPECT_GT(w.lineBytes, kMaxLineBytes);
        const WriteResult t =
            saveLongText(folder(), QStringLiteral("Long"),
                         QStringLiteral("short\n") + text + QStringLiteral("\nend"));
        EXPECT_EQ(t.status, WriteStatus::LineTooLong);
    }
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), QByteArray("word\r\n"));
    EXPECT_EQ(entries(), QStringList{"game.QSD"});

    // A line of exactly kMaxLineBytes bytes is accepted and reads back whole, with no LongLines
    // problem.
    ASSERT_TRUE(appendEntry(folder(), gameFileName(Spelling::Editor), fits).ok());
    const LinesResult r = readGameWords(folder());
    EXPECT_EQ(r.check.problem, FileProblem::None);
    EXPECT_EQ(r.lines, (QStringList{"word", fits}));
    ASSERT_TRUE(saveLongText(folder(), QStringLiteral("Long"), fits).ok());
    EXPECT_EQ(readLongText(folder(), QStringLiteral("Long")).text, fits + QStringLiteral("\r\n"));
}

// ---- CP949 ---------------------------------------------------------------------------

TEST(Cp949, HangulRoundTrip) {
    const QString text = QString::fromUtf8("가나다 Hello 안녕하세요! ㄱㅏ 똠방각하 ①");
    // Only the first three syllables' bytes are pinned; ASCII passes through, and every non-ASCII
    // character here takes two bytes, so the size is the character count plus the count of those
    // characters.
    const Encoded e = encodeCp949(text);
    ASSERT_TRUE(e.ok);
    EXPECT_TRUE(e.bytes.startsWith(QByteArray("\xB0\xA1\xB3\xAA\xB4\xD9 Hello ")));
    qsizetype wide = 0;
    for (const QChar c : text)
        wide += c.unicode() >= 0x80;
    EXPECT_EQ(e.bytes.size(), text.size() + wide); // two bytes for each non-ASCII character
    EXPECT_EQ(decodeCp949(e.bytes), text);
}

TEST(Cp949, EveryHangulSyllableRoundTrips) {
    // All 11172 syllables from U+AC00 to U+D7A3 encode to two bytes each and decode back
    // unchanged.
    QString all;
    for (char32_t c = 0xAC00; c <= 0xD7A3; ++c)
        all += QChar(static_cast<char16_t>(c));
    const Encoded e = encodeCp949(all);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.bytes.size(), 2 * all.size());
    EXPECT_EQ(decodeCp949(e.bytes), all);
}

TEST(Cp949, DoubleByteCharactersAreThoseTakingTwoBytes) {
    struct Case {
        char32_t c;
        bool twoBytes;
    };
    // Two bytes only for characters CP949 encodes that way; ASCII, 0x80, 0 and characters with no
    // CP949 form are all false.
    const Case cases[] = {
        {U'a', false},    {U' ', false},  {U'~', false},   {0x7F, false},   {0x80, false},
        {U'가', true},    {U'힣', true},  {U'ㄱ', true},   {U'ㅏ', true},   {0x3000, true},
        {U'①', true},     {0x4E00, true}, {0x0E01, false}, {0xFFFD, false}, {0xD800, false},
        {0x1F600, false}, {0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDoubleByte(c.c), c.twoBytes) << std::hex << uint32_t(c.c);
    EXPECT_TRUE(isDoubleByte(QChar(0xAC00)));
    EXPECT_FALSE(isDoubleByte(QChar(u'A')));
    // The table agrees with the encoder for the whole plane.
    int mismatches = 0;
    // Over the whole first plane, surrogates skipped, the table must call a character double-byte
    // exactly when the encoder gives it two bytes; 0 is covered by the cases above.
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const Encoded e = encodeCp949(QString(QChar(static_cast<char16_t>(c))));
        const bool two = e.ok && e.bytes.size() == 2;
        mismatches += two != isDoubleByte(c);
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
