// The long-text page driven through real key and mouse events on the offscreen platform,
// with the clock, the dialogs (the chooser included) and the main frame faked. The long
// texts are CP949 files written into the temporary program folder.
#include "practice/paragraph/frm_paragraph.h"

#include "content/practice_files.h"
#include "practice/hint/swap_hint.h"
#include "practice/paragraph/fixed_pitch_row.h"
#include "practice/paragraph/frm_para_select.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "shell/input/two_set_keys.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

const QString kResultTitle = QStringLiteral("Result!");
const QString kFinish = QStringLiteral("Finish\r\nContinue exercise another sentence?");
QString repeatQuestion(int n) {
    return QStringLiteral("This long sentence exercise repeat %1times.\r\nRepeat again exercise?")
        .arg(n);
}

// A closed modal window hands the activation back to its owner, as a desktop does.
void reactivate(QDialog& closed) {
    QApplication::processEvents(); // the platform's news of the closed window first
    if (QWidget* owner = closed.parentWidget())
        QApplication::setActiveWindow(owner->window());
}

// One key press and release as the box receives them, modifiers already held (QTest
// would first press the modifier keys themselves, which count as keys of their own).
void sendKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

class ParagraphPage : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::SoundOn = true;
        QStrokeMain::RecurCount = 1;
        page = std::make_unique<frmParagraph>();
        page->show();
        QApplication::setActiveWindow(page.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        page.reset();
        ServicesFixture::TearDown();
    }

    // A long-text file in CP949, each line ended by CR LF.
    void writeText(const QString& title, const QStringList& lines) {
        QString text;
        for (const QString& line : lines)
            text += line + QStringLiteral("\r\n");
        const content::Encoded e = content::encodeCp949(text);
        ASSERT_TRUE(e.ok);
        writeAppFile(title + QStringLiteral(".qsl"), e.bytes);
    }

    // The next chooser selects `title` and clicks Ok; `before` runs first.
    void chooseNext(const QString& title, std::function<void()> before = {}) {
        dialogs.execHandlers.push_back([title, before](QDialog& d) {
            auto& chooser = dynamic_cast<frmParaSelect&>(d);
            chooser.show();
            const auto items = chooser.lstFile()->findItems(title, Qt::MatchExactly);
            EXPECT_EQ(items.size(), 1) << title.toStdString();
            if (!items.isEmpty())
                chooser.lstFile()->setCurrentItem(items.first());
            if (before)
                before();
            QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
            reactivate(chooser);
            return chooser.result();
        });
    }
    // The next chooser is cancelled.
    void cancelNext() {
        dialogs.execHandlers.push_back([](QDialog& d) {
            auto& chooser = dynamic_cast<frmParaSelect&>(d);
            chooser.show();
            QTest::mouseClick(chooser.Command1(), Qt::LeftButton);
            reactivate(chooser);
            return chooser.result();
        });
    }
    void open(const QString& title) {
        chooseNext(title);
        page->FormActivate();
    }

    HangulLineEdit* box(int i) const { return page->txtInput(i); }
    QString view(int i) const { return page->lblView(i)->text(); }
    QString marks(int i) const { return page->lblCheck(i)->text(); }
    QStringList views() const {
        QStringList v;
        for (int i = 0; i < frmParagraph::kLines; ++i)
            v << view(i);
        return v;
    }
    // Index of the one enabled box, -1 for none, -2 for more than one.
    int enabledBox() const {
        int found = -1;
        for (int i = 0; i < frmParagraph::kLines; ++i)
            if (box(i)->isEnabled())
                found = found == -1 ? i : -2;
        return found;
    }

    void type(int i, const QString& keys) { QTest::keyClicks(box(i), keys); }
    // Types a line as shown, its final blank included.
    void typeLine(int i) { type(i, view(i)); }
    void enter(int i) {
        QTest::keyClick(box(i), Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }
    QStringList messageTexts() const {
        QStringList t;
        for (const auto& m : dialogs.messages)
            t << m.text;
        return t;
    }
    // Types a line as shown, key by key as a Korean typist does in whatever mode the box
    // is in: the two-set keys of each Hangul syllable, every other character as itself.
    // No mode switch is pressed.
    void typeLineByKeys(int i) {
        for (const QChar c : view(i)) {
            QString keys;
            if (!twoset::appendKeys(c, keys))
                keys = c;
            for (const QChar k : keys) {
                // A letter key as a keyboard sends it: its key, Shift for a capital, and
                // the character it types in English mode.
                const char16_t u = QChar(k).toLower().unicode();
                if (u >= 'a' && u <= 'z') {
                    const bool upper = k.isUpper();
                    sendKey(box(i), Qt::Key(Qt::Key_A + (u - 'a')),
                            upper ? Qt::ShiftModifier : Qt::NoModifier, QString(k));
                } else {
                    QTest::keyClicks(box(i), QString(k));
                }
            }
        }
    }

    std::unique_ptr<frmParagraph> page;
};

TEST_F(ParagraphPage, ControlsStandAtTheirPlaces) {
    EXPECT_EQ(page->size(), twSize(8100, 5100));
    const int viewTops[] = {315, 645, 990, 1335, 1680};
    const QRect inputs[] = {twRect(345, 2475, 7485, 390), twRect(345, 2865, 7485, 390),
                            twRect(345, 3255, 7485, 390), twRect(345, 3645, 7485, 390),
                            twRect(345, 4035, 7485, 420)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page->lblView(i)->geometry(), twRect(255, viewTops[i], 7470, 270)) << i;
        EXPECT_EQ(page->lblCheck(i)->geometry(), page->lblView(i)->geometry()) << i;
        EXPECT_EQ(box(i)->geometry(), inputs[i]) << i;
        // one column: every box's edges at the first box's
        EXPECT_EQ(box(i)->x(), box(0)->x()) << i;
        EXPECT_EQ(box(i)->geometry().right(), box(0)->geometry().right()) << i;
        EXPECT_FALSE(box(i)->isEnabled()) << i;
        EXPECT_FALSE(box(i)->hasFrame());
        EXPECT_EQ(box(i)->palette().color(QPalette::Base), QColor(224, 224, 224));
        EXPECT_EQ(page->lblCheck(i)->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        EXPECT_EQ(QFontInfo(box(i)->font()).family(), QStringLiteral("NanumGothicCoding"));
        EXPECT_EQ(page->lblView(i)->font(), box(i)->font());
        EXPECT_EQ(page->lblCheck(i)->font(), box(i)->font());
        // Mark and model rows stack in this order: marks on top.
        EXPECT_GT(page->children().indexOf(page->lblCheck(i)),
                  page->children().indexOf(page->lblView(i)));
    }
    EXPECT_EQ(page->lblCheck(0)->toolTip(), QStringLiteral("Display window"));
    EXPECT_EQ(page->lblCheck(1)->toolTip(), QString());
    EXPECT_EQ(page->lblCheck(2)->toolTip(), QStringLiteral("Display window"));
    EXPECT_EQ(box(0)->toolTip(), QStringLiteral("Typing is here!"));
    EXPECT_EQ(box(1)->toolTip(), QString());
    EXPECT_EQ(page->cmdOpen()->text(), QStringLiteral("Select Sample."));
    EXPECT_EQ(page->cmdOpen()->geometry(), twRect(6075, 4530, 1755, 435));
    // 62 columns fit the rows after the text origin.
    const FixedPitchRow* row = page->lblView(0);
    EXPECT_LE(row->textOrigin() + 62 * row->columnWidth(), row->width());
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(box(i - 1)->nextInFocusChain(), box(i));
}

TEST_F(ParagraphPage, FirstActivationOpensTheChooserAndShowsTheFirstBlock) {
    writeText(QStringLiteral("Hello"), {QStringLiteral("  Hello world  ")});
    open(QStringLiteral("Hello"));
    EXPECT_EQ(frame.helper, QStringLiteral("Input a complete sentence."));
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(page->textFile(), QStrokeMain::AppFile(QStringLiteral("Hello.QSL")));
    EXPECT_EQ(page->text(), QStringLiteral("Hello world\r\n"));
    EXPECT_EQ(views(), QStringList({"Hello world ", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_TRUE(box(0)->hasFocus());
    EXPECT_FALSE(box(0)->hangulMode());
    EXPECT_TRUE(QStrokeMain::TimingReset);
    EXPECT_EQ(page->lastLine(), 0);
    EXPECT_EQ(page->repeatsLeft(), 1);
}

TEST_F(ParagraphPage, HelloWorldWithRetryOneShowsTheResultAndTheFinishQuestion) {
    for (const bool withEnter : {false, true}) {
        SCOPED_TRACE(withEnter ? "Enter" : "blank");
        dialogs.messages.clear();
        dialogs.msgAnswers = {MsgResult::Ok, MsgResult::No};
        writeText(QStringLiteral("Hello"), {QStringLiteral("Hello world")});
        open(QStringLiteral("Hello"));
        // Half a second between keys: 12 keys in 5.5 s.
        for (const QChar c : QStringLiteral("Hello world")) {
            type(0, QString(c));
            clock.advance(0.5);
        }
        if (withEnter)
            enter(0);
        else
            type(0, QStringLiteral(" "));
        EXPECT_EQ(QStrokeMain::StrokeCount, 0); // set back at the end of the text
        EXPECT_EQ(marks(0), QString(12, u'_'));
        EXPECT_EQ(box(0)->text(), QStringLiteral("Hello world "));
        ASSERT_EQ(dialogs.messages.size(), 2u);
        const auto& result = dialogs.messages[0];
        EXPECT_EQ(result.text, QStringLiteral("Speed : 131\r\nAcc'y : 100%"));
        EXPECT_EQ(result.title, kResultTitle);
        EXPECT_EQ(result.icon, MsgIcon::Information);
        EXPECT_EQ(result.buttons, MsgButtons::Ok);
        const auto& question = dialogs.messages[1];
        EXPECT_EQ(question.text, kFinish);
        EXPECT_EQ(question.title, QString());
        EXPECT_EQ(question.icon, MsgIcon::None);
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        // No: the page rests with the finished line on show and no box to type into.
        EXPECT_EQ(enabledBox(), -1);
        EXPECT_EQ(view(0), QStringLiteral("Hello world "));
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
        EXPECT_EQ(page->rightCount(), withEnter ? 24 : 12);
        EXPECT_EQ(page->wrongCount(), 0);
    }
}

TEST_F(ParagraphPage, FinishYesOpensTheChooserForAnotherText) {
    writeText(QStringLiteral("One"), {QStringLiteral("ab")});
    writeText(QStringLiteral("Two"), {QStringLiteral("cd")});
    open(QStringLiteral("One"));
    dialogs.msgAnswers = {MsgResult::Ok, MsgResult::Yes};
    chooseNext(QStringLiteral("Two"));
    typeLine(0);
    EXPECT_EQ(messageTexts().last(), kFinish);
    EXPECT_EQ(views(), QStringList({"cd ", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_EQ(page->textFile(), QStrokeMain::AppFile(QStringLiteral("Two.QSL")));
}

TEST_F(ParagraphPage, WrongCharactersAreDrawnAgainInRedOverTheModel) {
    writeText(QStringLiteral("T"), {QStringLiteral("ab"), QStringLiteral("next")});
    open(QStringLiteral("T"));
    type(0, QStringLiteral("ax"));
    EXPECT_EQ(marks(0), QStringLiteral("_b"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndWKey")});
    QTest::keyClick(box(0), Qt::Key_Backspace);
    EXPECT_EQ(marks(0), QStringLiteral("_"));
    type(0, QStringLiteral("b"));
    EXPECT_EQ(marks(0), QStringLiteral("__"));
    // The blank is judged right and finishes the line; the next line takes over.
    type(0, QStringLiteral(" "));
    EXPECT_EQ(marks(0), QStringLiteral("___"));
    EXPECT_EQ(page->rightCount(), 3);
    EXPECT_EQ(page->wrongCount(), 1);
    EXPECT_EQ(enabledBox(), 1);
    EXPECT_TRUE(box(1)->hasFocus());
    EXPECT_EQ(box(0)->text(), QStringLiteral("ab "));
    EXPECT_TRUE(QStrokeMain::TimingReset); // a new measurement starts with line 1
}

TEST_F(ParagraphPage, HangulSyllablesAreJudgedOnceFinished) {
    writeText(QStringLiteral("K"), {QStringLiteral("가나"), QStringLiteral("다")});
    open(QStringLiteral("K"));
    EXPECT_EQ(view(0), QStringLiteral("가나 "));
    EXPECT_TRUE(box(0)->hangulMode()); // a Korean line starts in Hangul input
    QTest::keyClick(box(0), Qt::Key_R);
    QTest::keyClick(box(0), Qt::Key_K);
    EXPECT_EQ(box(0)->text(), QString()); // 가 is still being composed
    EXPECT_EQ(marks(0), QString());
    QTest::keyClick(box(0), Qt::Key_S);
    QTest::keyClick(box(0), Qt::Key_K); // 가 is done, 나 begins
    EXPECT_EQ(box(0)->text(), QStringLiteral("가"));
    EXPECT_EQ(marks(0), QString()); // its verdict waits for the next character
    QTest::keyClick(box(0), Qt::Key_Space);
    EXPECT_EQ(box(0)->text(), QStringLiteral("가나 "));
    EXPECT_EQ(marks(0), QStringLiteral("\uFF3F\uFF3F_"));
    EXPECT_EQ(page->rightCount(), 3);
    EXPECT_EQ(page->wrongCount(), 0);
    EXPECT_TRUE(QStrokeMain::TimingReset); // the line is done: a new measurement
    EXPECT_EQ(enabledBox(), 1);
    EXPECT_TRUE(box(1)->hangulMode()); // so does the next one
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(ParagraphPage, AWrongSyllableIsMarkedWithTheModelSyllable) {
    writeText(QStringLiteral("K"), {QStringLiteral("가나")});
    open(QStringLiteral("K"));
    box(0)->setHangulMode(true);
    for (const Qt::Key k : {Qt::Key_R, Qt::Key_K, Qt::Key_R, Qt::Key_K}) // 가가
        QTest::keyClick(box(0), k);
    QTest::keyClick(box(0), Qt::Key_Space);
    EXPECT_EQ(marks(0), QStringLiteral("\uFF3F나_"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndWKey")});
}

TEST_F(ParagraphPage, TwelveLinesWalkThroughThreeBlocks) {
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("line %1").arg(i);
    writeText(QStringLiteral("Twelve"), lines);
    dialogs.msgAnswers = {MsgResult::Ok, MsgResult::No};
    open(QStringLiteral("Twelve"));
    EXPECT_EQ(views(), QStringList({"line 1 ", "line 2 ", "line 3 ", "line 4 ", "line 5 "}));
    for (int i = 0; i < 4; ++i) {
        typeLine(i);
        EXPECT_EQ(enabledBox(), i + 1);
        EXPECT_EQ(box(i)->text(), view(i)); // finished lines stay on show
        EXPECT_EQ(marks(i), QString(view(i).size(), u'_'));
    }
    typeLine(4);
    EXPECT_EQ(views(), QStringList({"line 6 ", "line 7 ", "line 8 ", "line 9 ", "line 10 "}));
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_TRUE(box(0)->hasFocus());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box(i)->text(), QString()) << i;
        EXPECT_EQ(marks(i), QString()) << i;
    }
    for (int i = 0; i < 5; ++i)
        typeLine(i);
    EXPECT_EQ(views(), QStringList({"line 11 ", "line 12 ", "", "", ""}));
    EXPECT_EQ(page->lastLine(), 1);
    typeLine(0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(enabledBox(), 1);
    typeLine(1);
    EXPECT_EQ(messageTexts(), QStringList({QStringLiteral("Speed : \r\nAcc'y : 100%"), kFinish}));
    EXPECT_EQ(enabledBox(), -1);
    EXPECT_EQ(page->rightCount(), 9 * 7 + 3 * 8);
}

TEST_F(ParagraphPage, TextEndingWithTheFifthLineEndsOnAnEmptyBlock) {
    writeText(QStringLiteral("Five"), {"a", "b", "c", "d", "e"});
    dialogs.msgAnswers = {MsgResult::Ok, MsgResult::No};
    open(QStringLiteral("Five"));
    EXPECT_EQ(page->lastLine(), 4);
    for (int i = 0; i < 4; ++i)
        typeLine(i);
    EXPECT_TRUE(dialogs.messages.empty());
    typeLine(4);
    EXPECT_EQ(messageTexts().last(), kFinish);
    EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), -1); // nothing left to type
}

TEST_F(ParagraphPage, RetryThreeRepeatsTheTextTwiceBeforeTheFinishQuestion) {
    QStrokeMain::RecurCount = 3;
    writeText(QStringLiteral("R"), {QStringLiteral("ab"), QStringLiteral("cd")});
    open(QStringLiteral("R"));
    EXPECT_EQ(page->repeatsLeft(), 3);
    // The file is read once: a pass after it was deleted still shows the text.
    QFile::remove(appFile(QStringLiteral("R.qsl")));
    dialogs.msgAnswers = {MsgResult::Ok,  MsgResult::Yes, MsgResult::Ok,
                          MsgResult::Yes, MsgResult::Ok,  MsgResult::No};
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(views(), QStringList({"ab ", "cd ", "", "", ""})) << pass;
        EXPECT_EQ(enabledBox(), 0) << pass;
        typeLine(0);
        typeLine(1);
    }
    const QStringList texts = messageTexts();
    ASSERT_EQ(texts.size(), 6);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Speed : ")));
    EXPECT_EQ(texts[1], repeatQuestion(2));
    EXPECT_EQ(dialogs.messages[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages[1].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.messages[1].title, QString());
    EXPECT_EQ(texts[3], repeatQuestion(1));
    EXPECT_EQ(texts[5], kFinish);
    EXPECT_EQ(page->repeatsLeft(), 0);
}

// Enter in the chooser opens the title it shows selected: the first at the first opening,
// later the one last chosen, also after the page was left.
TEST_F(ParagraphPage, ChooserEnterOpensTheFirstThenTheLastChosenTitle) {
    writeText(QStringLiteral("A"), {QStringLiteral("first text")});
    writeText(QStringLiteral("B"), {QStringLiteral("second text")});
    QStringList shownSelected;
    auto enterNext = [&] {
        dialogs.execHandlers.push_back([&shownSelected](QDialog& d) {
            auto& chooser = dynamic_cast<frmParaSelect&>(d);
            chooser.show();
            QApplication::setActiveWindow(&chooser);
            shownSelected << chooser.selectedTitle();
            QTest::keyClick(chooser.lstFile(), Qt::Key_Return);
            reactivate(chooser);
            return chooser.result();
        });
    };
    enterNext();
    page->FormActivate();
    EXPECT_EQ(view(0), QStringLiteral("first text "));

    chooseNext(QStringLiteral("B"));
    QTest::mouseClick(page->cmdOpen(), Qt::LeftButton);
    EXPECT_EQ(view(0), QStringLiteral("second text "));

    page->Deactivate();
    enterNext();
    page->FormActivate();
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(shownSelected, QStringList({"A", "B"}));
    EXPECT_EQ(view(0), QStringLiteral("second text "));
    EXPECT_EQ(page->textFile(), QStrokeMain::AppFile(QStringLiteral("B.QSL")));
}

TEST_F(ParagraphPage, RepeatNoOpensTheChooser) {
    QStrokeMain::RecurCount = 2;
    writeText(QStringLiteral("R"), {QStringLiteral("ab")});
    open(QStringLiteral("R"));
    dialogs.msgAnswers = {MsgResult::Ok, MsgResult::No};
    cancelNext();
    typeLine(0);
    EXPECT_EQ(messageTexts().last(), repeatQuestion(1));
    EXPECT_TRUE(dialogs.execHandlers.empty()); // the chooser was shown, and cancelled
    EXPECT_EQ(enabledBox(), -1);
    EXPECT_EQ(view(0), QStringLiteral("ab ")); // the finished text stays on show
}

TEST_F(ParagraphPage, RetryZeroOrLessCountsBelowZeroAndNeverAsksFinish) {
    for (const qint16 retry : {qint16(0), qint16(-2)}) {
        SCOPED_TRACE(retry);
        QStrokeMain::RecurCount = retry;
        dialogs.messages.clear();
        page = std::make_unique<frmParagraph>(); // a page that has no text chosen yet
        page->show();
        // Yes repeats the same text; after the second end No moves on to the chooser.
        dialogs.msgAnswers = {MsgResult::Ok, MsgResult::Yes, MsgResult::Ok, MsgResult::No};
        writeText(QStringLiteral("Z"), {QStringLiteral("ab")});
        open(QStringLiteral("Z"));
        EXPECT_EQ(page->repeatsLeft(), retry);
        typeLine(0);
        cancelNext();
        typeLine(0);
        const QStringList texts = messageTexts();
        ASSERT_EQ(texts.size(), 4);
        EXPECT_EQ(texts[1], repeatQuestion(retry - 1));
        EXPECT_EQ(texts[3], repeatQuestion(retry - 2));
        EXPECT_FALSE(texts.contains(kFinish));
        EXPECT_EQ(page->repeatsLeft(), retry - 2);
    }
}

TEST_F(ParagraphPage, EmptyTextEndsAtOnceAndRepeatsWithoutGrowingTheStack) {
    // Only empty lines: nothing to show, the result box comes at once; each Yes starts a
    // pass that ends at once again.
    QStrokeMain::RecurCount = 2000;
    writeAppFile(QStringLiteral("Empty.qsl"), "\r\n\r\n");
    for (int i = 0; i < 1999; ++i) {
        dialogs.msgAnswers.push_back(MsgResult::Ok);
        dialogs.msgAnswers.push_back(MsgResult::Yes);
    }
    dialogs.msgAnswers.push_back(MsgResult::Ok);
    dialogs.msgAnswers.push_back(MsgResult::No);
    open(QStringLiteral("Empty"));
    EXPECT_EQ(dialogs.messages.size(), 4000u);
    EXPECT_EQ(dialogs.messages[1].text, repeatQuestion(1999));
    EXPECT_EQ(dialogs.messages.back().text, kFinish);
    EXPECT_EQ(enabledBox(), -1);
}

TEST_F(ParagraphPage, LeavingAndComingBackOpensTheChooserAgain) {
    writeText(QStringLiteral("T"), {QStringLiteral("abc")});
    open(QStringLiteral("T"));
    type(0, QStringLiteral("ab"));
    const qint64 right = page->rightCount();
    QStrokeMain::StrokeCount = 7;
    QStrokeMain::TimingReset = false;
    box(0)->setHangulMode(true);
    page->Deactivate();
    EXPECT_TRUE(QStrokeMain::TimingReset);
    EXPECT_EQ(QStrokeMain::StrokeCount, 0);
    EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(marks(0), QString());
    EXPECT_EQ(box(0)->text(), QString());
    EXPECT_EQ(enabledBox(), -1);
    EXPECT_EQ(page->textFile(), QString());
    EXPECT_FALSE(box(0)->hangulMode());

    cancelNext();
    page->FormActivate();
    EXPECT_TRUE(dialogs.execHandlers.empty()); // the chooser came
    EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), -1);
    EXPECT_EQ(page->rightCount(), right); // the page's counts go on
}

TEST_F(ParagraphPage, ActivatingAgainWhileATextIsChosenRestartsIt) {
    QStrokeMain::RecurCount = 2;
    writeText(QStringLiteral("T"), {"one", "two"});
    open(QStringLiteral("T"));
    typeLine(0);
    EXPECT_EQ(enabledBox(), 1);
    page->FormActivate(); // no Deactivate in between: the same page chosen again
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
    EXPECT_EQ(views(), QStringList({"one ", "two ", "", "", ""}));
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_EQ(box(0)->text(), QString());
    EXPECT_EQ(page->repeatsLeft(), 2);
}

TEST_F(ParagraphPage, CancelledChooserLeavesATextInProgressAlone) {
    writeText(QStringLiteral("T"), {"one", "two"});
    open(QStringLiteral("T"));
    typeLine(0);
    type(1, QStringLiteral("tw"));
    cancelNext();
    QTest::mouseClick(page->cmdOpen(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(enabledBox(), 1);
    EXPECT_EQ(box(1)->text(), QStringLiteral("tw"));
    EXPECT_EQ(marks(1), QStringLiteral("__"));
}

TEST_F(ParagraphPage, ChoosingAnotherTextMidwayLeavesOnlyTheFirstBoxEnabled) {
    writeText(QStringLiteral("A"), {"one", "two", "three"});
    writeText(QStringLiteral("B"), {"four"});
    open(QStringLiteral("A"));
    typeLine(0);
    typeLine(1);
    EXPECT_EQ(enabledBox(), 2);
    chooseNext(QStringLiteral("B"));
    QTest::mouseClick(page->cmdOpen(), Qt::LeftButton);
    EXPECT_EQ(views(), QStringList({"four ", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_EQ(marks(0), QString());
    EXPECT_EQ(box(1)->text(), QString());
}

TEST_F(ParagraphPage, FocusGivenToThePageGoesOnToTheEnabledBox) {
    writeText(QStringLiteral("T"), {"one", "two"});
    // Without a text no box is enabled: the page keeps the focus.
    page->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), page.get());
    open(QStringLiteral("T"));
    typeLine(0);
    ASSERT_EQ(enabledBox(), 1);
    page->cmdOpen()->setFocus(); // the user was on the button
    ASSERT_EQ(QApplication::focusWidget(), page->cmdOpen());
    page->setFocus(Qt::OtherFocusReason); // the shell hands the focus to the page
    EXPECT_EQ(QApplication::focusWidget(), box(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    EXPECT_EQ(box(1)->text(), QStringLiteral("t"));
    EXPECT_EQ(marks(1), QStringLiteral("_"));
    // a click on the page's ground also leaves the keys with the box being typed
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), box(1));
}

TEST_F(ParagraphPage, ClickingIntoTheBoxPutsTheCaretBackAtTheEnd) {
    writeText(QStringLiteral("T"), {QStringLiteral("abcdefgh")});
    open(QStringLiteral("T"));
    type(0, QStringLiteral("abcde"));
    const QPoint middle(box(0)->width() / 8, box(0)->height() / 2);
    QTest::mouseClick(box(0), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(box(0)->cursorPosition(), 5);
    EXPECT_FALSE(box(0)->hasSelectedText());
    QTest::mouseDClick(box(0), Qt::LeftButton, Qt::NoModifier, middle); // selects a word
    QTest::mouseRelease(box(0), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(box(0)->cursorPosition(), 5);
    EXPECT_FALSE(box(0)->hasSelectedText());
    type(0, QStringLiteral("f"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("abcdef"));
    EXPECT_EQ(marks(0), QStringLiteral("______"));
}

TEST_F(ParagraphPage, PasteKeysTabHomeAndArrowsDoNothing) {
    writeText(QStringLiteral("T"), {QStringLiteral("abcdefgh")});
    open(QStringLiteral("T"));
    QGuiApplication::clipboard()->setText(QStringLiteral("zzz"));
    type(0, QStringLiteral("ab"));
    const qint32 strokes = QStrokeMain::StrokeCount;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
    };
    // Sent as the key-down of the key itself, with the modifier already held.
    for (const Key k :
         {Key{Qt::Key_Insert, Qt::ShiftModifier, ""}, Key{Qt::Key_V, Qt::ControlModifier, "\x16"},
          Key{Qt::Key_Tab, Qt::NoModifier, "\t"}, Key{Qt::Key_Backtab, Qt::ShiftModifier, ""},
          Key{Qt::Key_Home, Qt::NoModifier, ""}, Key{Qt::Key_End, Qt::NoModifier, ""},
          Key{Qt::Key_Left, Qt::NoModifier, ""}, Key{Qt::Key_Up, Qt::NoModifier, ""},
          Key{Qt::Key_PageDown, Qt::NoModifier, ""}}) {
        sendKey(box(0), k.key, k.mods, QString::fromLatin1(k.text));
        EXPECT_EQ(box(0)->text(), QStringLiteral("ab")) << k.key;
        EXPECT_EQ(box(0)->cursorPosition(), 2) << k.key;
        EXPECT_TRUE(box(0)->hasFocus()) << k.key;
    }
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes);
    EXPECT_EQ(marks(0), QStringLiteral("__"));
    // A plain V and a plain Insert are keys like any other.
    sendKey(box(0), Qt::Key_Insert, Qt::NoModifier, QString());
    sendKey(box(0), Qt::Key_V, Qt::NoModifier, QStringLiteral("v"));
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes + 2);
    EXPECT_EQ(marks(0), QStringLiteral("__c"));
}

TEST_F(ParagraphPage, UndoRedoSelectAllAndCutAreCountedButLeaveTheLine) {
    writeText(QStringLiteral("T"), {QStringLiteral("abcdefgh")});
    open(QStringLiteral("T"));
    QGuiApplication::clipboard()->setText(QStringLiteral("zzz"));
    type(0, QStringLiteral("ab"));
    const qint32 strokes = QStrokeMain::StrokeCount;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier},
                        {Qt::Key_Backspace, Qt::AltModifier},
                        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                        {Qt::Key_A, Qt::ControlModifier},
                        {Qt::Key_Delete, Qt::ShiftModifier},
                        {Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const Key k : keys) {
        sendKey(box(0), k.key, k.mods, QString());
        EXPECT_EQ(box(0)->text(), QStringLiteral("ab")) << k.key;
        EXPECT_EQ(box(0)->cursorPosition(), 2) << k.key;
        EXPECT_FALSE(box(0)->hasSelectedText()) << k.key;
    }
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes + qint32(std::size(keys)));
    type(0, QStringLiteral("c"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("abc"));
    EXPECT_EQ(marks(0), QStringLiteral("___"));
}

TEST_F(ParagraphPage, KeysArrivingWhilePendingEventsRunAreTypedInOrderAndJudgedOnce) {
    writeText(QStringLiteral("T"), {QStringLiteral("abcd")});
    open(QStringLiteral("T"));
    // Two keys queued before "a" is pressed: they arrive while the page lets pending
    // events run after "a", and must follow it.
    for (const char c : {'b', 'c'})
        QCoreApplication::postEvent(box(0), new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (c - 'a'),
                                                          Qt::NoModifier, QString(QChar(c))));
    type(0, QStringLiteral("a"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("abc"));
    EXPECT_EQ(marks(0), QStringLiteral("___"));
    EXPECT_EQ(page->rightCount(), 3);
    EXPECT_EQ(QStrokeMain::StrokeCount, 3);
}

TEST_F(ParagraphPage, FirstKeyKeepsTheSpeedAndTheSecondShowsIt) {
    writeText(QStringLiteral("T"), {QStringLiteral("abcd")});
    open(QStringLiteral("T"));
    frame.tools[1] = QStringLiteral("55");
    type(0, QStringLiteral("a"));
    EXPECT_EQ(frame.tools[1], QStringLiteral("55"));
    clock.advance(0.5);
    type(0, QStringLiteral("x"));
    EXPECT_EQ(frame.tools[1], QStringLiteral("240"));
    EXPECT_EQ(frame.tools[2], QStringLiteral("50%")); // "x" judged and shown with its key
    type(0, QStringLiteral("c"));
    EXPECT_EQ(frame.tools[2], QStringLiteral("66%"));
}

TEST_F(ParagraphPage, CountsGoPast32767AndTheAccuracyStillShows) {
    // 600 lines of 60 letters and a blank: over 36,000 characters judged on one page.
    QStringList lines(600, QString(60, u'k'));
    writeText(QStringLiteral("Long"), lines);
    open(QStringLiteral("Long"));
    page->setUpdatesEnabled(false); // the same handlers, without painting
    auto key = [](QWidget* w, Qt::Key k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    };
    for (int n = 0; n < 599; ++n) {
        const int i = n % frmParagraph::kLines;
        ASSERT_EQ(enabledBox(), i) << n;
        for (int c = 0; c < 60; ++c)
            key(box(i), Qt::Key_K, QStringLiteral("k"));
        key(box(i), Qt::Key_Space, QStringLiteral(" "));
        clock.advance(1);
    }
    ASSERT_EQ(enabledBox(), 4);
    for (int c = 0; c < 59; ++c)
        key(box(4), Qt::Key_K, QStringLiteral("k"));
    key(box(4), Qt::Key_J, QStringLiteral("j")); // one wrong character
    EXPECT_EQ(page->rightCount(), 599 * 61 + 59);
    EXPECT_EQ(page->wrongCount(), 1);
    frame.tools[2].clear();
    page->setUpdatesEnabled(true);
    // The next key shows the accuracy of all 36,599: 99.997 % shows as 99%.
    QTest::keyClick(box(4), Qt::Key_Backspace);
    EXPECT_EQ(frame.tools[2], QStringLiteral("99%"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ParagraphPage, TheSwapHintComesOnTheLineBeingTypedAndGoesWithTheSwitch) {
    writeText(QStringLiteral("S"), {QStringLiteral("hello"), QStringLiteral("안녕하세요")});
    open(QStringLiteral("S"));
    const QString help = QStringLiteral("Input a complete sentence.");
    ASSERT_EQ(frame.helper, help);

    // An English line typed in Hangul mode: ㅗ and 디 are two wrong characters.
    box(0)->setHangulMode(true);
    type(0, QStringLiteral("hel"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("ㅗ"));
    EXPECT_EQ(frame.helper, help);
    type(0, QStringLiteral("l"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("ㅗ디"));
    EXPECT_EQ(frame.helper, swapHintText(SwappedInput::HangulForLatin));
    EXPECT_TRUE(box(0)->modeEmphasised());
    EXPECT_EQ(marks(0), QStringLiteral("h")); // ㅗ judged wrong, 디 still waiting
    EXPECT_EQ(page->wrongCount(), 1);

    sendKey(box(0), Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" ")); // to English
    ASSERT_FALSE(box(0)->hangulMode());
    EXPECT_EQ(frame.helper, help);
    EXPECT_FALSE(box(0)->modeEmphasised());
    EXPECT_EQ(box(0)->text(), QStringLiteral("ㅗ디ㅣ")); // the switch committed ㅣ
    EXPECT_EQ(page->wrongCount(), 2);                    // and 디 was judged as always

    // The Korean line after it, typed in English mode.
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(box(0), Qt::Key_Backspace);
    typeLine(0);
    ASSERT_EQ(enabledBox(), 1);
    ASSERT_TRUE(box(1)->hangulMode()); // the Korean line starts in Hangul input
    box(1)->setHangulMode(false);      // the typist switches to English all the same
    type(1, QStringLiteral("d"));
    EXPECT_EQ(frame.helper, help);
    type(1, QStringLiteral("k"));
    EXPECT_EQ(frame.helper, swapHintText(SwappedInput::LatinForHangul));
    EXPECT_TRUE(box(1)->modeEmphasised());
    EXPECT_FALSE(box(0)->modeEmphasised());
    EXPECT_EQ(marks(1), QStringLiteral("안녕")); // both drawn again in red: wrong
    sendKey(box(1), Qt::Key_Hangul, Qt::NoModifier, QString());
    ASSERT_TRUE(box(1)->hangulMode());
    EXPECT_EQ(frame.helper, help);
    EXPECT_FALSE(box(1)->modeEmphasised());
}

TEST_F(ParagraphPage, ALineOfBlanksIsFinishedByOneBlank) {
    writeText(QStringLiteral("B"),
              {QStringLiteral("ab"), QStringLiteral("    "), QStringLiteral("cd")});
    open(QStringLiteral("B"));
    EXPECT_EQ(views(), QStringList({"ab ", " ", "cd ", "", ""}));
    typeLine(0);
    type(1, QStringLiteral(" "));
    EXPECT_EQ(marks(1), QStringLiteral("_"));
    EXPECT_EQ(enabledBox(), 2);
}

TEST_F(ParagraphPage, AVanishedFileIsReportedAndLeavesAnEmptyPage) {
    writeText(QStringLiteral("Gone"), {QStringLiteral("abc")});
    chooseNext(QStringLiteral("Gone"),
               [this] { QFile::remove(appFile(QStringLiteral("Gone.qsl"))); });
    page->FormActivate();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& m = dialogs.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("Fatal error!"));
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m.text.contains(QStringLiteral("\"Gone\""))) << m.text.toStdString();
    EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), -1);
    EXPECT_EQ(page->textFile(), QString());
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
}

TEST_F(ParagraphPage, AnUnreadableFileIsReportedMidTextAndTheNextActivationAsksAgain) {
    writeText(QStringLiteral("A"), {"one", "two"});
    writeText(QStringLiteral("Bad"), {QStringLiteral("abc")});
    open(QStringLiteral("A"));
    typeLine(0);
    // Between listing and reading, the file becomes a folder of the same name.
    chooseNext(QStringLiteral("Bad"), [this] {
        QFile::remove(appFile(QStringLiteral("Bad.qsl")));
        QDir(appDir.path()).mkdir(QStringLiteral("Bad.qsl"));
    });
    QTest::mouseClick(page->cmdOpen(), Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fatal error!"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(enabledBox(), -1);
    cancelNext();
    page->FormActivate();
    EXPECT_TRUE(dialogs.execHandlers.empty()); // the chooser, not the bad file again
}

// Leftmost x at which two pictures differ inside an area, or -1.
int firstDifference(const QImage& a, const QImage& b, const QRect& area) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y))
                return x;
    return -1;
}

TEST_F(ParagraphPage, TypedTextStandsInTheColumnsOfTheModel) {
    // Where the k-th character of the model appears in its row, the k-th typed character
    // appears in the box below (to within a pixel): Hangul takes two columns in both.
    writeText(QStringLiteral("Cols"), {QStringLiteral("가a나bc다W")});
    open(QStringLiteral("Cols"));
    const QString model = view(0);
    FixedPitchRow* row = page->lblView(0);
    HangulLineEdit* input = box(0);
    input->clearFocus(); // no caret in the pictures
    input->blockSignals(true);
    auto shot = [this](const QString& prefix, FixedPitchRow* r, HangulLineEdit* b) {
        if (r)
            r->setText(prefix);
        if (b)
            b->setText(prefix);
        return page->grab().toImage();
    };
    const QRect rowArea = row->geometry();
    const QRect boxArea = input->geometry().adjusted(0, 2, -40, -2); // the mode badge aside
    for (int k = 0; k + 1 < model.size(); ++k) {
        const int xModel = firstDifference(shot(model.left(k), row, nullptr),
                                           shot(model.left(k + 1), row, nullptr), rowArea);
        const int xTyped = firstDifference(shot(model.left(k), nullptr, input),
                                           shot(model.left(k + 1), nullptr, input), boxArea);
        ASSERT_GE(xModel, 0) << k;
        ASSERT_GE(xTyped, 0) << k;
        EXPECT_LE(std::abs(xModel - xTyped), 1)
            << "position " << k << ": model at " << xModel << ", typed at " << xTyped;
    }
    input->blockSignals(false);
}

// The shell as far as a page sees it when it moves on: the page is hidden and told it was
// left, and the focus goes to the page chosen next (here a line edit beside it).
class HostedParagraphPage : public ParagraphPage {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::RecurCount = 1;
        host = std::make_unique<QWidget>();
        host->resize(twSize(8100, 5700));
        next = new QLineEdit(host.get());
        next->setGeometry(0, host->height() - 30, 100, 24);
        page = std::make_unique<frmParagraph>(host.get());
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        page->show();
    }
    void TearDown() override {
        page.reset();
        host.reset();
        ParagraphPage::TearDown();
    }
    void leavePage() {
        page->hide();
        page->Deactivate();
        next->setFocus(Qt::OtherFocusReason);
    }
    void expectLeftAlone() {
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(views(), QStringList({"", "", "", "", ""}));
        EXPECT_EQ(enabledBox(), -1);
    }

    std::unique_ptr<QWidget> host;
    QLineEdit* next = nullptr;
};

TEST_F(HostedParagraphPage, AModeChosenWhileTheTextLoadsStopsThePage) {
    writeText(QStringLiteral("T"), {"one", "two"});
    open(QStringLiteral("T"));
    typeLine(0);
    ASSERT_EQ(QApplication::focusWidget(), box(1));
    // Chosen again, the page reads its text anew and lets pending events run, during
    // which another page is chosen.
    QMetaObject::invokeMethod(
        host.get(), [this] { leavePage(); }, Qt::QueuedConnection);
    page->FormActivate();
    expectLeftAlone();
    // The next activation opens the chooser, as after any leaving.
    chooseNext(QStringLiteral("T"));
    page->show();
    page->FormActivate();
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(enabledBox(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box(0));
}

TEST_F(HostedParagraphPage, KeysReachingTheBoxOfAHiddenPageAreIgnored) {
    writeText(QStringLiteral("T"), {"one", "two"});
    open(QStringLiteral("T"));
    type(0, QStringLiteral("on"));
    const qint32 strokes = QStrokeMain::StrokeCount;
    const qint64 judged = page->rightCount() + page->wrongCount();
    page->hide(); // hidden with its box still enabled (the shell hides before it tells)
    sendKey(box(0), Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
    EXPECT_EQ(box(0)->text(), QStringLiteral("on"));
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes);
    EXPECT_EQ(page->rightCount() + page->wrongCount(), judged);
}

} // namespace

// A Korean typist never presses Shift+Space: every line, and the first line of the text,
// starts in the mode of its model line, whatever mode the line before it ended in.
TEST_F(ParagraphPage, EachLineStartsInTheModeOfItsModelAndTypesRightWithoutASwitch) {
    const struct {
        const char* line;
        bool hangul;
    } lines[] = {
        {"바다는 넓고 하늘은 높다", true},
        {"Sea and sky", false},
        {"3월의 바다", true},     // a digit first: the first letter decides
        {"    ", false},          // a line of blanks
        {"2026 Seoul", false},    // a digit first, then Latin
        {"파도 소리", true},      // the first line of the next block
        {"\"안녕,\" 하고", true}, // punctuation first
    };
    QStringList text;
    for (const auto& l : lines)
        text << QString::fromUtf8(l.line);
    writeText(QStringLiteral("K"), text);
    open(QStringLiteral("K"));
    for (int n = 0; n < int(std::size(lines)); ++n) {
        SCOPED_TRACE(lines[n].line);
        const int i = n % frmParagraph::kLines;
        ASSERT_EQ(enabledBox(), i);
        ASSERT_EQ(view(i).trimmed(), QString::fromUtf8(lines[n].line).trimmed());
        EXPECT_EQ(box(i)->hangulMode(), lines[n].hangul);
        typeLineByKeys(i);
        if (n + 1 < int(std::size(lines))) {
            EXPECT_EQ(box(i)->text(), view(i));
        }
    }
    EXPECT_EQ(page->wrongCount(), 0);
    EXPECT_GT(page->rightCount(), 0);
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("Speed : ") + frame.tools[1] + QStringLiteral("\r\nAcc'y : 100%"));
}

// The mode is the window's: switched in the line being typed, it is the mode of every
// line box; the next line then starts in the mode of its own model.
TEST_F(ParagraphPage, ASwitchInOneLineIsTheModeOfEveryLineBox) {
    writeText(QStringLiteral("M"), {QStringLiteral("ab"), QStringLiteral("cd")});
    open(QStringLiteral("M"));
    ASSERT_FALSE(box(0)->hangulMode());
    sendKey(box(0), Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
    for (int i = 0; i < frmParagraph::kLines; ++i)
        EXPECT_TRUE(box(i)->hangulMode()) << i;
    sendKey(box(0), Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" "));
    typeLine(0);
    ASSERT_EQ(enabledBox(), 1);
    sendKey(box(1), Qt::Key_Hangul, Qt::NoModifier, QString());
    for (int i = 0; i < frmParagraph::kLines; ++i)
        EXPECT_TRUE(box(i)->hangulMode()) << i;
    type(1, QStringLiteral("rk"));
    box(1)->commitComposition();
    EXPECT_EQ(box(1)->text(), QStringLiteral("가"));
}
