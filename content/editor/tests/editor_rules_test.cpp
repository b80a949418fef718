// What the editor accepts and refuses, and the messages naming the reason.
#include "content/editor/editor_rules.h"

#include <gtest/gtest.h>

namespace qs::editor {
namespace {

// Each row gives a kind, a level and a text, and the verdict checkEntry must return. Levels 0 to 5
// refuse any space. Levels 6 and 7 allow spaces up to 61 characters. The game-word kind is passed
// level -1 and follows the word rule with no length limit.
TEST(EditorRules, EntriesAreJudgedByKindAndLevel) {
    struct Case {
        Kind kind;
        int level;
        QString text;
        EntryVerdict verdict;
    };
    // saying61 sits just inside the 61-character limit and saying62 just outside it, so one
    // character decides between Write and TooLong.
    const QString saying61(61, QLatin1Char('s'));
    const QString saying62(62, QLatin1Char('s'));
    // The limit counts characters, not bytes: 61 of these syllables pass even though each needs
    // more than one byte in the files.
    const QString hangul61(61, QChar(0xAC00)); // a syllable counts one character
    // The rows fix which rule wins. An empty text is Empty for every kind and level. A line break
    // is refused even at levels 6 and 7, where spaces are allowed. A lone carriage return and the
    // Unicode separators U+2028 and U+2029 also count as line breaks.
    const Case cases[] = {
        {Kind::Entries, 0, QString(), EntryVerdict::Empty},
        {Kind::GameWords, -1, QString(), EntryVerdict::Empty},
        {Kind::Entries, 7, QString(), EntryVerdict::Empty},
        // words: no space anywhere, no length limit
        {Kind::Entries, 0, QStringLiteral("word"), EntryVerdict::Write},
        {Kind::Entries, 5, QString(500, QLatin1Char('w')), EntryVerdict::Write},
        {Kind::Entries, 2, QStringLiteral("two words"), EntryVerdict::SpaceInWord},
        {Kind::Entries, 3, QStringLiteral(" lead"), EntryVerdict::SpaceInWord},
        {Kind::Entries, 5, QStringLiteral("trail "), EntryVerdict::SpaceInWord},
        {Kind::GameWords, -1, QString(300, QLatin1Char('g')), EntryVerdict::Write},
        {Kind::GameWords, -1, QString::fromUtf8("게임 단어"), EntryVerdict::SpaceInWord},
        // sayings and proverbs: spaces allowed, at most 61 characters
        {Kind::Entries, 6, QStringLiteral("A saying with spaces"), EntryVerdict::Write},
        {Kind::Entries, 7, QStringLiteral("A proverb with spaces"), EntryVerdict::Write},
        {Kind::Entries, 6, saying61, EntryVerdict::Write},
        {Kind::Entries, 7, hangul61, EntryVerdict::Write},
        {Kind::Entries, 6, saying62, EntryVerdict::TooLong},
        {Kind::Entries, 7, hangul61 + QChar(0xAC00), EntryVerdict::TooLong},
        // a line break never makes a single entry
        {Kind::Entries, 1, QStringLiteral("a\nb"), EntryVerdict::LineBreak},
        {Kind::Entries, 7, QStringLiteral("one\r\ntwo"), EntryVerdict::LineBreak},
        {Kind::GameWords, -1, QStringLiteral("cr\r"), EntryVerdict::LineBreak},
        {Kind::Entries, 6, QStringLiteral("sep") + QChar(0x2028), EntryVerdict::LineBreak},
        {Kind::Entries, 0, QStringLiteral("par") + QChar(0x2029), EntryVerdict::LineBreak},
    };
    // Every row runs through the same two checks, whatever its verdict.
    for (const Case& c : cases) {
        const EntryCheck check = checkEntry(c.kind, c.level, c.text);
        // The kind, level and text are printed only when a row fails, naming that row.
        EXPECT_EQ(check.verdict, c.verdict)
            << int(c.kind) << " " << c.level << " " << c.text.toStdString();
        // length equals the text's QString size for every verdict, refusals included, so even a
        // refused saying carries its count.
        EXPECT_EQ(check.length, c.text.size());
    }
    // Pins the figure itself: the 62-character saying is refused yet reports 62, the number the
    // dialog test sees shown before its refusal.
    EXPECT_EQ(checkEntry(Kind::Entries, 6, saying62).length, 62);
}

// emptiesBox returns true for the verdicts after which the entry box is cleared: an accepted
// entry, a space in a word and a too-long saying. A line break returns false, so the text stays
// for correction.
TEST(EditorRules, OnlyTheRefusalsNamingAReasonKeepTheText) {
    EXPECT_TRUE(emptiesBox(EntryVerdict::Write));
    EXPECT_TRUE(emptiesBox(EntryVerdict::SpaceInWord));
    EXPECT_TRUE(emptiesBox(EntryVerdict::TooLong));
    EXPECT_FALSE(emptiesBox(EntryVerdict::LineBreak));
}

// entryFileName gives the file an entry goes to, in the editor's lower-case spelling. Each name
// must match levelFileName when letter case is ignored, so the practice reader finds what the
// editor writes.
TEST(EditorRules, EntriesGoToTheFilesTheReadersFindInTheEditorsSpelling) {
    const char* expected[] = {"sentence0.qsd", "sentence1.qsd", "sentence2.qsd", "sentence3.qsd",
                              "sentence4.qsd", "sentence5.qsd", "golden.qsd",    "proverb.qsd"};
    // Levels 0 to 7 cover all eight names; the first six are numbered sentence files, then golden
    // and proverb.
    for (int level = 0; level < 8; ++level) {
        EXPECT_EQ(entryFileName(Kind::Entries, level), QLatin1String(expected[level]));
        // isWordLevel splits at 6: levels 0 to 5 are word levels, while 6 and 7 hold sayings and
        // proverbs.
        EXPECT_EQ(isWordLevel(level), level < 6);
        // compare with Qt::CaseInsensitive returns 0 when the two spellings differ only in case,
        // as with golden.qsd and golden.QSD.
        EXPECT_EQ(entryFileName(Kind::Entries, level)
                      .compare(content::levelFileName(level), Qt::CaseInsensitive),
                  0);
    }
    // Level 8 is past the table and gives an empty name. The long-text kind has no fixed file,
    // since its file is named by the title the user types.
    EXPECT_EQ(entryFileName(Kind::Entries, 8), QString());
    EXPECT_EQ(entryFileName(Kind::GameWords, -1), QStringLiteral("game.qsd"));
    EXPECT_EQ(entryFileName(Kind::LongText, -1), QString());
}

// For each failed status tested, writeFailureMessage names the reason and ends with "Nothing was
// saved."; for Ok it returns an empty string. The title is passed separately for the BadTitle
// case.
TEST(EditorRules, FailureMessagesNameTheReasonAndSayNothingWasSaved) {
    using content::WriteResult;
    using content::WriteStatus;
    struct Case {
        WriteResult result;
        QString title;
        QStringList mentions;
    };
    // Each WriteResult sets only the fields its status uses: badChar for NotEncodable, and
    // fileName with error for Failed.
    WriteResult thai;
    thai.status = WriteStatus::NotEncodable;
    thai.badChar = 0x0E01;
    WriteResult control;
    control.status = WriteStatus::NotEncodable;
    control.badChar = 0x0001;
    WriteResult badTitle;
    badTitle.status = WriteStatus::BadTitle;
    WriteResult failed;
    failed.status = WriteStatus::Failed;
    failed.fileName = QStringLiteral("sentence2.qsd");
    failed.error = QStringLiteral("Permission denied");
    WriteResult lineBreak;
    lineBreak.status = WriteStatus::LineBreak;
    // Checks what each message must contain. The Thai letter appears itself, with its code and the
    // CP949 encoding named. The control character appears only by its code. The refused title
    // appears in quotes with the word "title". The failed write names both the file and the
    // system's error text.
    const Case cases[] = {
        {thai, {}, {QString(QChar(0x0E01)), QStringLiteral("U+0E01"), QStringLiteral("CP949")}},
        {control, {}, {QStringLiteral("U+0001")}},
        {badTitle, QStringLiteral("../up"), {QStringLiteral("\"../up\""), QStringLiteral("title")}},
        {failed, {}, {QStringLiteral("sentence2.qsd"), QStringLiteral("Permission denied")}},
        {lineBreak, {}, {QStringLiteral("line break")}},
    };
    // Every message must end in the same sentence and contain each of its row's mentions.
    for (const Case& c : cases) {
        const QString message = writeFailureMessage(c.result, c.title);
        EXPECT_TRUE(message.endsWith(QStringLiteral("Nothing was saved.")))
            << message.toStdString();
        for (const QString& m : c.mentions)
            EXPECT_TRUE(message.contains(m))
                << message.toStdString() << " lacks " << m.toStdString();
    }
    // The printable Thai letter is shown beside its code, but this control character must appear
    // only as U+0001.
    EXPECT_FALSE(writeFailureMessage(control).contains(QChar(0x0001))); // never shown raw
    WriteResult ok;
    ok.status = WriteStatus::Ok;
    // Ok yields an empty message rather than a failure text.
    EXPECT_EQ(writeFailureMessage(ok), QString());
    // The success text is the file name followed by " Save Successful!", the same text the dialog
    // test expects after saving a long text.
    EXPECT_EQ(saveSuccessMessage(QStringLiteral("Walk.qsl")),
              QStringLiteral("Walk.qsl Save Successful!"));
}

} // namespace
} // namespace qs::editor
