// The main window driven as the program drives it: start-up from the store, the mode
// switch and page contract with recording pages, the options panel, the clock, the
// layout rules and the exit sequence.
#include "assets/resources.h"
#include "shell/core/convert.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/input/desktop_input.h"
#include "shell/input/hangul_edit.h"
#include "shell/ui/frame_widgets.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/frm_userinfo.h"
#include "shell/ui/help_window.h"
#include "tests/support/fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace qs::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

// A page that records what the shell does to it in a shared log.
class RecordingPage : public Page {
  public:
    // Modes 1 and 2 get an eight-row level list with row 0 selected before the signal is
    // connected, so that first selection is never logged; later row changes are logged and become
    // mLevel. A restored level of 0 therefore logs nothing, which the restore tests rely on.
    RecordingPage(int mode, QStringList& log, QWidget* parent)
        : Page(QStringLiteral("Back%1").arg(mode), parent), mode_(mode), log_(log) {
        if (mode == 1 || mode == 2) {
            list_ = new QListWidget(this);
            for (int i = 0; i < 8; ++i)
                list_->addItem(QStringLiteral("level %1").arg(i));
            list_->setCurrentRow(0); // as a real page does when it loads
            connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
                level_ = static_cast<qint16>(row);
                log_ << QStringLiteral("level %1 %2").arg(mode_).arg(row);
            });
        }
    }
    // Logs first, then runs the one-shot hook, or throws, or sets the help sentence, in that
    // order; because the throw comes after the log, a failing page still shows as activated.
    void FormActivate() override {
        log_ << QStringLiteral("activate %1").arg(mode_);
        if (onActivate) {
            // The hook is cleared before it runs, so a hook that switches modes and so reaches
            // this page's activation again does not run a second time.
            auto hook = std::exchange(onActivate, nullptr); // once
            hook();
            return;
        }
        if (throwOnActivate)
            throw std::runtime_error("page failed");
        // The help sentence names the mode, so helperSay shows which page's activation reached
        // this point last.
        if (auto* f = frame())
            f->setHelperSay(QStringLiteral("help %1").arg(mode_));
    }
    void Deactivate() override { log_ << QStringLiteral("deactivate %1").arg(mode_); }
    QStringList keys; // "press K" / "release K" of every key but a modifier this page saw
    QListWidget* lstLevel() override { return list_; }
    qint16 mLevel() const override { return level_; }
    bool throwOnActivate = false;
    std::function<void()> onActivate; // runs once, in place of the help sentence

  protected:
    void keyPressEvent(QKeyEvent* e) override { logKey("press", e); }
    void keyReleaseEvent(QKeyEvent* e) override { logKey("release", e); }
    void logKey(const char* what, const QKeyEvent* e) {
        const int k = e->key();
        // Control, Shift and Alt are left out, so a Ctrl+5 shortcut that leaked through to the
        // page would show as press 5 and release 5 alone.
        if (k != Qt::Key_Control && k != Qt::Key_Shift && k != Qt::Key_Alt)
            keys << QStringLiteral("%1 %2").arg(QLatin1String(what), QKeySequence(k).toString());
    }
    // The close is logged before the base handling, so the exit tests can see the order of page
    // closes relative to saving the day.
    void closeEvent(QCloseEvent* e) override {
        log_ << QStringLiteral("close %1").arg(mode_);
        Page::closeEvent(e);
    }

  private:
    int mode_;
    QStringList& log_;
    QListWidget* list_ = nullptr;
    qint16 level_ = 0;
};

// A main window inside a stand-in window manager frame (offscreen windows have none).
class FramedMain : public frmMain {
  public:
    // With nullopt, windowFrame is left to frmMain, which offscreen reports no frame; a set value
    // is reported as the window manager's margins, so the rules that count the frame can be
    // checked.
    FramedMain(PageFactory pages, std::optional<QMargins> frame)
        : frmMain(std::move(pages)), frame_(frame) {}
    QMargins windowFrame() const override { return frame_ ? *frame_ : frmMain::windowFrame(); }

  private:
    std::optional<QMargins> frame_;
};

class FrmMainTest : public ServicesFixture {
  protected:
    void TearDown() override {
        // The window and its pages are destroyed before ServicesFixture::TearDown runs.
        main.reset();
        ServicesFixture::TearDown();
    }

    // frame: a window manager frame to stand in; none, the platform's (none offscreen).
    void create(std::optional<QMargins> frame = std::nullopt) {
        // The factory counts each call per mode and gives nullptr for noPageMode. Every other page
        // is a RecordingPage sharing the log: it throws on activation in throwingMode, gets a
        // HangulLineEdit child in typingBoxModes, and is handed to onCreate while the window is
        // still making it.
        main = std::make_unique<FramedMain>(
            [this](int mode, QWidget* parent) -> Page* {
                ++created[mode];
                if (mode == noPageMode)
                    return nullptr;
                auto* page = new RecordingPage(mode, log, parent);
                page->throwOnActivate = mode == throwingMode;
                if (typingBoxModes.contains(mode))
                    new HangulLineEdit(page);
                if (onCreate)
                    onCreate(mode);
                return page;
            },
            frame);
        main->setProgramFolder(appDir.path());
        // Saving the day's record is replaced by a log entry, so its place among the page closes
        // and the user dialog can be checked.
        main->saveDayRecord = [this] { log << QStringLiteral("save day"); };
    }
    // Runs the start-up with user "Ann" in slot 1 signing in on the start picture.
    void start() {
        if (!main)
            create();
        // The name is written only when missing, so a test that stored its own user1 data before
        // start keeps it.
        if (store->read(QStringLiteral("user1"), QStringLiteral("Name"), QString()).isEmpty())
            store->write(QStringLiteral("user1"), QStringLiteral("Name"), QStringLiteral("Ann"));
        onNext<frmSplash>([](frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Return); });
        main->start();
        EXPECT_TRUE(dialogs.execHandlers.empty()) << "a scripted window was not opened";
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());
    }
    // Queues a driver for the next modal window, which must be a D: it is shown, body
    // drives it and its result code is the modal result.
    template <class D> void onNext(std::function<void(D&)> body) {
        dialogs.onNext<D>(std::move(body));
    }
    QString stored(const QString& section, const QString& key) const {
        return store->read(section, key, QStringLiteral("<missing>"));
    }
    // The cast holds because the factory makes no other kind of page; the result is null for a
    // mode whose page was never made.
    RecordingPage* pageOf(int mode) const { return static_cast<RecordingPage*>(main->page(mode)); }
    // The modes whose button shows a picture or counts as pressed.
    void expectShown(int mode) const {
        EXPECT_EQ(main->pressedMode(), mode);
        ASSERT_NE(main->page(mode), nullptr);
        EXPECT_EQ(main->activePage(), main->page(mode));
        for (int m = 0; m < 7; ++m) {
            if (main->page(m)) {
                EXPECT_EQ(main->page(m)->isVisible(), m == mode) << m;
            }
        }
    }

    std::unique_ptr<frmMain> main;
    QStringList log;
    // Factory calls per mode, to show that a page is made once and afterwards only hidden and
    // shown.
    int created[8] = {};
    // -1 matches no mode.
    int noPageMode = -1;
    int throwingMode = -1;
    QList<int> typingBoxModes;              // pages made with a Hangul typing box
    std::function<void(int mode)> onCreate; // runs while the factory makes a page
};

// With an empty store the defaults are sound on and a Retry count of 1. Only the tutorial page is
// made, since pages are made when first shown, so modes 1 and 2 have none and no level is applied.
TEST_F(FrmMainTest, FirstStartWithAnEmptyStore) {
    // No user yet: Enter on the start picture leads to the user dialog, where a click on
    // a free slot asks for a name and a second click chooses that user.
    create();
    onNext<frmSplash>([](frmSplash& splash) {
        EXPECT_EQ(splash.Combo1->count(), 0);
        QTest::keyClick(&splash, Qt::Key_Return);
    });
    // The answer to the name prompt that the first click on the free slot opens.
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    onNext<frmUserInfo>([](frmUserInfo& users) {
        QTest::mouseClick(users.cmdUser(1), Qt::LeftButton);
        QTest::mouseClick(users.cmdUser(1), Qt::LeftButton);
    });
    main->start();
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(QStrokeMain::UserName, QStringLiteral("Ann"));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Quill-Stroke 1.01"));
    EXPECT_TRUE(QStrokeMain::SoundOn);
    EXPECT_TRUE(main->chkSound()->isChecked());
    EXPECT_EQ(QStrokeMain::RecurCount, 1);
    EXPECT_EQ(main->txtRecur()->text(), QStringLiteral("1"));
    expectShown(0);
    EXPECT_EQ(log, QStringList({"activate 0"})); // no level applied
    EXPECT_EQ(main->page(1), nullptr);
    EXPECT_EQ(main->page(2), nullptr);
    EXPECT_EQ(main->helperSay(), QStringLiteral("help 0"));
    EXPECT_EQ(sound.played, QStringList({"sndStart"}));
    EXPECT_EQ(QStrokeMain::AppPath, appDir.path());
    EXPECT_EQ(QStrokeMain::UserNo, 1);
    EXPECT_EQ(main->lblUserName(0)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(main->lblUserName(1)->text(), QStringLiteral("Ann"));
    EXPECT_DOUBLE_EQ(main->signInTime(), clock.dateTime);
    EXPECT_DOUBLE_EQ(QStrokeMain::PageStart, clock.dateTime);
    EXPECT_TRUE(main->tmrLTime()->isActive());
    EXPECT_EQ(main->tmrLTime()->interval(), 1000);
    // seeded once, with the time of day in seconds
    ASSERT_EQ(random.seeds.size(), 1u);
    // The seed is the count of seconds since midnight: a dateTime whose fraction is 0.25 of a day
    // seeds 21600.
    EXPECT_NEAR(random.seeds[0], (clock.dateTime - std::floor(clock.dateTime)) * 86400.0, 1e-6);
    EXPECT_EQ(main->focusWidget(), main->page(0));
}

// Each stored value runs a full start on a new window, and the start sound is heard only when
// sound is on.
TEST_F(FrmMainTest, OnlyTheExactTextOnMeansSoundOn) {
    struct Case {
        const char* stored;
        bool on;
    } cases[] = {{"ON", true}, {"on", false}, {"On", false}, {"OFF", false}, {"", false}};
    for (const Case& c : cases) {
        store->write(QStringLiteral("Config"), QStringLiteral("Sound"),
                     QString::fromLatin1(c.stored));
        // The recorded sounds are cleared so that each pass sees only its own start sound.
        sound.played.clear();
        main.reset();
        start();
        EXPECT_EQ(QStrokeMain::SoundOn, c.on) << c.stored;
        EXPECT_EQ(main->chkSound()->isChecked(), c.on) << c.stored;
        EXPECT_EQ(sound.played.contains(QStringLiteral("sndStart")), c.on) << c.stored;
    }
}

// The stored text follows the Retry count rules: 2.5 rounds to the even 2, abc is 0 and 70000 is
// held at 32767. The box and RecurCount both show the result.
TEST_F(FrmMainTest, StoredRetryCountIsShownInTheBox) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"4", "4"}, {"2.5", "2"}, {"abc", "0"}, {"70000", "32767"}};
    for (const Case& c : cases) {
        store->write(QStringLiteral("Config"), QStringLiteral("Recur"),
                     QString::fromLatin1(c.stored));
        main.reset();
        start();
        EXPECT_EQ(main->txtRecur()->text(), QString::fromLatin1(c.shown)) << c.stored;
        EXPECT_EQ(Str(QStrokeMain::RecurCount), QString::fromLatin1(c.shown)) << c.stored;
    }
}

// A restored level is selected on the mode's list and logged only when it changes the row. abc
// reads as 0, which is already selected, and 20 lies past the eight rows, so the row stays 0. Mode
// 4 has no list and reads no level, and only the restored mode's page is made.
TEST_F(FrmMainTest, StoredModeAndLevelAreRestored) {
    struct Case {
        const char* selPan;
        const char* selLevel;
        int mode;
        int row; // selected row of the mode's level list; -1 when it has none
        const char* levelEvent;
    } cases[] = {
        {"2", "3", 2, 3, "level 2 3"}, {"1", "5", 1, 5, "level 1 5"},
        {"1", "abc", 1, 0, nullptr}, // counts as 0, already selected
        {"2", "20", 2, 0, nullptr},  // beyond the list: nothing selected anew
        {"4", "3", 4, -1, nullptr},  // other modes read no level
    };
    for (const Case& c : cases) {
        const QString section = QStringLiteral("user1");
        store->write(section, QStringLiteral("Name"), QStringLiteral("Ann"));
        store->write(section, QStringLiteral("SelPan"), QString::fromLatin1(c.selPan));
        store->write(section, QStringLiteral("SelLevel"), QString::fromLatin1(c.selLevel));
        main.reset();
        log.clear();
        start();
        expectShown(c.mode);
        if (c.row >= 0) {
            EXPECT_EQ(pageOf(c.mode)->lstLevel()->currentRow(), c.row) << c.selPan;
        }
        EXPECT_EQ(main->page(1) != nullptr, c.mode == 1);
        EXPECT_EQ(main->page(2) != nullptr, c.mode == 2);
        QStringList expected{QStringLiteral("activate %1").arg(c.mode)};
        if (c.levelEvent)
            expected << QString::fromLatin1(c.levelEvent);
        EXPECT_EQ(log, expected) << c.selPan << " " << c.selLevel;
    }
}

// Mode 7 is the Exit button, not a page, so it is refused like values out of range, and the window
// still opens on the tutorial.
TEST_F(FrmMainTest, StoredModeSevenOrOutsideTheModesFallsBackToTheTutorial) {
    for (const char* selPan : {"7", "9", "-1", "abc", "99999"}) {
        store->write(QStringLiteral("user1"), QStringLiteral("SelPan"),
                     QString::fromLatin1(selPan));
        main.reset();
        log.clear();
        start();
        EXPECT_TRUE(main->isVisible()) << selPan;
        expectShown(0);
        EXPECT_EQ(log, QStringList({"activate 0"})) << selPan;
    }
}

// There are eight buttons, the last being Exit. The pressed-picture check runs only when the
// Button4P bitmap is found, so a run without the pictures still passes.
TEST_F(FrmMainTest, ModeButtonsCarryTheirTooltipsAndSwitchOnAClick) {
    start();
    const char* tips[8] = {"Ready", "Key",    "Sentence", "Paragraph",
                           "Game",  "Result", "Add Item", "Exit"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(main->imgSelPan(i)->toolTip(), QString::fromLatin1(tips[i]));
    EXPECT_EQ(main->imgSelPan(2)->geometry(), twRect(1695, 0, 765, 435));
    QTest::mouseClick(main->imgSelPan(4), Qt::LeftButton);
    expectShown(4);
    EXPECT_EQ(main->helperSay(), QStringLiteral("help 4"));
    if (!bitmapPath(QStringLiteral("Button4P")).isEmpty()) {
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(main->imgSelPan(i)->pixmap().isNull(), i != 4) << i;
    }
}

// The second press and the double-click event must not choose mode 5 again: choosing the shown
// mode restarts it, which would log a second activate 5.
TEST_F(FrmMainTest, ADoubleClickOnAModeButtonSwitchesOnce) {
    start();
    // What a desktop delivers for a double click: press, release, press, double click,
    // release.
    QWidget* button = main->imgSelPan(5);
    const QPointF at = QRectF(button->rect()).center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at.toPoint());
    QTest::mousePress(button, Qt::LeftButton, {}, at.toPoint());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, button->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &dbl);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at.toPoint());
    EXPECT_EQ(log, QStringList({"activate 0", "deactivate 0", "activate 5"}));
    expectShown(5);
}

// Each switch deactivates the page being left before it activates the chosen one.
TEST_F(FrmMainTest, TheLeftPageIsDeactivatedBeforeTheChosenOneIsActivated) {
    start();
    main->imgSelPan_Click(4);
    main->imgSelPan_Click(1);
    main->imgSelPan_Click(4);
    EXPECT_EQ(log, QStringList({"activate 0", "deactivate 0", "activate 4", "deactivate 4",
                                "activate 1", "deactivate 1", "activate 4"}));
    expectShown(4);
    EXPECT_EQ(created[4], 1); // created once, then only hidden and shown
    EXPECT_EQ(created[1], 1);
    EXPECT_EQ(main->focusWidget(), main->page(4));
}

// Choosing the shown mode brings no deactivate; the page is activated again and PageStart is
// reset. So the page clock (label 0) restarts, while the total (label 3) keeps its 100 seconds,
// 00:01:40.
TEST_F(FrmMainTest, ChoosingTheShownPageAgainRestartsItAndItsTime) {
    start();
    clock.advance(100);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(0)->text(), QStringLiteral("00:01:40"));
    main->imgSelPan_Click(0);
    EXPECT_EQ(log, QStringList({"activate 0", "activate 0"}));
    EXPECT_DOUBLE_EQ(QStrokeMain::PageStart, clock.dateTime);
    expectShown(0);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(0)->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("00:01:40"));
}

// A click on mode 3 made while page 2 is being made wins: page 2 stays hidden and is never
// activated, and page 0 is deactivated once.
TEST_F(FrmMainTest, AModeChosenByAPageWhileItIsMadeOrActivatedStands) {
    start();
    // The sentence page ends its levels while it loads and moves on to long texts.
    onCreate = [this](int mode) {
        if (mode == 2)
            main->imgSelPan_Click(3);
    };
    log.clear();
    main->imgSelPan_Click(2);
    expectShown(3);
    EXPECT_FALSE(main->page(2)->isVisible());
    EXPECT_EQ(log, QStringList({"deactivate 0", "activate 3"})); // page 2 never activated
    EXPECT_EQ(main->helperSay(), QStringLiteral("help 3"));

    // The same from a page's activation.
    onCreate = nullptr;
    // Page 4 is made first so its hook can be set. The second click restarts it, the hook switches
    // to mode 1, and page 4 is deactivated before page 1 activates.
    main->imgSelPan_Click(4);
    pageOf(4)->onActivate = [this] { main->imgSelPan_Click(1); };
    log.clear();
    main->imgSelPan_Click(4);
    expectShown(1);
    EXPECT_EQ(log, QStringList({"activate 4", "deactivate 4", "activate 1"}));
}

// Page 4 throws on activation, yet it is shown and PageStart is still reset. Mode 5 has no page,
// so its button is pressed with no active page, page 4 is hidden, and the clock is reset again.
TEST_F(FrmMainTest, AFailingOrMissingPageDoesNotStopTheSwitch) {
    throwingMode = 4;
    noPageMode = 5;
    start();
    clock.advance(10);
    main->imgSelPan_Click(4);
    expectShown(4);
    EXPECT_DOUBLE_EQ(QStrokeMain::PageStart, clock.dateTime);
    clock.advance(10);
    main->imgSelPan_Click(5);
    EXPECT_EQ(main->pressedMode(), 5);
    EXPECT_EQ(main->activePage(), nullptr);
    EXPECT_FALSE(main->page(4)->isVisible());
    EXPECT_DOUBLE_EQ(QStrokeMain::PageStart, clock.dateTime);
    main->imgSelPan_Click(1);
    expectShown(1);
    // Leaving mode 5 deactivates nothing, since it has no page.
    EXPECT_EQ(log, QStringList(
                       {"activate 0", "deactivate 0", "activate 4", "deactivate 4", "activate 1"}));
}

// Both labels show only the time-of-day part: the total of 25 h 30 s shows as 01:00:30, and the
// page time of 25 h as 01:00:00.
TEST_F(FrmMainTest, ClockShowsTotalAndPageTimeOfDayParts) {
    start();
    clock.advance(30);
    main->imgSelPan_Click(4);
    clock.advance(25 * 3600);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("01:00:30"));
    EXPECT_EQ(main->lblTool(0)->text(), QStringLiteral("01:00:00"));
}

// Emitting the timer's timeout directly runs the same update as a tick without waiting a second:
// 3661 s shows as 01:01:01.
TEST_F(FrmMainTest, ClockTicksEverySecondThroughTheTimer) {
    start();
    clock.advance(3661);
    // run the timer's own timeout, as the event loop would after 1000 ms
    ASSERT_TRUE(QMetaObject::invokeMethod(main->tmrLTime(), "timeout", Qt::DirectConnection));
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("01:01:01"));
}

// Setting the text normalises it at once to the decimal text of the count, so 07 becomes 7 and
// -99999 becomes -32768, and RecurCount follows.
TEST_F(FrmMainTest, RetryBoxKeepsTheDecimalTextOfItsCount) {
    start();
    struct Case {
        const char* typed;
        const char* shown;
        int count;
    } cases[] = {
        {"abc", "0", 0},
        {"07", "7", 7},
        {"2.5", "2", 2},
        {"", "0", 0},
        {"3.5", "4", 4},
        {"-12", "-12", -12},
        {"99999", "32767", 32767},
        {"-99999", "-32768", -32768},
        {"5", "5", 5},
    };
    for (const Case& c : cases) {
        main->txtRecur()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(main->txtRecur()->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(QStrokeMain::RecurCount, c.count) << c.typed;
    }
}

// The label click gives the box the focus with all its text selected, so the typed abc replaces 12
// and is normalised to 0. Return then hands the focus back to the shown page.
TEST_F(FrmMainTest, RetryLabelFocusesTheBoxWithItsTextSelectedAndEnterReturnsToThePage) {
    start();
    main->txtRecur()->setText(QStringLiteral("12"));
    main->activateWindow(); // focus events reach only the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::mouseClick(main->Label2(), Qt::LeftButton);
    EXPECT_EQ(main->focusWidget(), main->txtRecur());
    EXPECT_EQ(main->txtRecur()->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(main->txtRecur(), QStringLiteral("abc"));
    EXPECT_EQ(main->txtRecur()->text(), QStringLiteral("0"));
    EXPECT_EQ(QStrokeMain::RecurCount, 0);
    QTest::keyClick(main->txtRecur(), Qt::Key_Return);
    EXPECT_EQ(main->focusWidget(), main->page(0));
}

// A click on the Sound label toggles the box. Changing the box, by the label or directly, sets
// SoundOn and moves the focus from the Retry box back to the shown page.
TEST_F(FrmMainTest, SoundLabelTogglesTheBoxAndTheBoxSetsSoundAndReturnsFocus) {
    start();
    main->imgSelPan_Click(4);
    main->txtRecur()->setFocus();
    QTest::mouseClick(main->Label1(), Qt::LeftButton);
    EXPECT_FALSE(main->chkSound()->isChecked());
    EXPECT_FALSE(QStrokeMain::SoundOn);
    EXPECT_EQ(main->focusWidget(), main->page(4));
    main->txtRecur()->setFocus();
    main->chkSound()->click();
    EXPECT_TRUE(QStrokeMain::SoundOn);
    EXPECT_EQ(main->focusWidget(), main->page(4));
}

// The window is only created, not started, so the clock timer is still off.
TEST_F(FrmMainTest, OptionsPanelControls) {
    create();
    EXPECT_EQ(main->Command1()->text(), QStringLiteral("Info"));
    EXPECT_EQ(main->Command1()->toolTip(), QStringLiteral("More Infomation"));
    EXPECT_EQ(main->Label2()->text(), QStringLiteral("Retry"));
    EXPECT_EQ(main->Label1()->text(), QStringLiteral("Sound"));
    EXPECT_TRUE(main->chkSound()->text().isEmpty());
    EXPECT_TRUE(main->txtRecur()->alignment() & Qt::AlignRight);
    EXPECT_FALSE(main->tmrLTime()->isActive()); // off until start-up
}

// Labels 0 to 3 hold values and start empty, while 4 to 7 are captions. The help line keeps its
// text as given, CR LF included, while its label shows plain line feeds.
TEST_F(FrmMainTest, StatusBarLabelsAndHelpLine) {
    create();
    struct Case {
        const char* text; // nullptr: empty until written
        const char* tip;
    } cases[8] = {
        {nullptr, "각 과정의 시작후 경과시간"},
        {nullptr, "글쇠의 입력 속도"},
        {nullptr, "문자와 낱말의 정확도"},
        {nullptr, "프로그램 시작후 경과한 시간"},
        {"Total", "running time"},
        {"Step", "Odometer"},
        {"Speed", "Input speed"},
        {"Acc'y", "Typing acc'y"},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(main->lblTool(i)->text(), QString::fromUtf8(cases[i].text ? cases[i].text : ""))
            << i;
        EXPECT_EQ(main->lblTool(i)->toolTip(), QString::fromUtf8(cases[i].tip)) << i;
    }
    EXPECT_EQ(main->helperSay(), QStringLiteral("View Help!"));
    EXPECT_EQ(main->lblHelperSay()->toolTip(), QStringLiteral("View help!"));
    main->setHelperSay(QStringLiteral("first line\r\nsecond line"));
    EXPECT_EQ(main->helperSay(), QStringLiteral("first line\r\nsecond line"));
    EXPECT_EQ(main->lblHelperSay()->text(), QStringLiteral("first line\nsecond line"));
}

TEST_F(FrmMainTest, SpeedAndAccuracyReadoutsGoToTheStatusBar) {
    create();
    // The static readouts must find this window as the frame for their text to land in its status
    // bar.
    ASSERT_EQ(qs::frame(), static_cast<MainFrame*>(main.get()));
    struct Case {
        float accuracy;
        const char* shown;
    } cases[] = {
        {0.29f, "28%"}, {7.0f / (7 + 3), "69%"}, {1.0f, "100%"}, {0.999f, "99%"}, {0.0f, "0%"}};
    // Accuracy is cut to a whole percent, not rounded: 0.29f is a little under 0.29 as a float and
    // shows 28%, and 7/10 shows 69% the same way.
    for (const Case& c : cases) {
        QStrokeMain::ShowAccuracy(c.accuracy);
        EXPECT_EQ(main->toolCaption(2), QString::fromLatin1(c.shown)) << c.accuracy;
    }
    // Speeds are shown as given, negatives included.
    QStrokeMain::ShowSpeed(-5);
    EXPECT_EQ(main->lblTool(1)->text(), QStringLiteral("-5"));
    QStrokeMain::ShowSpeed(0);
    EXPECT_EQ(main->toolCaption(1), QStringLiteral("0"));
}

// A smaller size snaps back: each outer side is the larger of the minimum, 9600 by 6750 twips, and
// the size asked plus the frame, so 100 x 100 ends at the minimum.
TEST_F(FrmMainTest, WindowSnapsBackToItsMinimumOuterSize) {
    start();
    for (const QSize small : {QSize(500, 300), QSize(900, 300), QSize(500, 700)}) {
        main->resize(small);
        QCoreApplication::processEvents();
        const QSize outer = main->frameGeometry().size();
        EXPECT_EQ(outer.width(), qMax(tw(9600), small.width() + outer.width() - main->width()));
        EXPECT_EQ(outer.height(), qMax(tw(6750), small.height() + outer.height() - main->height()));
    }
    main->resize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->frameGeometry().size(), QSize(tw(9600), tw(6750)));
}

// The window opens at its minimum outer size, centred on the screen as its outer
// rectangle, and can be made no smaller than that outer size: all with the frame counted.
TEST_F(FrmMainTest, FirstSizeMinimumAndCentringCountTheWindowFrame) {
    const QSize minimumOuter(tw(9600), tw(6750));
    // For no frame and for two uneven ones, the client size plus the frame must equal the minimum
    // outer size, and that outer rectangle must be centred to within one pixel on each axis.
    for (const QMargins frame : {QMargins(), QMargins(4, 24, 4, 4), QMargins(1, 30, 2, 3)}) {
        SCOPED_TRACE(testing::Message() << frame.left() << " " << frame.top() << " "
                                        << frame.right() << " " << frame.bottom());
        main.reset();
        create(frame);
        start();
        QCoreApplication::processEvents();
        const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
        EXPECT_EQ(main->size() + extra, minimumOuter);
        EXPECT_EQ(main->minimumSize() + extra, minimumOuter);
        const QRect available = main->screen()->availableGeometry();
        const QRect outer(main->pos(), minimumOuter); // a window's position is its frame's
        EXPECT_LE(std::abs((outer.top() - available.top()) - (available.bottom() - outer.bottom())),
                  1);
        EXPECT_LE(std::abs((outer.left() - available.left()) - (available.right() - outer.right())),
                  1);
    }
}

// However tall the window manager's frame, the window inside it keeps room for the whole
// page between the bars: the page is fitted, never cut.
TEST_F(FrmMainTest, ATallFrameStillLeavesTheWholePageInTheClientArea) {
    // With frames up to 90 pixels high, the window dragged to its smallest still has a client area
    // of at least 8100 by 5100 twips that holds the whole page, while the outer size keeps the
    // minimum.
    for (const QMargins frame :
         {QMargins(4, 24, 4, 4), QMargins(2, 60, 2, 10), QMargins(40, 90, 40, 30)}) {
        SCOPED_TRACE(testing::Message() << frame.top() << " " << frame.bottom());
        main.reset();
        create(frame);
        start();
        QCoreApplication::processEvents();
        main->resize(100, 100); // dragged as small as it goes
        QCoreApplication::processEvents();
        const QRect client = main->clientArea()->rect();
        EXPECT_GE(client.height(), tw(5100));
        EXPECT_GE(client.width(), tw(8100));
        EXPECT_TRUE(client.contains(main->activePage()->geometry()));
        const QSize outer =
            main->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        EXPECT_GE(outer.width(), tw(9600));
        EXPECT_GE(outer.height(), tw(6750));
    }
}

// Page offsets come from centring in twips with halves rounded to even, so a client area one pixel
// larger each way, 573 x 384, moves the page from 16, 21 to 17, 22.
TEST_F(FrmMainTest, ShownPageStaysCentredInTheClientArea) {
    start();
    // bars: 36 (mode bar) + 31 (bottom bar) high, options panel 68 wide
    const QSize bars(68, 67);
    struct Case {
        QSize client;
        QPoint page;
    } cases[] = {
        {{572, 383}, {16, 21}},   // 322.5 twips down rounds to 322
        {{932, 633}, {196, 147}}, // 2197.5 twips down rounds to 2198
        {{573, 384}, {17, 22}},   // 247.5 twips across rounds to 248
    };
    for (const Case& c : cases) {
        main->resize(c.client + bars);
        QCoreApplication::processEvents();
        ASSERT_EQ(main->clientArea()->size(), c.client);
        EXPECT_EQ(main->page(0)->pos(), c.page) << c.client.width();
    }
    main->resize(QSize(932, 633) + bars);
    QCoreApplication::processEvents();
    ASSERT_EQ(main->clientArea()->size(), QSize(932, 633));
    main->imgSelPan_Click(4); // a page placed while the window is large
    // A page made while the window is already large is placed at the centre at once, without
    // waiting for a resize.
    EXPECT_EQ(main->page(4)->pos(), QPoint(196, 147));
}

// Bar sizes are in twips. The mode bar's image is as wide as the bar, so the picture is extended
// to the right edge.
TEST_F(FrmMainTest, BarsAreLaidOutToTheWindowEdges) {
    start();
    main->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->picPans()->height(), tw(540));
    EXPECT_EQ(main->picTools()->width(), tw(1020));
    EXPECT_EQ(main->picHelper()->height(), tw(465));
    EXPECT_EQ(main->picPans()->image().width(), main->picPans()->width());
    const QRect helperInner = main->picHelper()->contentsRect();
    // The status box sits against the right of the help bar's contents and is never lower than 390
    // twips.
    EXPECT_EQ(main->picStatus()->geometry().right(), helperInner.right());
    EXPECT_EQ(main->picStatus()->width(), tw(3480));
    EXPECT_EQ(main->picStatus()->height(), qMax(tw(390), helperInner.height()));
    // every status label is at least one text line high and lies inside the status box
    for (int i = 0; i < 8; ++i) {
        const QLabel* label = main->lblTool(i);
        EXPECT_GE(label->height(), label->fontMetrics().height()) << i;
        EXPECT_LE(label->geometry().bottom(), main->picStatus()->height()) << i;
    }
    // The help text ends 30 twips left of the status box.
    EXPECT_EQ(main->lblHelperSay()->geometry().right() + 1 + tw(30), main->picStatus()->x());
    // the name's right edge 5 pixels inside the bar, the shadow 2 right and 2 down
    const QRect name = main->lblUserName(0)->geometry();
    EXPECT_EQ(name.right() + 1, main->picPans()->width() - 5);
    EXPECT_EQ(main->lblUserName(1)->pos(), name.topLeft() + QPoint(2, 2));
    EXPECT_EQ(main->lblUserName(0)->toolTip(), QStringLiteral("Double click!"));

    const QImage picture = loadBitmap(QStringLiteral("ModeBar")).toImage();
    // Checked only when the ModeBar bitmap loads: every 41st column past the picture repeats its
    // last 97 columns, as modeBarImage does.
    if (!picture.isNull()) {
        const QImage bar = main->picPans()->image();
        const int w = picture.width();
        for (int x = w; x < bar.width(); x += 41)
            EXPECT_EQ(bar.pixel(x, 10), picture.pixel(w - 97 + (x - w) % 97, 10)) << x;
    }
}

// The day's figures are saved before the user dialog opens, while user 1 is still current. The
// speed and accuracy readouts are emptied so they are not stored for user 2, and the new user
// starts on mode 0 with a fresh sign-in time, so the total reads 2 seconds later.
TEST_F(FrmMainTest, UserNameDoubleClickChangesUserAndRestartsTheTotalTime) {
    start();
    main->imgSelPan_Click(4);
    clock.advance(50);
    QStrokeMain::ShowSpeed(150);
    QStrokeMain::ShowAccuracy(0.97f);
    store->write(QStringLiteral("user2"), QStringLiteral("Name"), QStringLiteral("Bo"));
    onNext<frmUserInfo>([this](frmUserInfo& users) {
        // the leaving user's figures were stored before the dialog opened
        EXPECT_EQ(log.last(), QStringLiteral("save day"));
        EXPECT_EQ(QStrokeMain::UserNo, 1);
        QTest::mouseClick(users.cmdUser(2), Qt::LeftButton);
    });
    QTest::mouseDClick(main->lblUserName(1), Qt::LeftButton);
    // and they are not left in the status bar to be stored as the next user's
    EXPECT_EQ(main->lblTool(1)->text(), QString());
    EXPECT_EQ(main->lblTool(2)->text(), QString());
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(QStrokeMain::UserNo, 2);
    EXPECT_EQ(main->lblUserName(0)->text(), QStringLiteral("Bo"));
    EXPECT_EQ(main->lblUserName(1)->text(), QStringLiteral("Bo"));
    expectShown(0);
    EXPECT_DOUBLE_EQ(main->signInTime(), clock.dateTime);
    clock.advance(2);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("00:00:02"));
    EXPECT_EQ(log.last(), QStringLiteral("activate 0"));
}

// A trailing slash is taken off the folder. The root folder becomes an empty AppPath, and AppFile
// still joins with a slash, giving /a.QSD.
TEST_F(FrmMainTest, ProgramFolderBecomesAppPathWithoutATrailingSeparator) {
    create();
    main->setProgramFolder(appDir.path() + QStringLiteral("/"));
    main->start();
    EXPECT_EQ(QStrokeMain::AppPath, appDir.path());
    EXPECT_EQ(QStrokeMain::AppFile(QStringLiteral("a.QSD")),
              appDir.path() + QStringLiteral("/a.QSD"));
    main.reset();
    create();
    main->setProgramFolder(QStringLiteral("/"));
    main->start();
    EXPECT_EQ(QStrokeMain::AppPath, QString());
    EXPECT_EQ(QStrokeMain::AppFile(QStringLiteral("a.QSD")), QStringLiteral("/a.QSD"));
}

// Mode 4 has no level list, so the exit stores SelPan 4 and leaves the stored level of 5
// untouched.
TEST_F(FrmMainTest, LeavingOnTheGamePageStoresModeFourAndLeavesTheLevel) {
    store->write(QStringLiteral("user1"), QStringLiteral("SelLevel"), QStringLiteral("5"));
    start();
    main->imgSelPan_Click(4);
    main->close();
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("4"));
    EXPECT_EQ(stored(QStringLiteral("User1"), QStringLiteral("SelLevel")), QStringLiteral("5"));
}

// With no page for mode 0, and 8 not a mode, no button is pressed. The exit then stores no SelPan,
// though the Retry count is still stored.
TEST_F(FrmMainTest, WithoutAModeChosenNoModeIsStored) {
    noPageMode = 0;
    start();
    main->imgSelPan_Click(8); // no such mode: nothing shown, no button pressed
    EXPECT_EQ(main->pressedMode(), -1);
    main->close();
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("1"));
}

// What the store could not do is told through the dialogs seam once per run, and the
// program goes on: the page is shown and the exit runs.
TEST_F(FrmMainTest, WhatTheStoreCouldNotDoIsToldOncePerRun) {
    struct Case {
        const char* what;
        std::function<void()> before; // before the start
        std::function<void()> during; // after the start, before closing
        std::function<void()> after;  // after closing
        QStringList says;             // in the one message
        MsgIcon icon;
    };
    // A file in a folder of its own, for the case that places a broken store there.
    const QString freshPath = storeDir.filePath(QStringLiteral("fresh/QStroke.sqlite3"));
    // A second SQLite connection that holds the store locked in the third case; it is closed in
    // that case's after step.
    sqlite3* other = nullptr;
    const Case cases[] = {
        {"moved aside",
         [&] {
             QDir().mkpath(QFileInfo(freshPath).absolutePath());
             QFile f(freshPath);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Twelve bytes of plain text repeated a hundred times, which is not an SQLite
             // database, so opening it makes the store move the file aside and start a new one.
             f.write(QByteArray("not a store\n").repeated(100));
             f.close();
             store = std::make_unique<SettingsStore>(freshPath);
             services().settings = store.get();
         },
         {},
         {},
         {QStringLiteral("could not be used"), QStringLiteral("kept as \"QStroke.sqlite3.corrupt-"),
          QStringLiteral("fresh one")},
         MsgIcon::Information},
        {"writes refused during the run and at the exit",
         [&] { refuseStoreWrites(QStringLiteral("Recur")); },
         [&] {
             // Writes to Recur are refused, yet two failures during the run and the exit's own
             // failure still give one message.
             WriteSetting(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("5"));
             QCoreApplication::processEvents(); // the message comes once the write is over
             // Checked between the two failing writes: the first has already produced the message,
             // and later failures add none.
             EXPECT_EQ(dialogs.messages.size(), 1u);
             WriteSetting(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("6"));
             QCoreApplication::processEvents();
         },
         {},
         {QStringLiteral("Not stored"), QStringLiteral("the options")},
         MsgIcon::Critical},
        {"locked by another program at the exit",
         {},
         [&] {
             // BEGIN IMMEDIATE takes SQLite's write lock on the file, so the program's exit writes
             // find it locked.
             ASSERT_EQ(sqlite3_open(QFile::encodeName(store->filePath()).constData(), &other),
                       SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         [&] {
             // Rolled back only after the window has closed, releasing the lock before the next
             // case.
             sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(other);
             other = nullptr;
         },
         {QStringLiteral("locked by another program"), QStringLiteral("the options")},
         MsgIcon::Critical},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.reset();
        dialogs.messages.clear();
        // Each run on a store of its own.
        store = std::make_unique<SettingsStore>(
            storeDir.filePath(QStringLiteral("run%1/QStroke.sqlite3").arg(++run)));
        // The services are pointed at the new store. ResetAll runs between cases, and AppPath is
        // then set back to the test folder.
        services().settings = store.get();
        QStrokeMain::ResetAll();
        QStrokeMain::AppPath = appDir.path();
        if (c.before)
            c.before();
        start();
        expectShown(0);
        if (c.during)
            c.during();
        main->close();
        EXPECT_FALSE(main->isVisible());
        // Closing a second time and draining the events must still leave exactly one message.
        main->close();
        QCoreApplication::processEvents();
        if (c.after)
            c.after();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, c.icon);
        EXPECT_EQ(dialogs.messages[0].title, QString()); // the program's title
        for (const QString& part : c.says)
            EXPECT_TRUE(dialogs.messages[0].text.contains(part))
                << part.toStdString() << " in " << dialogs.messages[0].text.toStdString();
    }
}

// A session ended by the desktop or a signal shows no box, even when the store refuses
// its writes: nobody is there to answer it. It stores what closing the window stores.
TEST_F(FrmMainTest, ASessionEndClosesLikeTheWindowWithoutABox) {
    start();
    main->imgSelPan_Click(1);
    // endSession hides the window and stores what a close stores, here SelPan 1 and one day
    // record.
    main->endSession();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->sessionEnded());
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("1"));
    EXPECT_EQ(log.filter(QStringLiteral("save day")).size(), 1);

    main.reset();
    log.clear();
    // In the second run the SelPan writes are refused, yet no message is shown. The later close
    // runs no exit of its own, so the day is saved once.
    refuseStoreWrites(QStringLiteral("SelPan"));
    start();
    dialogs.messages.clear();
    main->endSession();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    main->close(); // the exit ran once
    EXPECT_EQ(log.filter(QStringLiteral("save day")).size(), 1);
}

// Press and release both go to the page being left, yet neither that page nor the chosen one sees
// a key. The window takes the whole shortcut, including the release that arrives after the switch.
TEST_F(FrmMainTest, CtrlDigitsChooseTheModesBeforeThePageSeesTheKeys) {
    start();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int mode;
    } cases[] = {
        {Qt::Key_2, Qt::ControlModifier, 1},
        {Qt::Key_7, Qt::ControlModifier, 6},
        {Qt::Key_1, Qt::ControlModifier, 0},
        {Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, 4},
        {Qt::Key_3, Qt::ControlModifier, 2},
        {Qt::Key_3, Qt::ControlModifier, 2}, // the shown mode again restarts it
    };
    for (const Case& c : cases) {
        // The source page is the one shown when the keys are sent.
        auto* from = pageOf(main->pressedMode());
        from->keys.clear();
        log.clear();
        QTest::keyPress(from, c.key, c.modifiers);
        QTest::keyRelease(from, c.key, c.modifiers);
        expectShown(c.mode);
        EXPECT_EQ(log.last(), QStringLiteral("activate %1").arg(c.mode));
        EXPECT_TRUE(from->keys.isEmpty()) << from->keys.join(u',').toStdString();
        EXPECT_TRUE(pageOf(c.mode)->keys.isEmpty()) << c.mode;
    }
    // Not shortcuts: these go to the page as keys of its own.
    auto* page = pageOf(2);
    page->keys.clear();
    // Ctrl+8, Ctrl+Shift+1 and a bare 1 are not shortcuts and reach the page in full.
    QTest::keyClick(page, Qt::Key_8, Qt::ControlModifier);
    QTest::keyClick(page, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(page, Qt::Key_1);
    expectShown(2);
    EXPECT_EQ(page->keys, QStringList({"press 8", "release 8", "press 1", "release 1", "press 1",
                                       "release 1"}));
}

// While a modal box is open over the window, Ctrl+5 and Ctrl+Q sent to the page do nothing; the
// same Ctrl+5 works once the box is hidden.
TEST_F(FrmMainTest, ModeKeysWaitWhileABoxIsOpenOverTheWindow) {
    start();
    QDialog box(main.get());
    box.setModal(true);
    box.show();
    QTest::keyClick(pageOf(0), Qt::Key_5, Qt::ControlModifier);
    QTest::keyClick(pageOf(0), Qt::Key_Q, Qt::ControlModifier);
    expectShown(0);
    EXPECT_TRUE(main->isVisible());
    box.hide();
    QTest::keyClick(pageOf(0), Qt::Key_5, Qt::ControlModifier);
    expectShown(4);
}

// F1 on the page opens the help with the main window as its parent and does not reach the page as
// a key. F1 inside the help opens no second window; one opened without a handler would be recorded
// in execWithoutHandler.
TEST_F(FrmMainTest, F1OpensTheHelpOverThePageAndOverABox) {
    start();
    main->imgSelPan_Click(1);
    int helpShown = 0;
    QWidget* helpOwner = nullptr;
    onNext<HelpWindow>([&](HelpWindow& h) {
        ++helpShown;
        helpOwner = h.parentWidget();
        // F1 in the help itself opens no second one.
        QTest::keyClick(h.txtHelp, Qt::Key_F1);
        QCoreApplication::processEvents();
    });
    QTest::keyClick(pageOf(1), Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(helpShown, 1);
    EXPECT_EQ(helpOwner, main.get());
    EXPECT_TRUE(pageOf(1)->keys.isEmpty()) << pageOf(1)->keys.join(u',').toStdString();

    // From a dialog of the program: the help opens over it.
    QDialog box(main.get());
    box.setModal(true);
    box.show();
    onNext<HelpWindow>([&](HelpWindow& h) {
        ++helpShown;
        helpOwner = h.parentWidget();
    });
    // F1 in the program's own modal box opens the help with the box as its parent.
    QTest::keyClick(&box, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(helpShown, 2);
    EXPECT_EQ(helpOwner, &box);
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty())
        << dialogs.execWithoutHandler.join(u',').toStdString();
}

// Exit by the Exit mode button, the close box and Ctrl+Q: same steps, same keys.
enum class ExitBy { ExitButton, CloseBox, CtrlQ };
// Gives each parameter its name in the generated test names.
std::string exitName(ExitBy by) {
    switch (by) {
    case ExitBy::ExitButton:
        return "ExitButton";
    case ExitBy::CloseBox:
        return "CloseBox";
    case ExitBy::CtrlQ:
        return "CtrlQ";
    }
    return {};
}

class FrmMainExitTest : public FrmMainTest, public ::testing::WithParamInterface<ExitBy> {
  protected:
    void leave() {
        switch (GetParam()) {
        case ExitBy::ExitButton:
            QTest::mouseClick(main->imgSelPan(7), Qt::LeftButton);
            break;
        case ExitBy::CloseBox:
            main->close();
            break;
        case ExitBy::CtrlQ:
            // Ctrl+Q goes to the shown page, where the user would type it.
            QTest::keyClick(main->activePage(), Qt::Key_Q, Qt::ControlModifier);
            break;
        }
    }
};

// The exit closes the pages made, in the order 0, 1 and 4, then saves the day and plays the end
// sound once. It stores the last mode 1 with its level 6, the user and the options, and stops the
// clock; the second close repeats none of it.
TEST_P(FrmMainExitTest, StoresModeLevelUserAndOptionsOnce) {
    start();
    main->imgSelPan_Click(1);
    pageOf(1)->lstLevel()->setCurrentRow(6);
    main->imgSelPan_Click(4);
    main->imgSelPan_Click(1);
    main->txtRecur()->setText(QStringLiteral("3"));
    log.clear();
    leave();
    main->close(); // a second close runs nothing again

    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(log, QStringList({"close 0", "close 1", "close 4", "save day"}));
    EXPECT_EQ(sound.played.last(), QStringLiteral("sndEnd"));
    EXPECT_EQ(sound.played.count(QStringLiteral("sndEnd")), 1);
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelLevel")), QStringLiteral("6"));
    EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")), QStringLiteral("Ann"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Sound")), QStringLiteral("ON"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("3"));
    EXPECT_FALSE(main->tmrLTime()->isActive());
}

// With sound off nothing is played at the exit. Mode 0 has no level list, so SelLevel is never
// written.
TEST_P(FrmMainExitTest, StoresSoundOffWithoutPlayingTheEndSound) {
    start();
    main->chkSound()->setChecked(false);
    sound.played.clear();
    leave();
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Sound")), QStringLiteral("OFF"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelLevel")),
              QStringLiteral("<missing>"));
}

// The exit values land together: when the last of them cannot be written, none of them
// is, and the store keeps the previous exit's values.
TEST_P(FrmMainExitTest, AFailingExitWriteLeavesEveryExitValueAsItWas) {
    store->write(QStringLiteral("user1"), QStringLiteral("SelPan"), QStringLiteral("2"));
    store->write(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("1"));
    start();
    main->imgSelPan_Click(4);
    main->chkSound()->setChecked(false);
    main->txtRecur()->setText(QStringLiteral("3"));
    // The day record written here belongs to the same batch: when the refused Recur write fails
    // it, Speed0, SelPan, the user name and Sound are all left as they were before.
    main->saveDayRecord = [] {
        WriteSetting(QStringLiteral("user1"), QStringLiteral("Speed0"), QStringLiteral("99"));
    };
    refuseStoreWrites(QStringLiteral("Recur"));
    leave();
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Sound")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("1"));
    // The user hears once, as the window closes, what was not stored and why.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message names the settings file and each kind of value that was not stored.
    const QString told = dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("Not stored in the settings file \"") + store->filePath()))
        << told.toStdString();
    for (const char* what :
         {"today's results", "the mode and level last used", "who signed in last", "the options"})
        EXPECT_TRUE(told.contains(QString::fromUtf8(what))) << what << " in " << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ExitPaths, FrmMainExitTest,
                         ::testing::Values(ExitBy::ExitButton, ExitBy::CloseBox, ExitBy::CtrlQ),
                         [](const auto& info) { return exitName(info.param); });

// Reports the running input method by name and a keyboard layout that is not Korean.
struct FakeInputEnvironment final : InputEnvironment {
    QString name;
    QString systemInputMethod() override { return name; }
    bool koreanLayout() override { return false; }
};

// With IBus or Fcitx 5 running, the first page with typing boxes says once, on the help
// line, that the boxes compose Hangul themselves; pages without boxes, and every later
// showing, keep their own help sentence.
TEST_F(FrmMainTest, ARunningSystemInputMethodIsExplainedOncePerRun) {
    // The cases are IBus running, Fcitx 5 running, an input environment with no method running,
    // and no input environment at all (services().input null).
    const struct {
        const char* name;
        bool installed;
    } cases[] = {{"IBus", true}, {"Fcitx 5", true}, {"", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeInputEnvironment env;
        env.name = QString::fromLatin1(c.name);
        services().input = c.installed ? &env : nullptr;
        typingBoxModes = {2, 3};
        main.reset();
        create();
        start();
        const QString notice = systemInputMethodNotice(env.name);
        EXPECT_EQ(main->helperSay(), QStringLiteral("help 0")); // no typing box
        // Mode 2 has typing boxes, so its first showing carries the notice when a method is
        // running. Mode 3 has boxes too, but the notice has already been given this run, and mode
        // 2 shown again gives its own sentence.
        main->imgSelPan_Click(2);
        EXPECT_EQ(main->helperSay(), env.name.isEmpty() ? QStringLiteral("help 2") : notice);
        main->imgSelPan_Click(3);
        EXPECT_EQ(main->helperSay(), QStringLiteral("help 3"));
        main->imgSelPan_Click(2);
        EXPECT_EQ(main->helperSay(), QStringLiteral("help 2"));
        if (!env.name.isEmpty()) {
            EXPECT_TRUE(notice.contains(env.name));
            EXPECT_TRUE(notice.contains(QStringLiteral("Shift+Space")));
        }
        main.reset();
        // env lives only for this pass, so services().input is cleared before env goes out of
        // scope.
        services().input = nullptr;
    }
}

} // namespace
} // namespace qs::test
