// The multi-line box composes like the single-line one; these cover what differs
// (QPlainTextEdit's own change reports, Enter, Tab) and the shared rules once each.
#include "shell/core/qstrokemain.h"
#include "shell/input/hangul_edit.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using namespace qs;

namespace {

// Builds a QString from a UTF-8 literal, so Hangul expectations can be written directly in the
// source.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Each test gets a freshly shown window holding the box under test and a line edit that can take
// focus away. The box starts focused and in Hangul mode, with every text change and key code being
// recorded.
class HangulTextEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new HangulTextEdit;
        other = new QLineEdit;
        layout->addWidget(edit);
        layout->addWidget(other);
        window->resize(300, 200);
        window->show();
        QApplication::setActiveWindow(window.get());
        edit->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
        // Records the whole plain text at each textChanged, so a test can check that composing
        // keystrokes report nothing until a syllable is committed.
        QObject::connect(edit, &QPlainTextEdit::textChanged,
                         [this] { changes << edit->toPlainText(); });
        // Codes 16 to 18 (Shift, Control, Alt) are left out, so modifier presses never show in the
        // expected sequences. A test cancels a key by installing cancel; when it returns true the
        // code is set to 0.
        edit->setKeyDownHandler([this](VKey& v) {
            if (v.code < 16 || v.code > 18)
                codes.push_back(v.code);
            if (cancel && cancel(v))
                v.code = 0;
        });
        edit->setHangulMode(true);
    }

    // The window goes first: closing it must not reach the recorders below.
    void TearDown() override { window.reset(); }

    // Maps each lowercase letter to its Qt key; for example 'r' gives Key_A + 17, which is Key_R.
    // Only 'a' to 'z' make sense here, because any other character lands on an unrelated key.
    void type(const char* letters) {
        for (const char* c = letters; *c; ++c)
            QTest::keyClick(edit, Qt::Key(Qt::Key_A + (*c - 'a')));
    }

    std::unique_ptr<QWidget> window;
    HangulTextEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    QStringList changes;
    std::vector<int> codes;
    std::function<bool(const VKey&)> cancel;
};

} // namespace

// Typing r, k, s composes 간 with nothing reported. The next k splits it: 가 is committed and 나 is
// composing. Enter commits 나 before the newline, which gives two more reports. Backspace then
// shrinks the composing 다 to ㄷ without touching the text.
TEST_F(HangulTextEditTest, ChangesAreReportedForCommittedTextOnly) {
    type("rks");
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(edit->preeditText(), u("간"));
    type("k");
    EXPECT_EQ(changes, QStringList({u("가")}));
    QTest::keyClick(edit, Qt::Key_Return);
    type("ek");
    QTest::keyClick(edit, Qt::Key_Backspace); // ㄷ left composing, the text untouched
    EXPECT_EQ(edit->preeditText(), u("ㄷ"));
    EXPECT_EQ(edit->toPlainText(), u("가나\n"));
    EXPECT_EQ(changes, QStringList({u("가"), u("가나"), u("가나\n")}));
    // Four letters report 229 each, Enter 13, two more letters 229, and Backspace 8.
    EXPECT_EQ(codes, (std::vector<int>{229, 229, 229, 229, 13, 229, 229, 8}));
}

// Without tab-changes-focus, Tab commits 가 and inserts a tab. With it, Tab still commits the
// composing 가 but moves focus to the line edit. The handler sees code 9 both times.
TEST_F(HangulTextEditTest, TabReachesTheHandlerThenTypesOrMovesOn) {
    type("rk");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->toPlainText(), u("가\t"));
    edit->setTabChangesFocus(true);
    type("rk");
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(edit->toPlainText(), u("가\t가"));
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 9), 2);
}

TEST_F(HangulTextEditTest, CancelledKeysAndReplacedTextLeaveNoComposition) {
    // Cancelling every key whose code equals kVkProcessKey keeps composition from starting at all.
    cancel = [](const VKey& v) { return v.code == kVkProcessKey; };
    type("rk");
    EXPECT_FALSE(edit->isComposing());
    cancel = nullptr;
    type("rk");
    edit->setPlainText(QStringLiteral("new"));
    EXPECT_FALSE(edit->isComposing());
    type("gk");
    edit->clear();
    EXPECT_FALSE(edit->isComposing());
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    type("gk");
    // Goes through the base class's setPlainText, so the reset must end composition even when it
    // bypasses any setPlainText the box declares itself.
    static_cast<QPlainTextEdit*>(edit)->setPlainText(QStringLiteral("x"));
    EXPECT_FALSE(edit->isComposing());
    // The k after the reset starts a fresh ㅏ instead of joining the ㅎ that was dropped.
    type("k");
    EXPECT_EQ(edit->preeditText(), u("ㅏ"));
}

// The handler empties the box from inside textChanged once two syllables are committed. After all
// six letters the box is empty, nothing is composing and the layout holds no stray preedit. The
// next r starts ㄱ cleanly, in both the box and the block layout.
TEST_F(HangulTextEditTest, ChangeHandlerThatReplacesTheTextDropsTheNextSyllable) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        if (edit->toPlainText().size() == 2)
            static_cast<QPlainTextEdit*>(edit)->setPlainText(QString());
    });
    type("rkskek"); // 가, 나 committed by ㄷ ... 다 composing
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_FALSE(edit->isComposing());
    EXPECT_TRUE(edit->textCursor().block().layout()->preeditAreaText().isEmpty());
    type("r");
    EXPECT_EQ(edit->preeditText(), u("ㄱ"));
    EXPECT_EQ(edit->textCursor().block().layout()->preeditAreaText(), u("ㄱ"));
    EXPECT_TRUE(edit->toPlainText().isEmpty());
}

// A page replaces the text for a new exercise; undo must not bring the old one back.
TEST_F(HangulTextEditTest, SetPlainTextAndClearForgetTheUndoHistory) {
    const std::vector<std::pair<const char*, std::function<void()>>> resets = {
        {"clear", [this] { edit->clear(); }},
        {"setPlainText", [this] { edit->setPlainText(QString()); }},
    };
    // Each reset comes after a Latin line and a Hangul commit have built undo history. Undo, redo
    // and Ctrl+Shift+Z must then all leave the box empty.
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        edit->setHangulMode(false);
        type("ab");
        QTest::keyClick(edit, Qt::Key_Return);
        edit->setHangulMode(true);
        type("rkr"); // 가 committed, ㄱ composing
        reset();
        EXPECT_FALSE(edit->isComposing());
        EXPECT_FALSE(edit->document()->isUndoAvailable());
        EXPECT_FALSE(edit->document()->isRedoAvailable());
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(edit->toPlainText().isEmpty());
    }
}

// Moving focus to the line edit commits 한. Shift+Space commits 글 and also turns Hangul mode off.
// QStrokeMain::SetHangulMode on the window reaches the box inside it.
TEST_F(HangulTextEditTest, LeavingTheBoxAndSwitchingModesCommit) {
    type("gks");
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit->toPlainText(), u("한"));
    edit->setFocus();
    type("rmf");
    QTest::keyClick(edit, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_FALSE(edit->hangulMode());
    EXPECT_EQ(edit->toPlainText(), u("한글"));
    QStrokeMain::SetHangulMode(window.get(), true);
    EXPECT_TRUE(edit->hangulMode());
}

// The badge sits just right of the viewport, so a point 8 pixels past the viewport's right edge
// lands on it. Clicking it commits 가 and leaves Hangul mode. Hiding the badge widens the viewport
// by the font height plus 6 pixels, the space it took.
TEST_F(HangulTextEditTest, BadgeAtTheTopRightSwitchesTheMode) {
    type("rk");
    const QRect vp = edit->viewport()->geometry();
    const QPoint onBadge(vp.right() + 8, vp.top() + 8);
    QWidget* badge = edit->childAt(onBadge);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge, edit->viewport());
    QTest::mouseClick(badge, Qt::LeftButton, Qt::NoModifier, badge->mapFrom(edit, onBadge));
    EXPECT_FALSE(edit->hangulMode());
    EXPECT_EQ(edit->toPlainText(), u("가"));
    edit->setModeIndicatorVisible(false);
    EXPECT_FALSE(edit->modeIndicatorVisible());
    EXPECT_EQ(edit->viewport()->geometry().right(), vp.right() + edit->fontMetrics().height() + 6);
}
