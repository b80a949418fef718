// Drives a real HangulLineEdit in a shown window with QTest key and mouse events.
#include "shell/core/qstrokemain.h"
#include "shell/input/hangul_edit.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace qs;

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The Hangul key has no character, which QTest::keyClick cannot send.
void clickHangulKey(QWidget* w) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Hangul, QString(), Qt::NoModifier);
}

class HangulEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QApplication::setCursorFlashTime(0); // a steady caret, so that pictures compare
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new HangulLineEdit;
        other = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(other);
        window->resize(300, 100);
        window->show();
        QApplication::setActiveWindow(window.get());
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        QObject::connect(edit, &QLineEdit::textChanged,
                         [this](const QString& text) { changes << text; });
        edit->setKeyDownHandler([this](VKey& v) {
            // QTest presses Shift, Ctrl and Alt before a key held with them; the tests
            // follow the other keys.
            if (v.code < 16 || v.code > 18)
                keys.push_back(v);
            if (cancel && cancel(v))
                v.code = 0;
        });
    }

    // Types letters by their QWERTY key; upper case is sent with Shift, as a keyboard
    // does (QTest::keyClicks would send 'R' without Shift).
    // The window goes first: closing it must not reach the recorders below.
    void TearDown() override { window.reset(); }

    void type(const char* letters) {
        for (const char* c = letters; *c; ++c) {
            const bool upper = *c >= 'A' && *c <= 'Z';
            const int key = Qt::Key_A + ((upper ? *c - 'A' : *c - 'a'));
            QTest::keyClick(edit, Qt::Key(key), upper ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    std::vector<int> codes() const {
        std::vector<int> out;
        for (const VKey& v : keys)
            out.push_back(v.code);
        return out;
    }

    std::unique_ptr<QWidget> window;
    HangulLineEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QStringList changes;
    std::vector<VKey> keys;
    std::function<bool(const VKey&)> cancel;
};

} // namespace

TEST_F(HangulEditTest, SyllablesReachTheTextOnlyWhenCommitted) {
    edit->setHangulMode(true);
    struct Step {
        char key;
        const char* text;
        const char* preedit;
        int changes;
    };
    const Step steps[] = {
        {'r', "", "ㄱ", 0},   {'k', "", "가", 0},
        {'s', "", "간", 0},   {'k', "가", "나", 1}, // the vowel takes ㄴ over: 가 is committed
        {'r', "가", "낙", 1},
    };
    for (const Step& s : steps) {
        const char key[] = {s.key, 0};
        type(key);
        EXPECT_EQ(edit->text(), u(s.text)) << s.key;
        EXPECT_EQ(edit->preeditText(), u(s.preedit)) << s.key;
        EXPECT_EQ(changes.size(), s.changes) << s.key;
    }
    edit->commitComposition();
    EXPECT_EQ(edit->text(), u("가낙"));
    EXPECT_FALSE(edit->isComposing());
    EXPECT_EQ(changes, QStringList({u("가"), u("가낙")}));
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(HangulEditTest, NonLetterKeyCommitsFirstThenActs) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int cursor;
    };
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, "x가 ", 3},
        {Qt::Key_1, Qt::NoModifier, "x가1", 3},
        {Qt::Key_Period, Qt::NoModifier, "x가.", 3},
        {Qt::Key_Left, Qt::NoModifier, "x가", 1},
        {Qt::Key_Home, Qt::NoModifier, "x가", 0},
        {Qt::Key_Return, Qt::NoModifier, "x가", 2},
        {Qt::Key_Delete, Qt::NoModifier, "x가", 2},
        {Qt::Key_A, Qt::ControlModifier, "x가", 2}, // select all, after the commit
    };
    for (const Case& c : cases) {
        edit->setHangulMode(false);
        edit->setText(QStringLiteral("x"));
        edit->setHangulMode(true);
        changes.clear();
        type("rk");
        EXPECT_EQ(changes.size(), 0);
        QTest::keyClick(edit, c.key, c.mods);
        EXPECT_EQ(edit->text(), u(c.text)) << c.key;
        EXPECT_EQ(edit->cursorPosition(), c.cursor) << c.key;
        EXPECT_FALSE(edit->isComposing()) << c.key;
        ASSERT_FALSE(changes.isEmpty()) << c.key;
        EXPECT_EQ(changes.first(), u("x가")) << c.key; // the commit comes before the key
    }
}

TEST_F(HangulEditTest, ShiftHeldForATenseConsonantKeepsTheSyllableOpen) {
    edit->setHangulMode(true);
    type("dk");
    QTest::keyPress(edit, Qt::Key_Shift);
    QTest::keyClick(edit, Qt::Key_Q, Qt::ShiftModifier);
    QTest::keyRelease(edit, Qt::Key_Shift, Qt::ShiftModifier);
    type("k");
    EXPECT_EQ(edit->text(), u("아"));
    EXPECT_EQ(edit->preeditText(), u("빠"));
}

TEST_F(HangulEditTest, BackspaceUndoesOneJamoThenDeletesNormally) {
    edit->setText(QStringLiteral("ab"));
    edit->setHangulMode(true);
    changes.clear();
    type("rks");
    ASSERT_EQ(edit->preeditText(), u("간"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->preeditText(), u("가"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->preeditText(), u("ㄱ"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(edit->isComposing());
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
    EXPECT_TRUE(changes.isEmpty());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_EQ(changes, QStringList({QStringLiteral("a")}));
    // Every Backspace reached the key-down handler as 8.
    const std::vector<int> seen = codes();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 8), 4);
}

TEST_F(HangulEditTest, LeavingOrClickingTheBoxCommits) {
    edit->setHangulMode(true);
    type("gks");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), u("한"));
    EXPECT_FALSE(edit->isComposing());

    edit->setFocus();
    edit->setCursorPosition(1);
    type("rm");
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(2, edit->height() / 2));
    EXPECT_EQ(edit->text(), u("한그"));
    EXPECT_EQ(edit->cursorPosition(), 0); // the click then placed the caret
}

TEST_F(HangulEditTest, SyllableStaysOpenWhileTheWindowIsInactive) {
    edit->setHangulMode(true);
    type("rk");
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    ASSERT_FALSE(edit->hasFocus());
    EXPECT_EQ(edit->preeditText(), u("가"));
    EXPECT_TRUE(changes.isEmpty());
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    type("s");
    EXPECT_EQ(edit->preeditText(), u("간"));
}

TEST_F(HangulEditTest, ModeSwitchKeys) {
    QSignalSpy modes(edit, &HangulLineEdit::hangulModeChanged);
    clickHangulKey(edit);
    EXPECT_TRUE(edit->hangulMode());
    type("rk");
    QTest::keyClick(edit, Qt::Key_Space, Qt::ShiftModifier); // commits, types no blank
    EXPECT_FALSE(edit->hangulMode());
    EXPECT_EQ(edit->text(), u("가"));
    type("rk");
    EXPECT_EQ(edit->text(), u("가rk"));
    QTest::keyClick(edit, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_TRUE(edit->hangulMode());
    ASSERT_EQ(modes.size(), 3);
    EXPECT_EQ(modes.at(0).at(0).toBool(), true);
    EXPECT_EQ(modes.at(1).at(0).toBool(), false);
    // The handler saw the switches as keys: Hangul 21, Shift+Space 32 with Shift.
    EXPECT_EQ(keys.front().code, 21);
    EXPECT_EQ(keys.at(3).code, 32);
    EXPECT_EQ(keys.at(3).shift, kShift);
}

TEST_F(HangulEditTest, ClickOnTheBadgeSwitchesTheMode) {
    edit->setText(QStringLiteral("ab"));
    edit->setCursorPosition(1);
    edit->setHangulMode(true);
    type("rk");
    const QPoint badge(edit->width() - edit->textMargins().right() / 2 - 2, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, badge);
    EXPECT_FALSE(edit->hangulMode());
    EXPECT_EQ(edit->text(), u("a가b"));
    EXPECT_EQ(edit->cursorPosition(), 2); // the click did not move the caret
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, badge);
    EXPECT_TRUE(edit->hangulMode());
}

TEST_F(HangulEditTest, SettingTheModeCommitsAndIsShownByTheBadge) {
    const QImage alpha = edit->grab().toImage();
    edit->setHangulMode(true);
    const QImage hangul = edit->grab().toImage();
    EXPECT_NE(alpha, hangul);
    type("rk");
    edit->setHangulMode(false);
    EXPECT_EQ(edit->text(), u("가"));
    edit->setModeIndicatorVisible(false);
    EXPECT_EQ(edit->textMargins().right(), 0);
    edit->setModeIndicatorVisible(true);
    EXPECT_GT(edit->textMargins().right(), 0);
}

TEST_F(HangulEditTest, AnEmphasisedBadgeIsDrawnApartAndTheModeStays) {
    // In the box and beside it: both badges follow the emphasis in either mode.
    QWidget holder;
    HangulModeBadge outside(edit, &holder);
    QStringList signals_;
    QObject::connect(edit, &HangulLineEdit::modeEmphasisChanged, [&](bool on) {
        signals_ << (on ? QStringLiteral("on") : QStringLiteral("off"));
    });
    for (const bool hangul : {false, true}) {
        edit->setHangulMode(hangul);
        const QImage plainBox = edit->grab().toImage();
        const QImage plainBadge = outside.grab().toImage();
        edit->setModeEmphasised(true);
        EXPECT_TRUE(edit->modeEmphasised());
        EXPECT_NE(edit->grab().toImage(), plainBox) << hangul;
        EXPECT_NE(outside.grab().toImage(), plainBadge) << hangul;
        EXPECT_EQ(edit->hangulMode(), hangul);
        edit->setModeEmphasised(true); // no change, no signal
        edit->setModeEmphasised(false);
        EXPECT_EQ(edit->grab().toImage(), plainBox) << hangul;
        EXPECT_EQ(outside.grab().toImage(), plainBadge) << hangul;
    }
    EXPECT_EQ(signals_, QStringList({"on", "off", "on", "off"}));
}

TEST_F(HangulEditTest, KeyDownHandlerSeesProcessKeyForLettersInHangulMode) {
    type("aB");
    edit->setHangulMode(true);
    type("aB");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); // not composed: Ctrl+V stays 86
    QTest::keyClick(edit, Qt::Key_5);
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_EQ(codes(), (std::vector<int>{65, 66, 229, 229, 86, 53}));
    EXPECT_EQ(keys[1].shift, kShift);
    EXPECT_EQ(keys[3].shift, kShift);
    EXPECT_EQ(keys[4].shift, kCtrl);
}

TEST_F(HangulEditTest, CancelledKeyReachesNeitherCompositionNorBox) {
    edit->setHangulMode(true);
    cancel = [](const VKey& v) { return v.code == kVkProcessKey || v.code == 8 || v.code == 13; };
    type("rk");
    EXPECT_FALSE(edit->isComposing());
    cancel = [](const VKey& v) { return v.code == 8 || v.code == 13 || v.code == 37; };
    type("rk");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->preeditText(), u("가"));
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->preeditText(), u("가"));
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(changes.isEmpty());
    cancel = nullptr;
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(edit->text(), u("가 "));
}

TEST_F(HangulEditTest, HandlerThatSwitchesHangulOffHasTheKeyTypedAsALetter) {
    edit->setHangulMode(true);
    type("rk");
    edit->setKeyDownHandler([this](VKey& v) {
        if (v.code == kVkProcessKey)
            QStrokeMain::SetHangulMode(window.get(), false);
    });
    type("s");
    EXPECT_FALSE(edit->hangulMode());
    EXPECT_EQ(edit->text(), u("가s"));
}

TEST_F(HangulEditTest, CancelledEnterDoesNotReachTheWindow) {
    bool returned = false;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { returned = true; });
    cancel = [](const VKey& v) { return v.code == 13; };
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(returned);
    cancel = nullptr;
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(returned);
}

TEST_F(HangulEditTest, TabReachesTheHandlerAndKeepsTheFocus) {
    edit->setText(QStringLiteral("ab"));
    edit->setHangulMode(true);
    type("rk");
    QTest::keyClick(edit, Qt::Key_Tab);
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_TRUE(edit->hasFocus());
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[2].code, 9);
    EXPECT_EQ(keys[3].code, 9);
    EXPECT_EQ(keys[3].shift, kShift);
    EXPECT_EQ(edit->text(), u("ab가")); // committed, no tab character
}

TEST_F(HangulEditTest, InAFormTabCommitsAndMovesTheFocusOn) {
    edit->setTabChangesFocus(true);
    edit->setHangulMode(true);
    type("rk");
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(edit->text(), u("가")); // committed, no tab character
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back().code, 9); // the handler still saw it
}

TEST_F(HangulEditTest, InjectedBlankPassesHandlerAndChange) {
    edit->setHangulMode(true);
    type("rk");
    changes.clear();
    keys.clear();
    QCoreApplication::postEvent(
        edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    QApplication::processEvents();
    EXPECT_EQ(codes(), std::vector<int>{32});
    EXPECT_EQ(changes, QStringList({u("가"), u("가 ")}));
    EXPECT_TRUE(edit->hangulMode()); // a plain blank does not switch the mode
}

TEST_F(HangulEditTest, SetTextAndClearDropTheComposition) {
    edit->setHangulMode(true);
    const QImage empty = edit->grab().toImage();
    type("r");
    EXPECT_NE(edit->grab().toImage(), empty); // the jamo is drawn in place
    edit->clear();
    EXPECT_FALSE(edit->isComposing());
    EXPECT_EQ(edit->grab().toImage(), empty); // and nothing of it is left
    type("k");
    EXPECT_EQ(edit->preeditText(), u("ㅏ"));

    edit->setText(QStringLiteral("abc"));
    EXPECT_FALSE(edit->isComposing());
    type("rk");
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_EQ(edit->text(), u("abc가 "));

    // Through a QLineEdit pointer, a change of text still drops the syllable.
    type("gk");
    static_cast<QLineEdit*>(edit)->setText(QStringLiteral("new"));
    EXPECT_FALSE(edit->isComposing());
    EXPECT_EQ(edit->text(), QStringLiteral("new"));
}

// A page clears the box for a new line; undo and redo must not bring the old line back.
TEST_F(HangulEditTest, SetTextAndClearForgetTheUndoHistory) {
    struct Case {
        const char* name;
        std::function<void(HangulLineEdit*)> reset;
        QString after;
    };
    const std::vector<Case> resets = {
        {"clear", [](HangulLineEdit* e) { e->clear(); }, QString()},
        {"setText", [](HangulLineEdit* e) { e->setText(QStringLiteral("new")); },
         QStringLiteral("new")},
        {"setText of the same text", [](HangulLineEdit* e) { e->setText(e->text()); },
         QStringLiteral("ab")},
    };
    auto undoAndRedo = [this] {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    };
    for (const Case& c : resets) {
        SCOPED_TRACE(c.name);
        edit->setText(QString());
        edit->setHangulMode(false);
        type("ab");
        c.reset(edit);
        EXPECT_FALSE(edit->isUndoAvailable());
        undoAndRedo();
        EXPECT_EQ(edit->text(), c.after);

        // A line taken back before the reset is not redone after it either.
        edit->setText(QString());
        type("ab");
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(edit->isRedoAvailable());
        edit->setText(QStringLiteral("ab"));
        c.reset(edit);
        EXPECT_FALSE(edit->isRedoAvailable());
        undoAndRedo();
        EXPECT_EQ(edit->text(), c.after);

        // Committed syllables and the one being composed are forgotten alike.
        edit->setText(QString());
        edit->setHangulMode(true);
        edit->setText(QStringLiteral("ab"));
        type("rkr"); // 가 committed, ㄱ composing
        c.reset(edit);
        EXPECT_FALSE(edit->isComposing());
        undoAndRedo();
        EXPECT_EQ(edit->text(), c.after);
    }
}

TEST_F(HangulEditTest, ChangeHandlerThatStartsANewLineDropsTheNextSyllable) {
    // A page's change handler clears the box when a line is finished; the syllable the
    // finishing key began must not survive into the new line.
    edit->setHangulMode(true);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
        if (text.size() == 2)
            static_cast<QLineEdit*>(edit)->setText(QString());
    });
    type("rkskek"); // 가, 나 committed by ㄷ ... 다 composing
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(edit->isComposing());
    type("r");
    EXPECT_EQ(edit->preeditText(), u("ㄱ"));
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(HangulEditTest, SelectedTextIsReplacedByTheNewSyllable) {
    edit->setText(QStringLiteral("abc"));
    edit->setSelection(1, 1);
    edit->setHangulMode(true);
    type("rk");
    EXPECT_EQ(edit->text(), QStringLiteral("ac"));
    edit->commitComposition();
    EXPECT_EQ(edit->text(), u("a가c"));
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(HangulEditTest, LettersOfAnotherLayoutComposeByTheirPlace) {
    // A Russian layout: the key at QWERTY S reports Cyrillic ы (X key code 39).
    edit->setHangulMode(true);
    QKeyEvent press(QEvent::KeyPress, 0x042b, Qt::NoModifier, 39, 0x6d9, 0, QString(QChar(0x044b)));
    QApplication::sendEvent(edit, &press);
    EXPECT_EQ(edit->preeditText(), u("ㄴ"));
    EXPECT_EQ(keys.back().code, kVkProcessKey);
}

TEST_F(HangulEditTest, ReadOnlyBoxDoesNotCompose) {
    edit->setHangulMode(true);
    edit->setReadOnly(true);
    type("r");
    EXPECT_FALSE(edit->isComposing());
    EXPECT_EQ(keys.back().code, 82);
}

TEST(SetHangulMode, SetsEveryBoxOfTheWindow) {
    QWidget window;
    auto* direct = new HangulLineEdit(&window);
    auto* frame = new QWidget(&window);
    auto* nested = new HangulLineEdit(frame);
    auto* plain = new QLineEdit(&window);
    QStrokeMain::SetHangulMode(&window, true);
    EXPECT_TRUE(direct->hangulMode());
    EXPECT_TRUE(nested->hangulMode());
    // A page inside the window sets the window's mode: every box of the window follows.
    QStrokeMain::SetHangulMode(frame, false);
    EXPECT_FALSE(direct->hangulMode());
    EXPECT_FALSE(nested->hangulMode());
    QStrokeMain::SetHangulMode(direct, true);
    EXPECT_TRUE(direct->hangulMode());
    EXPECT_TRUE(nested->hangulMode());
    EXPECT_EQ(plain->text(), QString());

    HangulLineEdit alone; // a box is a window of its own too
    QStrokeMain::SetHangulMode(&alone, true);
    EXPECT_TRUE(alone.hangulMode());
    EXPECT_TRUE(direct->hangulMode());

    QWidget bare; // nothing to switch: left alone
    QStrokeMain::SetHangulMode(&bare, true);
    QStrokeMain::SetHangulMode(nullptr, true);
}

// One input mode per window, as an input method context keeps it: however the mode is
// switched in one box, the other boxes of the window type in the new mode, and a box of
// another window keeps its own.
TEST(WindowMode, EverySwitchInOneBoxSwitchesTheWholeWindow) {
    struct Way {
        const char* name;
        std::function<void(HangulLineEdit*)> toggle;
    };
    const Way ways[] = {
        {"Hangul key", [](HangulLineEdit* b) { clickHangulKey(b); }},
        {"Shift+Space",
         [](HangulLineEdit* b) { QTest::keyClick(b, Qt::Key_Space, Qt::ShiftModifier); }},
        {"badge",
         [](HangulLineEdit* b) {
             const QPoint badge(b->width() - b->textMargins().right() / 2 - 2, b->height() / 2);
             QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, badge);
         }},
        {"setHangulMode", [](HangulLineEdit* b) { b->setHangulMode(!b->hangulMode()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window; // the editor's title and paragraph, or two lines of a page
        auto* layout = new QVBoxLayout(&window);
        auto* title = new HangulLineEdit;
        auto* paragraph = new HangulTextEdit;
        auto* nextLine = new HangulLineEdit;
        layout->addWidget(title);
        layout->addWidget(paragraph);
        layout->addWidget(nextLine);
        HangulLineEdit elsewhere; // a window of its own
        window.resize(300, 200);
        window.show();
        elsewhere.show();
        QApplication::setActiveWindow(&window);
        title->setFocus();
        QApplication::processEvents();

        way.toggle(title);
        ASSERT_TRUE(title->hangulMode());
        EXPECT_TRUE(paragraph->hangulMode());
        EXPECT_TRUE(nextLine->hangulMode());
        EXPECT_FALSE(elsewhere.hangulMode());

        // The paragraph box types Hangul without a switch of its own.
        paragraph->setFocus();
        QTest::keyClicks(paragraph, QStringLiteral("dkssud"));
        paragraph->commitComposition();
        EXPECT_EQ(paragraph->toPlainText(), u("안녕"));

        // And back from another box.
        way.toggle(nextLine);
        EXPECT_FALSE(title->hangulMode());
        EXPECT_FALSE(paragraph->hangulMode());
        EXPECT_FALSE(nextLine->hangulMode());
    }
}

TEST(WindowMode, ABoxThatJoinsTheWindowLaterTakesUpItsMode) {
    QWidget window;
    auto* first = new HangulLineEdit(&window);
    window.show();
    first->setHangulMode(true);
    auto* later = new HangulLineEdit(&window); // a page made after the switch
    EXPECT_FALSE(later->hangulMode());
    later->show();
    EXPECT_TRUE(later->hangulMode());
}

TEST(WindowMode, TheSyllableBeingComposedIsCommittedByASwitchInAnotherBox) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new HangulLineEdit;
    auto* b = new HangulLineEdit;
    layout->addWidget(a);
    layout->addWidget(b);
    window.show();
    a->setHangulMode(true);
    QTest::keyClicks(a, QStringLiteral("gks")); // 한 still open
    ASSERT_TRUE(a->isComposing());
    b->setHangulMode(false);
    EXPECT_FALSE(a->isComposing());
    EXPECT_EQ(a->text(), u("한"));
}
