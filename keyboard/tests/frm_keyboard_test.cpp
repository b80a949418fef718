// The key drill through the real page: QTest key events, targets drawn from a scripted
// random source, level-end messages through the dialogs seam.
#include "assets/resources.h"
#include "keyboard/frm_keyboard.h"
#include "keyboard/key_painter.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTest>
#include <map>
#include <random>

namespace qs::test {
namespace {

// Shown after a level that has another after it; kFinished comes when the last course level ends.
const QString kNextStage = QStringLiteral("Go on the next stage.");
const QString kFinished = QStringLiteral("Finish exercise of keyboard");

// Drives a real frmKeyboard; random, dialogs, sound and frame are the fixture's fakes, read back
// to see draws, messages, sounds and the help line.
class FrmKeyboardTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Retry 1 makes a course level 2 x length + 1 right keys long; tests needing another count
        // set it before opening the page.
        QStrokeMain::RecurCount = 1;
        // Sound on, so each judged press leaves sndKey or sndWKey in sound.played.
        QStrokeMain::SoundOn = true;
    }
    void TearDown() override {
        // The page goes first, while the fixture's services it was built with still exist.
        page.reset();
        ServicesFixture::TearDown();
    }

    // Queues the random fractions that draw these characters of the level's group.
    void script(int level, const QString& targets) {
        const QString group = keyLevelGroup(level);
        for (QChar c : targets) {
            const qsizetype i = group.indexOf(c);
            ASSERT_GE(i, 0) << c.toLatin1();
            // A fraction of (i + 0.5) / size falls in the middle of character i, so the draw lands
            // on it: F, index 3 of level 0's seven, gets 0.5.
            random.values.push_back((double(i) + 0.5) / double(group.size()));
        }
    }
    // The page, shown, loaded; then at `level` with `targets` scripted.
    frmKeyboard& open(int level = 0, const QString& targets = QString()) {
        // The first target is drawn on loading; one that differs from the scripted one.
        const bool startsWithA = level == 0 && targets.startsWith(u'A');
        // Loading draws before the scripted level starts; had it drawn the first scripted
        // character, the drill's rule against the same target twice would refuse that character
        // when the level draws it.
        script(0, startsWithA ? QStringLiteral("S") : QStringLiteral("A"));
        page = std::make_unique<frmKeyboard>();
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->FormActivate();
        script(level, targets);
        // A changed list row starts the level and draws from the queue; row 0 is already current
        // after loading, so level 0 is started directly, and only when targets are scripted.
        if (level != 0)
            page->lstLevel()->setCurrentRow(level);
        else if (!targets.isEmpty())
            page->SetLevel(0);
        return *page;
    }
    // A click (press and release) on the level list's entry `row`.
    void clickRow(int row) {
        QListWidget* list = page->lstLevel();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // A key event as the platform sends it, with its event time.
    void sendKey(QEvent::Type type, Qt::Key key, quint64 time,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The timestamp lets the page tell a release paired with a press at the same moment from a
        // real release.
        QKeyEvent e(type, key, mods);
        e.setTimestamp(time);
        QApplication::sendEvent(page.get(), &e);
    }
    QString picture(int code) const { return page->drill().picture(code); }
    QString chr() const { return page->lblChr()->text(); }
    // Right and wrong counts as one string, such as 1/3.
    QString score() const { return page->lblScore()->text() + "/" + page->lblFault()->text(); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const MsgCall& m : dialogs.messages)
            texts << m.text;
        return texts;
    }
    // Every key image that shows a picture, by picture name.
    QStringList lit() const {
        // Names come in the drawing's key order, so expected lists follow that order, not the
        // order keys were lit.
        QStringList names;
        for (const KeyInfo& k : keyboardKeys())
            if (!picture(k.code).isEmpty())
                names << picture(k.code);
        return names;
    }

    // Replaced by each open, so a test may open the page more than once.
    std::unique_ptr<frmKeyboard> page;
};

TEST_F(FrmKeyboardTest, FormActivateWritesTheDrillHelpSentence) {
    open();
    frame.helper = QStringLiteral("View Help!");
    // FormActivate writes the help line whatever it held before.
    page->FormActivate();
    EXPECT_EQ(frame.helper, QStringLiteral("Exercise each key's position on keyboard.Important "
                                           "thing is used of appointed fingers. Press the "
                                           "indicated red key."));
}

TEST_F(FrmKeyboardTest, LoadsWithItsControlsAndTheFirstTargetOfLevelZero) {
    // 0.0 names no character and is drawn again; 3.5 / 7 names F. The empty queue at the end shows
    // exactly these two draws happened.
    random.values = {0.0, (3 + 0.5) / 7}; // 0 draws nothing: drawn again, F
    // Built without open: not shown, not activated, and with only these two fractions queued.
    frmKeyboard fresh;
    // The page's designed size in twips, turned into pixels.
    EXPECT_EQ(fresh.size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(fresh.backgroundName(), QStringLiteral("BackKeyboard"));
    QListWidget* list = fresh.lstLevel();
    ASSERT_NE(list, nullptr);
    const QStringList expected = {" Basic sentence",  " Left upper row", " 2'nd finger",
                                  " Right upper row", " Left lower row", " Right lower row",
                                  " Number / Code",   " My weak keys"};
    ASSERT_EQ(list->count(), expected.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->text(), expected[i]) << i;
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->geometry(), twRect(5925, 3540, 2085, 1470));
    EXPECT_EQ(fresh.mLevel(), 0);

    EXPECT_EQ(fresh.lblChr()->text(), QStringLiteral("F"));
    EXPECT_EQ(fresh.lblChr()->geometry(), twRect(3330, 150, 1290, 585));
    EXPECT_EQ(fresh.lblIndicator()->text(), QStringLiteral("LEFTHAND FIRST FINGER"));
    EXPECT_EQ(fresh.lblIndicator()->geometry(), twRect(4620, 930, 3360, 300));
    EXPECT_EQ(fresh.lblScore()->text(), QStringLiteral("0"));
    EXPECT_EQ(fresh.lblFault()->text(), QStringLiteral("0"));
    EXPECT_EQ(fresh.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Right "));
    EXPECT_EQ(fresh.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Wrong "));
    EXPECT_EQ(fresh.drill().picture('F'), QStringLiteral("Key70I"));
    EXPECT_EQ(random.values.size(), 0u);
}

TEST_F(FrmKeyboardTest, AllLevelsShowAtOnceWithoutAScrollBar) {
    open();
    QListWidget* list = page->lstLevel();
    EXPECT_EQ(list->geometry(), twRect(5925, 3540, 2085, 1470)); // its designed size stays
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QFontMetrics metrics(list->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect row = list->visualItemRect(list->item(i));
        EXPECT_TRUE(list->viewport()->rect().contains(row)) << i;
        EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()), row.width()) << i;
        // One pixel of slack for a row whose height rounds below the font's.
        EXPECT_LE(metrics.ascent() + metrics.descent(), row.height() + 1) << i;
    }
}

// Each case scripts the target the new level draws; the last case goes from row 6 back to row 0, a
// real row change.
TEST_F(FrmKeyboardTest, ChoosingAListEntryStartsThatLevel) {
    open();
    const struct {
        int row;
        QString target;
    } cases[] = {{3, "P"}, {6, "?"}, {0, "K"}};
    for (const auto& c : cases) {
        script(c.row, c.target);
        page->lstLevel()->setCurrentRow(c.row);
        EXPECT_EQ(page->mLevel(), c.row);
        EXPECT_EQ(chr(), c.target);
    }
}

TEST_F(FrmKeyboardTest, AClickOnTheListChoosesALevelAndTheKeysStayWithThePage) {
    open();
    page->setFocus();
    QListWidget* list = page->lstLevel();
    script(4, QStringLiteral("X"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(page->mLevel(), 4);
    EXPECT_EQ(chr(), QStringLiteral("X"));
    // The click chooses the level, but keyboard focus stays on the page, so keys are still judged.
    EXPECT_EQ(QApplication::focusWidget(), page.get());
}

TEST_F(FrmKeyboardTest, RightLowerRowAlternatesAndEndsAtTheFifthRightKey) {
    open(5, QStringLiteral("N"));
    random.values = {}; // the source now keeps answering N's fraction
    QString targets;
    // Five right keys, 2 x 2 x 1 + 1 for the two-character group, end level 5; no message may come
    // before the fifth.
    for (int i = 0; i < 5; ++i) {
        targets += chr();
        ASSERT_TRUE(dialogs.messages.empty()) << i;
        QTest::keyClick(page.get(), Qt::Key(chr().at(0).unicode()));
    }
    EXPECT_EQ(targets, QStringLiteral("NMNMN"));
    ASSERT_EQ(messageTexts(), QStringList{kNextStage});
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quill-Stroke"));
    // The level's end moves both the level and the list's row on to 6.
    EXPECT_EQ(page->mLevel(), 6);
    EXPECT_EQ(page->lstLevel()->currentRow(), 6);
    EXPECT_EQ(score(), QStringLiteral("5/0"));
    // One sndKey for each of the five right presses.
    EXPECT_EQ(sound.played.count(QStringLiteral("sndKey")), 5);
}

TEST_F(FrmKeyboardTest, TheTargetWithAShiftNotWantedIsWrongAndLitAgainAfterRelease) {
    open(0, QStringLiteral("J"));
    QTest::keyPress(page.get(), Qt::Key_J, Qt::ShiftModifier);
    // Crossed while held; the release lights it again because it is still the target.
    EXPECT_EQ(picture('J'), QStringLiteral("Key74X"));
    QTest::keyRelease(page.get(), Qt::Key_J, Qt::ShiftModifier);
    EXPECT_EQ(picture('J'), QStringLiteral("Key74I"));
    // The wrong press counts once, sndWKey is the only sound, and the target is kept.
    EXPECT_EQ(score(), QStringLiteral("0/1"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndWKey")});
    EXPECT_EQ(chr(), QStringLiteral("J"));
}

TEST_F(FrmKeyboardTest, TheTargetWithCtrlHeldIsRight) {
    open(0, QStringLiteral("JL"));
    QTest::keyPress(page.get(), Qt::Key_J, Qt::ControlModifier);
    // Ctrl does not spoil a right press: the key shows pressed and the next target, L, is lit at
    // once.
    EXPECT_EQ(picture('J'), QStringLiteral("Key74P"));
    EXPECT_EQ(picture('L'), QStringLiteral("Key76I"));
    QTest::keyRelease(page.get(), Qt::Key_J, Qt::ControlModifier);
    // Released, J goes dark since L is the target now.
    EXPECT_TRUE(picture('J').isEmpty());
    EXPECT_EQ(score(), QStringLiteral("1/0"));
    EXPECT_EQ(chr(), QStringLiteral("L"));
}

TEST_F(FrmKeyboardTest, TheColonLightsItsKeyAndTheLeftShiftAndTakesEitherShift) {
    // The platform may report the shifted key (Colon) or the plain one (Semicolon).
    for (Qt::Key reported : {Qt::Key_Colon, Qt::Key_Semicolon}) {
        // Opened afresh for each reported key, so both passes start from the same state.
        open(6, QStringLiteral(":"));
        EXPECT_EQ(lit(), (QStringList{"Key186I", "Key16LI"}));
        EXPECT_EQ(page->lblIndicator()->text(), QStringLiteral("RIGHTHAND LAST FINGER"));
        // The plain semicolon is queued so the same key follows with no Shift wanted.
        script(6, QStringLiteral(";"));
        // The right Shift held: only its mask matters.
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 62, 0, 0);
        QApplication::sendEvent(page.get(), &shift);
        QTest::keyPress(page.get(), reported, Qt::ShiftModifier);
        EXPECT_EQ(score(), QStringLiteral("1/0"));
        // The right press darkens the left Shift while the key itself stays lit for the semicolon.
        EXPECT_TRUE(picture(kLeftShiftImage).isEmpty());
        EXPECT_EQ(picture(186), QStringLiteral("Key186I")); // the semicolon comes next
        QTest::keyRelease(page.get(), reported, Qt::ShiftModifier);
        // Once released, only the key stays lit, now without a Shift.
        EXPECT_EQ(lit(), QStringList{"Key186I"});
    }
}

TEST_F(FrmKeyboardTest, AKeyTheInputMethodTakesDoesNotCountAndTheSameKeyAgainIsJudged) {
    // Each of these keys is judged as a press and then leaves the page in Hangul mode.
    for (Qt::Key switchKey : {Qt::Key_Hangul, Qt::Key_Space}) {
        open(0, QStringLiteral("DS"));
        const auto mods = switchKey == Qt::Key_Space ? Qt::ShiftModifier : Qt::NoModifier;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, switchKey, mods); // judged, then Hangul input
            QApplication::sendEvent(page.get(), &e);
        }
        // The switching key was judged wrong before it turned Hangul input on.
        ASSERT_TRUE(page->hangulMode());
        EXPECT_EQ(score(), QStringLiteral("0/1"));
        // In Hangul mode this D only turns the mode off and is not judged.
        QTest::keyClick(page.get(), Qt::Key_D); // 229: back to alphanumeric input
        EXPECT_FALSE(page->hangulMode());
        EXPECT_EQ(score(), QStringLiteral("0/1"));
        EXPECT_EQ(chr(), QStringLiteral("D"));
        EXPECT_EQ(picture('D'), QStringLiteral("Key68I"));
        // The same key pressed again is judged right, and S is drawn.
        QTest::keyClick(page.get(), Qt::Key_D);
        EXPECT_EQ(score(), QStringLiteral("1/1"));
        EXPECT_EQ(chr(), QStringLiteral("S"));
    }
}

TEST_F(FrmKeyboardTest, ThreeWrongKeysStayCrossedUntilOneRightKey) {
    open(1, QStringLiteral("WE"));
    for (Qt::Key k : {Qt::Key_Q, Qt::Key_Tab, Qt::Key_Return})
        QTest::keyClick(page.get(), k);
    // Tab (9), Q (81) and Return (13) stay crossed around the lit W; the list follows the
    // drawing's order.
    EXPECT_EQ(lit(), (QStringList{"Key9X", "Key81X", "Key87I", "Key13X"}));
    EXPECT_EQ(score(), QStringLiteral("0/3"));
    QTest::keyClick(page.get(), Qt::Key_W);
    // One right key clears every cross and lights the next target, E.
    EXPECT_EQ(lit(), QStringList{"Key69I"});
    EXPECT_EQ(score(), QStringLiteral("1/3"));
}

TEST_F(FrmKeyboardTest, ChoosingALevelWhileATargetIsLitDarkensItAndItsShift) {
    open(6, QStringLiteral("&"));
    EXPECT_EQ(lit(), (QStringList{"Key55I", "Key16LI"}));
    EXPECT_EQ(chr(), QStringLiteral("&")); // an ampersand shows as itself
    // Plain text, so the ampersand is taken neither as markup nor as a mnemonic.
    EXPECT_EQ(page->lblChr()->textFormat(), Qt::PlainText);
    // A wrong Z before the level change, which must clear it from the wrong keys too.
    QTest::keyClick(page.get(), Qt::Key_Z);
    script(2, QStringLiteral("T"));
    page->lstLevel()->setCurrentRow(2);
    // Only T is lit: the old target, its left Shift and the crossed Z are all dark.
    EXPECT_EQ(lit(), QStringList{"Key84I"});
    EXPECT_EQ(page->drill().shiftState(), 0);
    EXPECT_TRUE(page->drill().wrongKeys().empty());
}

TEST_F(FrmKeyboardTest, CountsGoOnAcrossLevelsAndModeChanges) {
    open(0, QStringLiteral("AS"));
    QTest::keyClick(page.get(), Qt::Key_A);
    QTest::keyClick(page.get(), Qt::Key_Q);
    script(3, QStringLiteral("UI"));
    page->lstLevel()->setCurrentRow(3);
    QTest::keyClick(page.get(), Qt::Key_U);
    QTest::keyPress(page.get(), Qt::Key_P);
    // A and U right, Q and the still held P wrong.
    EXPECT_EQ(score(), QStringLiteral("2/2"));

    // Another mode is chosen while P is held; the page comes back later.
    page->Deactivate();
    page->hide();
    EXPECT_EQ(lit(), QStringList{"Key73I"});
    // Four sounds, one per judged press.
    EXPECT_EQ(sound.played.size(), 4);
    QTest::keyClick(page.get(), Qt::Key_I); // reaches no hidden page
    page->show();
    page->FormActivate();
    // Coming back keeps the target and the level rather than starting level 3 again.
    EXPECT_EQ(chr(), QStringLiteral("I"));
    EXPECT_EQ(page->mLevel(), 3);
    QTest::keyClick(page.get(), Qt::Key_I);
    EXPECT_EQ(score(), QStringLiteral("3/2"));
    // levelHits counts only U and I, level 3's right keys, while the score also holds A.
    EXPECT_EQ(page->drill().levelHits(), 2);
}

TEST_F(FrmKeyboardTest, RetryZeroEndsEachLevelAtItsFirstRightKey) {
    QStrokeMain::RecurCount = 0;
    open(5, QStringLiteral("N"));
    script(6, QStringLiteral("1"));
    // The press of N ends level 5 and starts level 6 at once, drawing the scripted 1.
    QTest::keyPress(page.get(), Qt::Key_N);
    EXPECT_EQ(messageTexts(), QStringList{kNextStage});
    EXPECT_EQ(page->mLevel(), 6);
    EXPECT_EQ(chr(), QStringLiteral("1"));   // digits are drilled as unshifted keys
    EXPECT_EQ(lit(), QStringList{"Key49I"}); // the new level darkened the old target
    // N's release, no longer the target, leaves the new level's picture alone.
    QTest::keyRelease(page.get(), Qt::Key_N);
    EXPECT_EQ(lit(), QStringList{"Key49I"});

    // The last level ends with its own message; the target stays, held down, and each
    // further right press counts and brings the message again.
    QTest::keyPress(page.get(), Qt::Key_1);
    QTest::keyRelease(page.get(), Qt::Key_1);
    EXPECT_EQ(messageTexts(), (QStringList{kNextStage, kFinished}));
    EXPECT_EQ(lit(), QStringList{"Key49P"});
    EXPECT_EQ(chr(), QStringLiteral("1"));
    QTest::keyClick(page.get(), Qt::Key_1);
    EXPECT_EQ(messageTexts(), (QStringList{kNextStage, kFinished, kFinished}));
    // Three right presses: N, then 1 twice.
    EXPECT_EQ(score(), QStringLiteral("3/0"));
}

TEST_F(FrmKeyboardTest, ANegativeRetryRunsThroughTheRemainingLevelsOnceEach) {
    open(0, QStringLiteral("F"));
    const int minus[] = {-1, -32768};
    for (int recur : minus) {
        // Both -1 and the lowest 16-bit value end a level before any right key.
        QStrokeMain::RecurCount = qint16(recur);
        for (int start : {0, 4, 6}) {
            dialogs.messages.clear();
            // SetLevel runs from start to 6 at once: one next-stage message per level before 6,
            // then the finished message; from 4 that is two and one.
            page->SetLevel(qint16(start));
            QStringList expected;
            for (int level = start; level < 6; ++level)
                expected << kNextStage;
            expected << kFinished;
            EXPECT_EQ(messageTexts(), expected) << recur << " from " << start;
            EXPECT_EQ(page->mLevel(), 6);
            EXPECT_EQ(page->lstLevel()->currentRow(), 6);
        }
    }
    // Levels that end at once leave no key lit.
    EXPECT_TRUE(lit().isEmpty());
}

TEST_F(FrmKeyboardTest, AHugeRetryCountKeepsTheLastLevelGoing) {
    // 2 x 42 x 32767 does not fit the 16-bit count, yet the level must not end at its first right
    // key.
    QStrokeMain::RecurCount = 32767;
    open(6, QStringLiteral("~!"));
    QTest::keyClick(page.get(), Qt::Key_AsciiTilde, Qt::ShiftModifier);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(chr(), QStringLiteral("!"));
    // The next target, !, lights key 1 and the right Shift.
    EXPECT_EQ(lit(), (QStringList{"Key49I", "Key16RI"}));
}

TEST_F(FrmKeyboardTest, KeysTheDrawingLacksAreWrongWithoutAPicture) {
    open(0, QStringLiteral("K"));
    for (Qt::Key k : {Qt::Key_F5, Qt::Key_Left, Qt::Key_Escape, Qt::Key_unknown}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(type, k, Qt::NoModifier);
            QApplication::sendEvent(page.get(), &e);
        }
        // F5, Left, Escape and an unknown key each count as wrong but, having no drawn key, light
        // nothing.
        EXPECT_EQ(lit(), QStringList{"Key75I"}) << k;
    }
    EXPECT_EQ(score(), QStringLiteral("0/4"));
    // They are kept among the wrong keys though no picture shows them.
    EXPECT_EQ(page->drill().wrongKeys().size(), 4u);
    // Shift, Ctrl and Alt alone count neither way.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
        QTest::keyClick(page.get(), k);
    EXPECT_EQ(score(), QStringLiteral("0/4"));
}

TEST_F(FrmKeyboardTest, UpAndDownAreWrongKeysAndCtrlUpAndDownChooseTheLevel) {
    open(1, QStringLiteral("R"));
    // One right key in level 1, kept while plain Down and Up count as three wrong keys.
    QTest::keyClick(page.get(), Qt::Key_R);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(page.get(), k);
    EXPECT_EQ(page->mLevel(), 1); // the level and its right keys are kept
    EXPECT_EQ(page->drill().levelHits(), 1);
    EXPECT_EQ(score(), QStringLiteral("1/3"));

    // With Ctrl they move one level and are not judged.
    const struct {
        Qt::Key key;
        int level;
        QString target; // drawn by the new level
    } cases[] = {{Qt::Key_Down, 2, "T"}, {Qt::Key_Up, 1, "W"}, {Qt::Key_Up, 0, "D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Each Ctrl move starts the new level, whose draw takes the scripted target.
        script(c.level, c.target);
        QTest::keyClick(page.get(), c.key, Qt::ControlModifier);
        EXPECT_EQ(page->mLevel(), c.level);
        EXPECT_EQ(page->lstLevel()->currentRow(), c.level);
        EXPECT_EQ(chr(), c.target);
        EXPECT_EQ(page->drill().levelHits(), 0);
    }
    EXPECT_EQ(score(), QStringLiteral("1/3"));

    // Past either end nothing happens: the level goes on. The last entry is the weak keys.
    for (int level : {0, 7}) {
        SCOPED_TRACE(level);
        // Level 0 is scripted; level 7, the weak keys, draws its own target, so the test presses
        // whatever is shown with the Shift it wants.
        if (level == 0)
            script(level, QStringLiteral("AS"));
        page->SetLevel(qint16(level));
        const bool shift = page->drill().shiftState() != 0;
        QTest::keyClick(page.get(), chr().at(0).toLatin1(),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        const QString target = chr();
        // Ctrl+Up at level 0 or Ctrl+Down at the last row must keep the level, its target and its
        // one right key.
        QTest::keyClick(page.get(), level == 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(page->mLevel(), level);
        EXPECT_EQ(chr(), target);
        EXPECT_EQ(page->drill().levelHits(), 1);
    }
    EXPECT_EQ(score(), QStringLiteral("3/3"));
    // Ctrl with Shift as well is no level move: a wrong key like any other.
    QTest::keyClick(page.get(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(page->mLevel(), 7);
    EXPECT_EQ(score(), QStringLiteral("3/4"));
}

TEST_F(FrmKeyboardTest, AClickOnTheCurrentLevelStartsItAgain) {
    open(2, QStringLiteral("TY"));
    QTest::keyClick(page.get(), Qt::Key_T);
    ASSERT_EQ(page->drill().levelHits(), 1);
    script(2, QStringLiteral("V"));
    // Clicking the current row starts the level again: levelHits goes back to 0 and V is drawn,
    // while the score keeps the earlier T.
    clickRow(2);
    EXPECT_EQ(page->mLevel(), 2);
    EXPECT_EQ(page->drill().levelHits(), 0);
    EXPECT_EQ(chr(), QStringLiteral("V"));
    EXPECT_EQ(lit(), QStringList{"Key86I"});
    EXPECT_EQ(score(), QStringLiteral("1/0"));
}

TEST_F(FrmKeyboardTest, AfterTheLastLevelAClickOnItPlaysItAgain) {
    QStrokeMain::RecurCount = 0; // every level ends at its first right key
    open(6, QStringLiteral("1"));
    QTest::keyClick(page.get(), Qt::Key_1);
    ASSERT_EQ(messageTexts(), QStringList{kFinished});
    script(6, QStringLiteral("2"));
    // The last level, already finished, is played again from its start.
    clickRow(6);
    EXPECT_EQ(chr(), QStringLiteral("2"));
    EXPECT_EQ(lit(), QStringList{"Key50I"});
    EXPECT_EQ(page->drill().levelHits(), 0);
    EXPECT_EQ(messageTexts(), QStringList{kFinished}); // no message until it ends again
    QTest::keyClick(page.get(), Qt::Key_2);
    EXPECT_EQ(messageTexts(), (QStringList{kFinished, kFinished}));
}

TEST_F(FrmKeyboardTest, TheHighlightStaysOnTheLevelInPlayAfterAClickRanThroughTheLevels) {
    open(0, QStringLiteral("F"));
    QStrokeMain::RecurCount = -1;
    QListWidget* list = page->lstLevel();
    for (int row : {2, 6, 0}) {
        SCOPED_TRACE(row);
        dialogs.messages.clear();
        clickRow(row);
        // With Retry -1 a click on row r runs through to level 6, one message for each level from
        // r to 6: 7 - r.
        EXPECT_EQ(messageTexts().size(), 7 - row);
        EXPECT_EQ(page->mLevel(), 6);
        EXPECT_EQ(list->currentRow(), 6);
        QList<QListWidgetItem*> selected = list->selectedItems();
        ASSERT_EQ(selected.size(), 1);
        // Exactly one entry, row 6, is selected, not the row clicked.
        EXPECT_EQ(list->row(selected.first()), 6);
    }
}

TEST_F(FrmKeyboardTest, OnlyAClickPressedAndReleasedOnOneEntryChoosesIt) {
    open(0, QStringLiteral("F"));
    QListWidget* list = page->lstLevel();
    const QPoint row1 = list->visualItemRect(list->item(1)).center();
    const QPoint row4 = list->visualItemRect(list->item(4)).center();
    // Pressed on row 1 and released on row 4 is a drag, and a right click chooses nothing either.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row4); // dragged away
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row4);
    EXPECT_EQ(page->mLevel(), 0);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    EXPECT_EQ(chr(), QStringLiteral("F"));
}

TEST_F(FrmKeyboardTest, TheRightKeysStillNeededCountDownBesideTheCounts) {
    open();
    // 2 x L x Retry + 1 for each level.
    const int needed[] = {15, 9, 25, 9, 11, 5, 85};
    for (int level = 0; level < kKeyLevelCount; ++level) {
        page->SetLevel(qint16(level));
        EXPECT_EQ(page->lblToGo()->text(), QString::number(needed[level])) << level;
    }
    script(5, QStringLiteral("N"));
    page->SetLevel(5);
    QTest::keyClick(page.get(), Qt::Key_N);
    QTest::keyClick(page.get(), Qt::Key_Q); // wrong keys do not count
    // 2 x 2 x 1 + 1 = 5, less the one right N.
    EXPECT_EQ(page->lblToGo()->text(), QStringLiteral("4"));
    QStrokeMain::RecurCount = 3; // changed in the options while the drill was away
    // FormActivate recomputes with Retry 3: 2 x 2 x 3 + 1 - 1 = 12.
    page->FormActivate();
    EXPECT_EQ(page->lblToGo()->text(), QStringLiteral("12"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("To go "));
    EXPECT_EQ(page->lblToGo()->geometry(), twRect(6585, 630, 510, 300));
}

// Auto-repeat comes flagged, as unflagged presses with no release between, or as an unflagged
// release and press sharing a timestamp; none may count again.
TEST_F(FrmKeyboardTest, AKeyHeldDownCountsOnce) {
    open(0, QStringLiteral("AS"));
    auto send = [&](QEvent::Type type, Qt::Key key, bool repeat, quint64 time = 0) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        e.setTimestamp(time);
        QApplication::sendEvent(page.get(), &e);
    };
    // G is wrong; its flagged release and press pairs must not count again.
    send(QEvent::KeyPress, Qt::Key_G, false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, Qt::Key_G, true);
        send(QEvent::KeyPress, Qt::Key_G, true);
    }
    send(QEvent::KeyRelease, Qt::Key_G, false);
    send(QEvent::KeyPress, Qt::Key_A, false);
    send(QEvent::KeyRelease, Qt::Key_A, true);
    send(QEvent::KeyPress, Qt::Key_A, true); // would be wrong against the next target, S
    // Repeats the platform does not flag: presses without a release between them.
    send(QEvent::KeyPress, Qt::Key_A, false);
    send(QEvent::KeyPress, Qt::Key_A, false);
    // Only the first presses of G and A are judged: one wrong, one right.
    EXPECT_EQ(score(), QStringLiteral("1/1"));
    // A still shows pressed while held, and the next target, S, is lit.
    EXPECT_EQ(lit(), (QStringList{"Key65P", "Key83I"}));
    // A release and a press at the same moment: a repeat as X11 sends it, unflagged.
    send(QEvent::KeyRelease, Qt::Key_A, false, 5000);
    send(QEvent::KeyPress, Qt::Key_A, false, 5000);
    // Released at 5040, a time no press shares, so A is let go.
    send(QEvent::KeyRelease, Qt::Key_A, false, 5040);
    EXPECT_EQ(score(), QStringLiteral("1/1"));
    send(QEvent::KeyPress, Qt::Key_A, false, 5200); // pressed again
    // A new press at 5200 is judged, wrong against S.
    EXPECT_EQ(score(), QStringLiteral("1/2"));
}

// For each kind of press, an unflagged release and press at one timestamp is a repeat, so neither
// picture nor counts change until the real release.
TEST_F(FrmKeyboardTest, TheReleasesOfAHeldKeysUnflaggedRepeatsDoNotUndoItsPicture) {
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* whileHeld;
        const char* afterwards;
    } cases[] = {
        {"right key", Qt::Key_F, Qt::NoModifier, "Key70P", ""},
        {"target with a Shift not wanted", Qt::Key_F, Qt::ShiftModifier, "Key70X", "Key70I"},
        {"wrong key", Qt::Key_J, Qt::NoModifier, "Key74X", "Key74X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(0, QStringLiteral("FS"));
        // The Qt key codes of F and J equal the drill's codes 70 and 74.
        const int code = c.key;
        sendKey(QEvent::KeyPress, c.key, 1000, c.mods);
        ASSERT_EQ(picture(code), QString::fromLatin1(c.whileHeld));
        const QString counts = score();
        // X11 repeats: release and press of the key at one time, not flagged as repeats.
        for (quint64 time : {1500, 1533, 1566}) {
            sendKey(QEvent::KeyRelease, c.key, time, c.mods);
            sendKey(QEvent::KeyPress, c.key, time, c.mods);
            EXPECT_EQ(picture(code), QString::fromLatin1(c.whileHeld)) << time;
        }
        EXPECT_EQ(score(), counts);
        // Released at a time no press shares: the real release, leaving the picture of its case.
        sendKey(QEvent::KeyRelease, c.key, 1580, c.mods); // let go
        EXPECT_EQ(picture(code), QString::fromLatin1(c.afterwards));
        EXPECT_EQ(score(), counts);
    }
}

TEST_F(FrmKeyboardTest, MyWeakKeysDrillsTheWeakestKeysAndNamesThemInTheHelpLine) {
    open(0, QStringLiteral("F"));
    // Every key learnt (40 fast, right presses) but J, which is slow, and P, often wrong.
    page->setTypistSource([] {
        adaptive::Typist t;
        for (int key : adaptive::drillKeys()) {
            const qint64 errors = key == 'P' ? 10 : 0;
            const double ms = key == 'J' ? 900 : 250;
            t.history.push_back({key, 40, errors, 40 - errors, (40 - errors) * ms});
        }
        return t;
    });
    page->FormActivate();
    ASSERT_EQ(page->lstLevel()->count(), 8);
    EXPECT_EQ(page->lstLevel()->item(7)->text(), QStringLiteral(" My weak keys"));

    // A fixed seed gives the same 400 fractions each run; dividing by 2^32 keeps them in [0, 1).
    std::mt19937 gen(7);
    for (int i = 0; i < 400; ++i)
        random.values.push_back(double(gen()) / 4294967296.0);
    page->lstLevel()->setCurrentRow(7);
    EXPECT_EQ(page->mLevel(), 7);
    // The two weak keys, farthest from learnt first (P's 75 % right weighs more than J's
    // 900 ms), then the first learnt key in the drill's order.
    EXPECT_EQ(page->focusKeys(), (std::vector<int>{'P', 'J', 'A'}));
    EXPECT_EQ(frame.helper, QStringLiteral("Exercise each key's position on keyboard.Important "
                                           "thing is used of appointed fingers. Press the "
                                           "indicated red key. Weak keys now: P, J, A."));

    // With the Retry count 1 a round is 2 x 68 + 1 right keys, drawn from every key.
    std::map<QString, int> drawn;
    QString previous;
    // 137 = 2 x 68 x 1 + 1 right keys, the whole round; each target must differ from the one
    // before and come before any message.
    for (int i = 0; i < 137; ++i) {
        const QString c = chr();
        ASSERT_EQ(c.size(), 1);
        EXPECT_NE(c, previous) << i;
        previous = c;
        ++drawn[c];
        EXPECT_TRUE(messageTexts().isEmpty()) << i;
        const bool shift = page->drill().shiftState() != 0;
        // Pressed with Shift when the target wants one, so every press is right.
        QTest::keyClick(page.get(), c.at(0).toLatin1(), shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    EXPECT_EQ(score(), QStringLiteral("137/0"));
    EXPECT_EQ(messageTexts(), QStringList{kNextStage}); // and the level starts again
    EXPECT_EQ(page->mLevel(), 7);
    // The round reaches at least 20 different characters, not only the focus keys.
    EXPECT_GE(drawn.size(), 20u);
    for (const auto& [c, n] : drawn) {
        if (c != "J" && c != "P" && c != "A") {
            EXPECT_GT(drawn["J"], n) << c.toStdString();
            EXPECT_GT(drawn["P"], n) << c.toStdString();
        }
    }
    // In integer arithmetic 137 x 4 / 10 = 54, the least the three focus keys must take together.
    EXPECT_GE(drawn["J"] + drawn["P"] + drawn["A"], 137 * 4 / 10);

    // Back to a level of the course: its help sentence returns, its draw is the usual one.
    page->lstLevel()->setCurrentRow(5);
    // Level 5 draws from its own group again, not from the weak keys.
    EXPECT_TRUE(keyLevelGroup(5).contains(chr())) << chr().toStdString();
    EXPECT_EQ(frame.helper, QStringLiteral("Exercise each key's position on keyboard.Important "
                                           "thing is used of appointed fingers. Press the "
                                           "indicated red key."));
}

TEST(Hands, EachFingertipLiesUnderItsFingerMark) {
    QSvgRenderer hands(bitmapPath(QStringLiteral("Hands")));
    ASSERT_TRUE(hands.isValid());
    // The hands picture is 540 by 340, the pixels the finger marks are checked in.
    EXPECT_EQ(hands.defaultSize(), QSize(540, 340));
    QImage image(540, 340, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    hands.render(&p);
    p.end();
    for (const FingerInfo& f : keyboardFingers()) {
        const QRect mark = fingerMarkRect(f);
        // Each mark's centre must fall on an opaque fingertip, and the point 3 pixels above the
        // mark must be clear.
        EXPECT_EQ(qAlpha(image.pixel(mark.center())), 255) << f.name; // the finger
        EXPECT_EQ(qAlpha(image.pixel(mark.center().x(), mark.top() - 3)), 0) << f.name;
    }
    // The point 270, 300, halfway across, must be clear between the hands.
    EXPECT_EQ(qAlpha(image.pixel(270, 300)), 0); // room between the hands
}

// Pixels of the page as painted at a device pixel ratio.
QImage grabPage(QWidget& page, qreal dpr) {
    // Scaled by the device pixel ratio and filled black, so render paints logical coordinates into
    // device pixels.
    QImage image(page.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::black);
    page.render(&image);
    return image;
}

// The box around the pixels that differ in the rows of the keys (labels lie above them),
// left of x (logical pixels).
QRect changedKeyPixels(const QImage& a, const QImage& b, int leftOf = 540) {
    QRect box;
    const qreal dpr = a.devicePixelRatio();
    // Rows 85 to 228 in logical pixels, scaled to device pixels; the box unites every differing
    // pixel, so it is in device pixels too.
    for (int y = int(85 * dpr); y < int(229 * dpr); ++y)
        for (int x = 0; x < int(leftOf * dpr); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(FrmKeyboardTest, EachPictureCoversExactlyItsKeysRectangle) {
    open(2, QStringLiteral("B"));
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        // N comes before V because the previous pass ended with V as the target, and the drill
        // would not draw it twice in a row.
        script(2, QStringLiteral("N"));
        page->SetLevel(2);
        script(2, QStringLiteral("V"));
        page->SetLevel(2);
        const QImage lit = grabPage(*page, dpr);
        script(2, QStringLiteral("B"));
        page->SetLevel(2); // V dark, B lit
        const QImage dark = grabPage(*page, dpr);
        const KeyInfo& v = *findKey('V');
        // V's key rectangle in device pixels, to compare with the box of changed pixels.
        const QRect inPixels(keyRect(v).topLeft() * dpr, keyRect(v).size() * dpr);
        // V went dark and B was lit; B lies right of x = 212.
        EXPECT_EQ(changedKeyPixels(lit, dark, 212), inPixels);

        // Pressed and crossed cover the same rectangle, and differ from the lit key.
        QTest::keyPress(page.get(), Qt::Key_V);
        // V pressed while B is the target is crossed; against the dark picture only V's rectangle
        // changes.
        const QImage crossed = grabPage(*page, dpr);
        EXPECT_EQ(changedKeyPixels(dark, crossed), inPixels);
        QTest::keyRelease(page.get(), Qt::Key_V);
        script(2, QStringLiteral("V"));
        // B is right: it shows pressed, and the crossed V is cleared and lit again as the next
        // target, so both rectangles change.
        QTest::keyPress(page.get(), Qt::Key_B);
        const QImage pressed = grabPage(*page, dpr);
        const KeyInfo& b = *findKey('B');
        EXPECT_EQ(changedKeyPixels(crossed, pressed),
                  inPixels | QRect(keyRect(b).topLeft() * dpr, keyRect(b).size() * dpr));
        // Released so the next pass starts with no key held.
        QTest::keyRelease(page.get(), Qt::Key_B);
    }
}

} // namespace
} // namespace qs::test
