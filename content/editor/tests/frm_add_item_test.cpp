// The editor dialog driven through real clicks and keys on the offscreen platform, with
// the message boxes faked and the program folder a temporary one. The files are checked
// byte by byte afterwards.
#include "content/editor/frm_add_item.h"
#include "content/practice_files.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace qs::test {
namespace {

using editor::Kind;

// Encodes expected text the way the files are written and fails the test if any character has no
// CP949 form. The Korean files are compared byte by byte against this.
QByteArray cp949(const QString& text) {
    const content::Encoded e = content::encodeCp949(text);
    EXPECT_TRUE(e.ok);
    return e.bytes;
}

// Builds on the support fixtures' temporary program folder appDir and the faked message boxes
// recorded in dialogs. Each test holds at most one dialog at a time.
class AddItem : public ServicesFixture {
  protected:
    // The dialog is destroyed first, so it is gone before the base fixture tears down its
    // services.
    void TearDown() override {
        dialog.reset();
        ServicesFixture::TearDown();
    }

    // The kind is set in the static QStrokeMain::AddItemKind before the dialog is built, and each
    // test then checks the layout and behaviour for that kind.
    frmAddItem& open(Kind kind) {
        QStrokeMain::AddItemKind = qint16(kind);
        // Assigning a new dialog destroys any earlier one, so a loop can open one kind after
        // another.
        dialog = std::make_unique<frmAddItem>();
        dialog->show();
        // Waiting until the window is exposed and active lets key clicks reach the focused box,
        // and makes the focusWidget checks meaningful.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QCoreApplication::processEvents(); // what the dialog does once it is on screen
        return *dialog;
    }
    // Opens the entry form and chooses a level with the mouse.
    frmAddItem& openLevel(int level) {
        open(Kind::Entries);
        chooseLevel(level);
        return *dialog;
    }
    // Clicks the centre of the row's visual rectangle in the viewport, as a user would, so the
    // list's own click handling chooses the level.
    void chooseLevel(int level) {
        QListWidget* list = dialog->lstSelLevel;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(level)).center());
    }
    // Text1 is the one-line entry or title box; Text2 is the paragraph box of the long-text form.
    void type(const QString& keys) { QTest::keyClicks(dialog->Text1, keys); }
    void typeParagraph(const QString& keys) { QTest::keyClicks(dialog->Text2, keys); }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Command1 is Add. The layout test shows Command2 is Cancel, Command3 is Save and Command4 is
    // Exit.
    void add(const QString& entry) {
        type(entry);
        click(dialog->Command1);
    }
    // Lists everything in the program folder, hidden files included, sorted by name. Tests use it
    // to prove that no stray file was left.
    QStringList entries() const {
        return QDir(appDir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Only the texts of the recorded boxes, in the order they were raised.
    QStringList texts() const {
        QStringList t;
        for (const MsgCall& m : dialogs.messages)
            t << m.text;
        return t;
    }

    std::unique_ptr<frmAddItem> dialog;
};

// For each kind, checks the caption, which widgets are visible and enabled, and their places,
// given through twRect and twPoint against one fixed twSize. The entry form starts with Text1, Add
// and Save disabled until a level is chosen.
TEST_F(AddItem, EachKindIsLaidOutAsDesigned) {
    struct Shown {
        Kind kind;
        const char* caption;
        bool list, label1, label2, text2;
        QRect text1;
        bool text1Enabled;
        QPoint add, cancel, save, exit;
        bool addEnabled, saveEnabled;
    };
    const Shown cases[] = {
        {Kind::Entries, "Add Sentences each levels", true, false, false, false,
         twRect(110, 2240, 5535, 270), false, twPoint(4560, 120), twPoint(4560, 660),
         twPoint(4560, 1200), twPoint(4560, 1740), false, false},
        {Kind::LongText, "Add Paragraph", false, true, true, true, twRect(0, 250, 4635, 315), true,
         twPoint(4680, 900), twPoint(4680, 1400), twPoint(4680, 1900), twPoint(4680, 2400), false,
         true},
        {Kind::GameWords, "Add Words using the Game", false, true, false, false,
         twRect(120, 1210, 4215, 270), true, twPoint(4560, 520), twPoint(4560, 1020),
         twPoint(4560, 1520), twPoint(4560, 2020), true, false},
    };
    // The game form warns when its word file is missing, so the file is written first to keep the
    // message list empty for the check after the loop.
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    for (const Shown& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each open replaces the dialog from the previous row.
        frmAddItem& d = open(c.kind);
        EXPECT_EQ(d.windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(d.size(), twSize(5850, 3105));
        EXPECT_EQ(d.lstSelLevel->isVisible(), c.list);
        EXPECT_EQ(d.Label1->isVisible(), c.label1);
        EXPECT_EQ(d.Label2->isVisible(), c.label2);
        EXPECT_EQ(d.Text2->isVisible(), c.text2);
        EXPECT_EQ(d.Text1->geometry(), c.text1);
        EXPECT_EQ(d.Text1->isEnabled(), c.text1Enabled);
        EXPECT_EQ(d.Command1->pos(), c.add);
        EXPECT_EQ(d.Command2->pos(), c.cancel);
        EXPECT_EQ(d.Command3->pos(), c.save);
        EXPECT_EQ(d.Command4->pos(), c.exit);
        EXPECT_EQ(d.Command1->isEnabled(), c.addEnabled);
        EXPECT_EQ(d.Command3->isEnabled(), c.saveEnabled);
        // Everything lies inside the dialog.
        for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only visible direct children are held to the dialog's rectangle.
            if (w->isVisible()) {
                EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
        // Every kind opens in alphanumeric mode, not Hangul.
        EXPECT_FALSE(d.Text1->hangulMode());
    }
    EXPECT_TRUE(dialogs.messages.empty());

    frmAddItem& entries = open(Kind::Entries);
    EXPECT_EQ(entries.lstSelLevel->geometry(), twRect(110, 120, 4250, 1950));
    EXPECT_EQ(entries.lstSelLevel->toolTip(), QStringLiteral("Select level for input Sentence"));
    // ASSERT stops the test before items are indexed if the count is wrong.
    ASSERT_EQ(entries.lstSelLevel->count(), 8);
    // The rows must read exactly as levelCaptions gives them, in the same order.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(entries.lstSelLevel->item(i)->text(), content::levelCaptions().at(i));
    EXPECT_EQ(entries.Command1->text(), QStringLiteral("Add"));
    EXPECT_EQ(entries.Command2->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(entries.Command3->text(), QStringLiteral("Save"));
    EXPECT_EQ(entries.Command4->text(), QStringLiteral("Exit"));
    frmAddItem& paragraph = open(Kind::LongText);
    EXPECT_EQ(paragraph.Label1->text(), QStringLiteral("Input Title :"));
    EXPECT_EQ(paragraph.Label1->pos(), twPoint(0, 0));
    EXPECT_EQ(paragraph.Label2->text(), QStringLiteral("Input your paragraph :"));
    EXPECT_EQ(paragraph.Label2->pos(), twPoint(0, 650));
    EXPECT_EQ(paragraph.Text2->geometry(), twRect(0, 900, 4635, 1800));
    // On opening, the long-text form focuses the paragraph box and the game form focuses the word
    // box.
    EXPECT_EQ(QApplication::focusWidget(), paragraph.Text2);
    frmAddItem& game = open(Kind::GameWords);
    EXPECT_EQ(game.Label1->text(), QStringLiteral("Input Game's Words below"));
    EXPECT_EQ(game.Label1->pos(), twPoint(120, 840));
    EXPECT_EQ(QApplication::focusWidget(), game.Text1);
}

// level() is -1 until a row is chosen. Choosing a row locks the list and opens the entry box;
// Cancel reverses both and empties the box.
TEST_F(AddItem, ChoosingALevelOpensTheEntryBoxAndCancelGoesBackToTheList) {
    frmAddItem& d = open(Kind::Entries);
    EXPECT_EQ(d.level(), -1);
    chooseLevel(3);
    EXPECT_EQ(d.level(), 3);
    EXPECT_FALSE(d.lstSelLevel->isEnabled());
    EXPECT_TRUE(d.Command1->isEnabled());
    EXPECT_TRUE(d.Text1->isEnabled());
    EXPECT_FALSE(d.Command3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), d.Text1);
    type(QStringLiteral("half"));
    click(d.Command2);
    EXPECT_TRUE(d.lstSelLevel->isEnabled());
    EXPECT_FALSE(d.Text1->isEnabled());
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_EQ(d.level(), -1);
    // The keyboard chooses too: arrows move, Enter chooses.
    d.lstSelLevel->setFocus();
    // The list's current row is still 3 after Cancel, so Down moves to row 4 and Return chooses
    // it: 3 + 1 = 4.
    QTest::keyClick(d.lstSelLevel, Qt::Key_Down);
    EXPECT_TRUE(d.lstSelLevel->isEnabled());
    QTest::keyClick(d.lstSelLevel, Qt::Key_Return);
    EXPECT_EQ(d.level(), 4);
    // Nothing was added, so no file exists and no box was raised.
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Add, Return and keypad Enter each append the box's text as one CRLF-ended line, in the order
// typed. Afterwards the box is empty and keeps the focus.
TEST_F(AddItem, WordsAreAppendedInTheOrderTypedByAddOrEnter) {
    frmAddItem& d = openLevel(2);
    add(QStringLiteral("alpha"));
    type(QStringLiteral("beta"));
    QTest::keyClick(d.Text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1);
    type(QStringLiteral("gamma"));
    QTest::keyClick(d.Text1, Qt::Key_Enter);
    EXPECT_EQ(readAppFile(QStringLiteral("sentence2.qsd")),
              QByteArray("alpha\r\nbeta\r\ngamma\r\n"));
    // Only the level-2 file exists; it was created by the first add.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("sentence2.qsd")});
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_EQ(d.level(), 2); // still on the same level
    EXPECT_TRUE(dialogs.messages.empty());
}

// On a case-sensitive file system, writing golden.qsd would make a second file. The folder holding
// only golden.QSD, with readLevelFile seeing both lines, shows the existing file was found and
// appended to.
TEST_F(AddItem, EntriesGoToTheFileThePracticeReadsWhateverItsLetterCase) {
    writeAppFile(QStringLiteral("golden.QSD"), "Old saying\r\n");
    openLevel(6);
    add(QStringLiteral("New saying"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("golden.QSD")});
    EXPECT_EQ(content::readLevelFile(appDir.path(), 6).lines,
              (QStringList{QStringLiteral("Old saying"), QStringLiteral("New saying")}));
}

// Word levels and the game form refuse "two words" with one critical box and write nothing; saying
// levels write it. The box is emptied either way. A 200-letter word is then accepted where spaces
// were refused.
TEST_F(AddItem, SpacesAreRefusedInWordsButNotInSayingsAndWordsHaveNoLengthLimit) {
    // An empty game file keeps the missing-file warning out of the message count.
    writeAppFile(QStringLiteral("game.QSD"), "");
    struct Case {
        Kind kind;
        int level;
        QString file;
        bool spacesAllowed;
    };
    const Case cases[] = {
        {Kind::Entries, 0, QStringLiteral("sentence0.qsd"), false},
        {Kind::Entries, 5, QStringLiteral("sentence5.qsd"), false},
        {Kind::Entries, 6, QStringLiteral("golden.qsd"), true},
        {Kind::Entries, 7, QStringLiteral("proverb.qsd"), true},
        {Kind::GameWords, -1, QStringLiteral("game.QSD"), false},
    };
    const QString longWord(200, QLatin1Char('w'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Cleared for each row, so the count covers only this row's boxes.
        dialogs.messages.clear();
        if (c.kind == Kind::Entries)
            openLevel(c.level);
        else
            open(c.kind);
        add(QStringLiteral("two words"));
        EXPECT_EQ(dialog->Text1->text(), QString()); // emptied either way
        if (c.spacesAllowed) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(readAppFile(c.file), QByteArray("two words\r\n"));
            continue;
        }
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Don't Insert Space Between the Word"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quill-Stroke"));
        EXPECT_EQ(readAppFile(c.file), QByteArray());
        // The letters are ASCII, which CP949 writes as the same single bytes, so toLatin1 gives
        // the expected file bytes.
        add(longWord);
        EXPECT_EQ(readAppFile(c.file), longWord.toLatin1() + "\r\n");
        // Still one box: the long word raised nothing new.
        EXPECT_EQ(dialogs.messages.size(), 1u);
    }
}

// A pasted word is never cut by the box. One longer than a practice file's line is
// refused with a message and stays in the box; the longest that fits is added whole.
TEST_F(AddItem, AWordLongerThanAFileLineIsRefusedWholeAndNeverCut) {
    writeAppFile(QStringLiteral("game.QSD"), "word\r\n");
    frmAddItem& d = open(Kind::GameWords);
    const QString tooLong(40000, QLatin1Char('w'));
    // setText bypasses typing, so the box holds all 40000 characters; the box itself does not
    // shorten them.
    d.Text1->setText(tooLong); // as a paste sets it
    EXPECT_EQ(d.Text1->text().size(), 40000);
    click(d.Command1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The refusal quotes the size in bytes. 40000 ASCII letters are 40000 bytes, over
    // kMaxLineBytes, so the word stays in the box and the file keeps only its first line.
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("40000 bytes")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("Nothing was saved.")));
    EXPECT_EQ(d.Text1->text(), tooLong);
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), QByteArray("word\r\n"));

    dialogs.messages.clear();
    // Exactly kMaxLineBytes one-byte letters is the longest line that still fits, and it is
    // written whole with its CRLF.
    const QString fits(int(content::kMaxLineBytes), QLatin1Char('w'));
    d.Text1->setText(fits);
    click(d.Command1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), "word\r\n" + fits.toLatin1() + "\r\n");
}

// The game reads the first 500 words of its file: a word added beyond them is kept, and
// the user is told that the game will not use it.
TEST_F(AddItem, AGameWordBeyondTheFirst500IsAddedWithANote) {
    // Writes w1 to w499. "fivehundred" then becomes word 500 and raises no note, while "rocket"
    // becomes word 501, the first the game does not read.
    QByteArray words;
    for (int i = 1; i <= 499; ++i)
        words += "w" + QByteArray::number(i) + "\r\n";
    writeAppFile(QStringLiteral("game.QSD"), words);
    open(Kind::GameWords);
    add(QStringLiteral("fivehundred"));
    EXPECT_TRUE(dialogs.messages.empty());
    add(QStringLiteral("rocket"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The note is informational, and the word is still written, as the file's tail shows.
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("\"rocket\" was added to \"game.QSD\" as word 501, but the game "
                             "uses only the first 500 words of the file, so it will not come up "
                             "in the game."));
    EXPECT_TRUE(readAppFile(QStringLiteral("game.QSD")).endsWith("fivehundred\r\nrocket\r\n"));
}

// For levels 6 and 7, a 61-character saying is written. One more character is refused with two
// boxes: first the bare length "62" with no icon under the application's title, then the critical
// refusal. The file stays as it was after the 61, and the box is emptied.
TEST_F(AddItem, ASayingOf61CharactersIsAddedAndOneOf62IsRefusedShowingItsLength) {
    for (int level : {6, 7}) {
        SCOPED_TRACE(level);
        dialogs.messages.clear();
        // The name in the editor's spelling, which is the file the additions land in.
        const QString file = content::levelFileName(level, content::Spelling::Editor);
        frmAddItem& d = openLevel(level);
        // "A saying " is 9 characters, plus 52 'x' makes 61.
        const QString s61 = QStringLiteral("A saying ") + QString(52, QLatin1Char('x'));
        ASSERT_EQ(s61.size(), 61);
        add(s61);
        EXPECT_TRUE(dialogs.messages.empty());
        const QByteArray after61 = readAppFile(file);
        EXPECT_EQ(after61, s61.toLatin1() + "\r\n");

        add(s61 + QLatin1Char('y'));
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("62"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::None);
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(dialogs.messages[0].title, QString()); // the application's title
        EXPECT_EQ(dialogs.messages[1].text,
                  QStringLiteral("Sentence is too long to use this program !"));
        EXPECT_EQ(dialogs.messages[1].icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("Quill-Stroke"));
        EXPECT_EQ(readAppFile(file), after61);
        EXPECT_EQ(d.Text1->text(), QString());
    }
}

// With an empty box, Add and Return each raise the same critical box, two in all, and the focus
// stays in the box. The game file, created empty beforehand, stays empty, and no level file
// appears.
TEST_F(AddItem, EmptyInputIsRefusedAndWritesNothing) {
    writeAppFile(QStringLiteral("game.QSD"), "");
    for (Kind kind : {Kind::Entries, Kind::GameWords}) {
        dialogs.messages.clear();
        if (kind == Kind::Entries)
            openLevel(1);
        else
            open(kind);
        click(dialog->Command1);
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        for (const MsgCall& m : dialogs.messages) {
            EXPECT_EQ(m.text, QStringLiteral("That is no Input! "));
            EXPECT_EQ(m.icon, MsgIcon::Critical);
            EXPECT_EQ(m.title, QStringLiteral("Quill-Stroke"));
        }
        EXPECT_EQ(QApplication::focusWidget(), dialog->Text1);
    }
    EXPECT_EQ(entries(), QStringList{QStringLiteral("game.QSD")});
    EXPECT_EQ(readAppFile(QStringLiteral("game.QSD")), QByteArray());
}

// Shift+Space switches the box to Hangul. The keys gksrmf give 한글, Space adds a space, and dlqfur
// leaves 입력 with its last syllable open. Return commits that syllable, writes the line in CP949,
// and puts the box back into alphanumeric mode for the next entry.
TEST_F(AddItem, HangulIsComposedInTheEntryBoxAndTheBoxReturnsToAlphanumeric) {
    frmAddItem& d = openLevel(7);
    EXPECT_FALSE(d.Text1->hangulMode());
    QTest::keyClick(d.Text1, Qt::Key_Space, Qt::ShiftModifier); // the user switches
    ASSERT_TRUE(d.Text1->hangulMode());
    type(QStringLiteral("gksrmf"));
    QTest::keyClick(d.Text1, Qt::Key_Space);
    type(QStringLiteral("dlqfur"));
    EXPECT_TRUE(d.Text1->isComposing());      // the last syllable is still open ...
    QTest::keyClick(d.Text1, Qt::Key_Return); // ... and Enter takes it along
    EXPECT_EQ(readAppFile(QStringLiteral("proverb.qsd")),
              cp949(QString::fromUtf8("한글 입력\r\n")));
    EXPECT_FALSE(d.Text1->hangulMode());
    EXPECT_EQ(d.Text1->text(), QString());
}

// A line break, a Thai letter and an emoji beyond the 16-bit range each get one critical box
// naming the reason. The text stays in the box, and the file keeps only "kept\r\n".
TEST_F(AddItem, EntriesThePracticeFilesCannotHoldKeepTheTextAndWriteNothing) {
    writeAppFile(QStringLiteral("sentence1.qsd"), "kept\r\n");
    frmAddItem& d = openLevel(1);
    struct Case {
        QString text;
        QString mentions;
    };
    // The emoji is two UTF-16 units in a QString, yet it must be named by its single code point,
    // U+1F600.
    const Case cases[] = {
        {QStringLiteral("line\nbreak"), QStringLiteral("line break")},
        {QStringLiteral("thai") + QChar(0x0E01), QStringLiteral("U+0E01")},
        {QString::fromUtf8("smile\xF0\x9F\x98\x80"), QStringLiteral("U+1F600")},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        d.Text1->setText(c.text);
        click(d.Command1);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const MsgCall& m = dialogs.messages[0];
        EXPECT_TRUE(m.text.contains(c.mentions)) << m.text.toStdString();
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Nothing was saved."))) << m.text.toStdString();
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(d.Text1->text(), c.text); // left for the user to correct
    }
    EXPECT_EQ(readAppFile(QStringLiteral("sentence1.qsd")), QByteArray("kept\r\n"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("sentence1.qsd")});
}

// A folder named like the level file makes the write fail. The message quotes the file name, the
// word stays for another try, and the folder stays empty, so nothing was written inside it or
// beside it.
TEST_F(AddItem, AFailedWriteSaysSoKeepsTheTextAndLeavesTheFilesAsTheyWere) {
    // A folder standing where the level file would be: it cannot be opened for writing.
    ASSERT_TRUE(QDir(appDir.path()).mkdir(QStringLiteral("sentence3.qsd")));
    frmAddItem& d = openLevel(3);
    add(QStringLiteral("word"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("\"sentence3.qsd\"")));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("Nothing was saved.")));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("word"));
    EXPECT_TRUE(QDir(appFile(QStringLiteral("sentence3.qsd"))).isEmpty());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("sentence3.qsd")});
}

TEST_F(AddItem, AFullDiskIsReportedAndTheWordStays) {
    // Skipped where the device does not exist.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this system";
    // The word file is a link to a device on which every write fails for want of space.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), appFile(QStringLiteral("game.qsd"))));
    // The link counts as the word file, so opening raises no missing-file warning.
    frmAddItem& d = open(Kind::GameWords);
    EXPECT_TRUE(dialogs.messages.empty()); // the file is there
    // The open succeeds but the write fails; the failure is still reported and the word stays in
    // the box.
    add(QStringLiteral("rocket"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("Nothing was saved.")));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("rocket"));
}

// With no game file, opening raises exactly one "Fatal error!" box, yet the form stays usable. The
// first word creates game.qsd in the editor's lower-case spelling. Later words neither warn again
// nor create another file.
TEST_F(AddItem, WithoutAWordFileTheFormWarnsOnceAndTheFirstWordCreatesIt) {
    frmAddItem& d = open(Kind::GameWords);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Was Not found necessary files words game."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fatal error!"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1);
    add(QStringLiteral("rocket"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("game.qsd")});
    EXPECT_EQ(readAppFile(QStringLiteral("game.qsd")), QByteArray("rocket\r\n"));
    add(QStringLiteral("comet")); // no second warning
    // Lets queued events run, so a delayed second warning would also be counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // readGameWords finds the lower-case file and returns both words in the order added.
    EXPECT_EQ(content::readGameWords(appDir.path()).lines,
              (QStringList{QStringLiteral("rocket"), QStringLiteral("comet")}));
    // Cancel empties the box.
    type(QStringLiteral("half"));
    // In the game form, Cancel asks nothing, empties the box and keeps the focus there.
    click(d.Command2);
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), d.Text1);
}

// ---- Long texts ------------------------------------------------------------------------

TEST_F(AddItem, ALongTextInKoreanIsSavedAndReportedByItsFileName) {
    // The Hangul title names the file, so 가을 becomes 가을.qsl. The paragraph is saved in CP949 with
    // every line ended by CRLF, the last included. Success is announced by file name in a "File
    // Save" box.
    frmAddItem& d = open(Kind::LongText);
    QTest::keyClick(d.Text1, Qt::Key_Space, Qt::ShiftModifier);
    type(QStringLiteral("rkdmf"));            // 가을
    // Return in the title box does not save; it only moves the focus to the paragraph.
    QTest::keyClick(d.Text1, Qt::Key_Return); // on to the paragraph
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);
    EXPECT_EQ(d.Text1->text(), QString::fromUtf8("가을"));
    // The paragraph mixes a Korean line and an English one, switching the mode directly between
    // them.
    d.Text2->setHangulMode(true);
    typeParagraph(QStringLiteral("gksmf"));
    QTest::keyClick(d.Text2, Qt::Key_Return);
    d.Text2->setHangulMode(false);
    typeParagraph(QStringLiteral("Blue sky"));
    click(d.Command3);
    const QByteArray saved = cp949(QString::fromUtf8("하늘\r\nBlue sky\r\n"));
    EXPECT_EQ(readAppFile(QString::fromUtf8("가을.qsl")), saved);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8("가을.qsl Save Successful!"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("File Save"));
    // After a successful save, both boxes clear and the focus returns to the paragraph for the
    // next text.
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_EQ(d.Text2->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);

    // The same title again replaces the file without a question.
    d.Text1->setText(QString::fromUtf8("가을"));
    typeParagraph(QStringLiteral("Second"));
    click(d.Command3);
    // The old content is replaced, not appended to: only "Second\r\n" remains, and the folder
    // still holds a single file.
    EXPECT_EQ(readAppFile(QString::fromUtf8("가을.qsl")), QByteArray("Second\r\n"));
    EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("가을.qsl Save Successful!"),
                                    QString::fromUtf8("가을.qsl Save Successful!")}));
    EXPECT_EQ(entries(), QStringList{QString::fromUtf8("가을.qsl")});
}

// The input mode is the dialog's, not one box's: switched in either box, the other types
// in it too, and the Korean typed there is what is saved.
TEST_F(AddItem, TheModeSwitchedInOneBoxIsTheModeOfTheOther) {
    // Each row switches the mode in one box with one of two keys. It then checks that both boxes
    // are in Hangul mode and that keys typed in either box compose Korean into the saved file.
    const struct {
        const char* name;
        bool inTitle;   // switched in the title box, else in the paragraph box
        bool hangulKey; // the Hangul key, else Shift+Space
    } cases[] = {
        {"Shift+Space in the title", true, false},
        {"Hangul key in the title", true, true},
        {"Shift+Space in the paragraph", false, false},
        {"Hangul key in the paragraph", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAddItem& d = open(Kind::LongText);
        QWidget* where = c.inTitle ? static_cast<QWidget*>(d.Text1) : d.Text2;
        where->setFocus();
        // Key_Hangul is sent as a bare key event with no text; Shift+Space goes through keyClick.
        if (c.hangulKey)
            QTest::sendKeyEvent(QTest::Click, where, Qt::Key_Hangul, QString(), Qt::NoModifier);
        else
            QTest::keyClick(where, Qt::Key_Space, Qt::ShiftModifier);
        ASSERT_TRUE(d.Text1->hangulMode());
        ASSERT_TRUE(d.Text2->hangulMode());
        d.Text1->setFocus();
        type(QStringLiteral("dlfrl")); // 일기
        d.Text2->setFocus();
        typeParagraph(QStringLiteral("dkssud")); // 안녕
        click(d.Command3);
        EXPECT_EQ(readAppFile(QString::fromUtf8("일기.qsl")), cp949(QString::fromUtf8("안녕\r\n")));
        // Destroying the dialog and deleting the file gives the next row a fresh start, so its
        // file check cannot pass on an earlier save.
        dialog.reset();
        QFile::remove(appFile(QString::fromUtf8("일기.qsl")));
        dialogs.messages.clear();
    }
}

// Saving "seasons" over an existing Seasons.QSL rewrites that file under its existing spelling.
// The success message uses the existing name too.
TEST_F(AddItem, ATitleDifferingOnlyInLetterCaseReplacesThatFile) {
    writeAppFile(QStringLiteral("Seasons.QSL"), "old\r\n");
    frmAddItem& d = open(Kind::LongText);
    type(QStringLiteral("seasons"));
    typeParagraph(QStringLiteral("new"));
    click(d.Command3);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Seasons.QSL")});
    EXPECT_EQ(readAppFile(QStringLiteral("Seasons.QSL")), QByteArray("new\r\n"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Seasons.QSL Save Successful!")});
}

// Save checks the title first, then the text. Each refusal is a critical "File Save" box that
// moves the focus to the box needing input. No file is created.
TEST_F(AddItem, SaveAsksForATitleAndForText) {
    frmAddItem& d = open(Kind::LongText);
    typeParagraph(QStringLiteral("text"));
    click(d.Command3);
    EXPECT_EQ(QApplication::focusWidget(), d.Text1);
    d.Text2->clear();
    type(QStringLiteral("Title"));
    click(d.Command3);
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Input Title This Paragraph !"),
                                    QStringLiteral("There is no data to save !")}));
    for (const MsgCall& m : dialogs.messages) {
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("File Save"));
    }
    EXPECT_TRUE(entries().isEmpty());
}

// Titles with a slash, a parent reference, a backslash, or 300 letters are each refused, with the
// title quoted. Both boxes keep their text and the focus goes to the title. Neither the subfolder
// nor the folder above receives a file.
TEST_F(AddItem, AnUnsafeTitleIsRefusedByNameAndNothingIsWrittenAnywhere) {
    ASSERT_TRUE(QDir(appDir.path()).mkdir(QStringLiteral("sub")));
    const QString unsafe[] = {QStringLiteral("../escape"), QStringLiteral("sub/inside"),
                              QStringLiteral(".."), QStringLiteral("back\\slash"),
                              QString(300, QLatin1Char('t'))};
    frmAddItem& d = open(Kind::LongText);
    for (const QString& title : unsafe) {
        SCOPED_TRACE(title.toStdString());
        dialogs.messages.clear();
        d.Text1->setText(title);
        d.Text2->setPlainText(QStringLiteral("kept text"));
        click(d.Command3);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const MsgCall& m = dialogs.messages[0];
        EXPECT_TRUE(m.text.contains(QLatin1Char('"') + title + QLatin1Char('"')));
        EXPECT_TRUE(m.text.endsWith(QStringLiteral("Nothing was saved.")));
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("File Save"));
        EXPECT_EQ(d.Text1->text(), title);
        EXPECT_EQ(d.Text2->toPlainText(), QStringLiteral("kept text"));
        EXPECT_EQ(QApplication::focusWidget(), d.Text1);
    }
    EXPECT_EQ(entries(), QStringList{QStringLiteral("sub")});
    EXPECT_TRUE(QDir(appFile(QStringLiteral("sub"))).isEmpty());
    // Looks one level above the program folder for anything named escape*, which the title
    // "../escape" would have created.
    const QStringList escaped = QDir(appDir.path() + QStringLiteral("/.."))
                                    .entryList({QStringLiteral("escape*")}, QDir::AllEntries);
    EXPECT_TRUE(escaped.isEmpty());
}

// Two failures are tried. First, a Thai letter in the paragraph is refused before any write, and
// the focus goes to the paragraph. Second, a folder stands where Taken.qsl would go. In both cases
// the text stays, and Walk.qsl keeps its old content.
TEST_F(AddItem, AFailedSaveKeepsTheOldFileAndTheTextInTheBoxes) {
    writeAppFile(QStringLiteral("Walk.qsl"), "old\r\n");
    frmAddItem& d = open(Kind::LongText);
    d.Text1->setText(QStringLiteral("Walk"));
    d.Text2->setPlainText(QStringLiteral("new ") + QChar(0x0E01));
    click(d.Command3);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("U+0E01")));
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);

    // A folder in the way of the file: the write itself fails.
    dialogs.messages.clear();
    // The title "taken" is matched to the existing Taken.qsl regardless of case, so the message
    // quotes "Taken.qsl" and the folder blocks the write.
    ASSERT_TRUE(QDir(appDir.path()).mkdir(QStringLiteral("Taken.qsl")));
    d.Text1->setText(QStringLiteral("taken"));
    d.Text2->setPlainText(QStringLiteral("new"));
    click(d.Command3);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("\"Taken.qsl\"")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("Nothing was saved.")));
    EXPECT_EQ(d.Text1->text(), QStringLiteral("taken"));
    EXPECT_EQ(d.Text2->toPlainText(), QStringLiteral("new"));
    EXPECT_EQ(readAppFile(QStringLiteral("Walk.qsl")), QByteArray("old\r\n"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("Taken.qsl"), QStringLiteral("Walk.qsl")}));
}

// With only a title, Cancel asks nothing, clears nothing and moves the focus to the paragraph.
// Once a paragraph is typed, it asks a Yes/No question that defaults to No.
TEST_F(AddItem, CancelAsksOnlyWhenAParagraphWouldBeLost) {
    frmAddItem& d = open(Kind::LongText);
    type(QStringLiteral("Title only"));
    click(d.Command2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(d.Text1->text(), QStringLiteral("Title only"));
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);

    typeParagraph(QStringLiteral("Some text"));
    // The answers are used in order: No for the first Cancel, Yes for the second.
    dialogs.msgAnswers = {MsgResult::No, MsgResult::Yes};
    click(d.Command2);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const MsgCall& q = dialogs.messages[0];
    EXPECT_EQ(q.text, QStringLiteral("It may be Deleted input data. Do you want continue ?"));
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Critical);
    EXPECT_EQ(q.title, QStringLiteral("Add Paragraph"));
    EXPECT_EQ(q.defaultButton, MsgResult::No);
    EXPECT_EQ(d.Text2->toPlainText(), QStringLiteral("Some text")); // No: nothing changes
    click(d.Command2);
    EXPECT_EQ(dialogs.messages.size(), 2u);
    // Yes clears both boxes, the title included, and the folder stays empty.
    EXPECT_EQ(d.Text1->text(), QString());
    EXPECT_EQ(d.Text2->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), d.Text2);
    EXPECT_TRUE(entries().isEmpty());
}

// Escape, sent to whichever box has the focus in each form, must leave the dialog open; only Exit
// (Command4) hides it.
TEST_F(AddItem, ExitClosesTheDialogButAStrayEscapeDoesNot) {
    // An empty game file keeps the game form from raising its missing-file warning.
    writeAppFile(QStringLiteral("game.QSD"), "");
    for (Kind kind : {Kind::Entries, Kind::LongText, Kind::GameWords}) {
        frmAddItem& d = open(kind);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        click(d.Command4);
        EXPECT_FALSE(d.isVisible());
    }
}

} // namespace
} // namespace qs::test
