// The program as a user meets it: the real main window with the program's own pages,
// signed in through the real start picture and user dialog, practising on copies of the
// shipped practice files. Only the clock, the random draw, the sounds, the pause and the
// way modal windows are run are faked; every click and key goes through QTest.
#include "app/page_factory.h"
#include "content/editor/frm_add_item.h"
#include "content/editor/frm_add_sel.h"
#include "content/practice_files.h"
#include "content/program_folder.h"
#include "game/frm_game.h"
#include "game/frm_game_score.h"
#include "keyboard/frm_keyboard.h"
#include "practice/paragraph/frm_para_select.h"
#include "practice/paragraph/frm_paragraph.h"
#include "practice/sentence/frm_sentence.h"
#include "practice/tutorial/frm_ready.h"
#include "results/chart_plot.h"
#include "results/day_record.h"
#include "results/frm_result.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "shell/ui/frame_widgets.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/frm_splash.h"
#include "shell/ui/frm_userinfo.h"
#include "shell/ui/session_end.h"
#include "shell/ui/help_window.h"
#include "shell/ui/spoken.h"
#include "tests/support/fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qs::test {
namespace {

const QString kSentenceHelp = QStringLiteral("Be skilled of keyboard through key positon words "
                                             "and proverb. Show speed and accuacy through "
                                             "press key.");

// The controls of a window's accessible tree that take the focus, are shown and have no
// name: what a screen reader could only call "unlabelled".
QStringList namelessControls(QWidget* window) {
    QStringList found;
    std::function<void(QAccessibleInterface*, const QString&)> walk =
        [&](QAccessibleInterface* node, const QString& path) {
            if (!node || !node->isValid() || node->state().invisible)
                return;
            QString here = path + u'/';
            if (QObject* o = node->object())
                here += QString::fromLatin1(o->metaObject()->className()) + u':' + o->objectName();
            else
                here += QStringLiteral("item");
            if (node->state().focusable && node->text(QAccessible::Name).trimmed().isEmpty())
                found << here;
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i), here);
        };
    walk(QAccessible::queryAccessibleInterface(window), QString());
    return found;
}

class ProgramTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The program folder holds the shipped practice files, as after installation.
        const QDir shipped(QStringLiteral(QS_SHIPPED_DATA_DIR));
        const QStringList files = shipped.entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << QS_SHIPPED_DATA_DIR;
        for (const QString& name : files)
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), appFile(name))) << name.toStdString();
        clock.dateTime = dateTimeFromParts(2024, 5, 14, 9, 30);
        clock.secs = 9.5 * 3600;
    }
    void TearDown() override {
        main.reset();
        ServicesFixture::TearDown();
    }

    // A fresh program on the same store and folder, as a new run would see it.
    frmMain& create() {
        main.reset();
        QStrokeMain::ResetAll();
        main = std::make_unique<frmMain>(programPages());
        main->setProgramFolder(programFolder.isEmpty() ? appDir.path() : programFolder);
        main->saveDayRecord = QStrokeMain::SaveDayRecord;
        return *main;
    }
    // Starts a new run in which the start picture is left with Enter (the preselected
    // user signs in), and makes the window the active one so that keys reach its focus.
    void startWithEnter() {
        create();
        onNext<frmSplash>([](frmSplash& splash) { QTest::keyClick(&splash, Qt::Key_Return); });
        main->start();
        expectAllScriptedWindowsRan();
        activate();
    }
    void activate() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // An empty store of its own, for the next case of a table.
    void freshStore() {
        main.reset(); // the window keeps the store it started with until it goes
        store = std::make_unique<SettingsStore>(
            storeDir.filePath(QStringLiteral("case%1.sqlite3").arg(++stores_)));
        services().settings = store.get();
    }
    void addUser(int slot, const QString& name) {
        store->write(QStringLiteral("user%1").arg(slot), QStringLiteral("Name"), name);
    }
    // Queues a driver for the next modal window, which must be a D.
    template <class D> void onNext(std::function<void(D&)> body) {
        dialogs.onNext<D>(std::move(body));
    }
    void expectAllScriptedWindowsRan() {
        EXPECT_TRUE(dialogs.execHandlers.empty()) << "a scripted window was not opened";
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty())
            << dialogs.execWithoutHandler.join(QLatin1Char(' ')).toStdString();
    }
    QString stored(const QString& section, const QString& key) const {
        return store->read(section, key, QStringLiteral("<missing>"));
    }
    // The page shown must be a P, and the only page visible.
    template <class P> P* shown(int mode) {
        EXPECT_EQ(main->pressedMode(), mode);
        for (int m = 0; m < 7; ++m) {
            if (main->page(m)) {
                EXPECT_EQ(main->page(m)->isVisible(), m == mode) << "page " << m;
            }
        }
        for (int m = 0; m < 8; ++m)
            EXPECT_EQ(!main->imgSelPan(m)->pixmap().isNull(), m == mode) << "button " << m;
        auto* p = dynamic_cast<P*>(main->activePage());
        EXPECT_NE(p, nullptr) << "mode " << mode;
        return p;
    }
    void clickMode(int mode) { QTest::mouseClick(main->imgSelPan(mode), Qt::LeftButton); }
    // On the Add Item page: the first disk, level `level` clicked in the list, `word` typed
    // and added with Enter, then Exit.
    void addEntry(frmAddSel* editor, int level, const QString& word) {
        onNext<frmAddItem>([level, word](frmAddItem& d) {
            QListWidget* list = d.lstSelLevel;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(level)).center());
            QTest::keyClicks(d.Text1, word);
            QTest::keyClick(d.Text1, Qt::Key_Return);
            QTest::mouseClick(d.Command4, Qt::LeftButton);
        });
        QTest::mouseClick(editor->imgSelItem(0), Qt::LeftButton);
    }
    // The widget that keys typed now would reach.
    QWidget* typingTarget() const { return QApplication::focusWidget(); }
    static QLabel* row(frmSentence* page, const char* name) {
        return page->findChild<QLabel*>(QString::fromLatin1(name));
    }
    static QString firstLine(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readLine()).trimmed();
    }

    std::unique_ptr<frmMain> main;
    QString programFolder; // empty: the temporary program folder appDir
    int stores_ = 0;
};

TEST_F(ProgramTest, FirstStartOnAnEmptyStoreAddsTheNewcomerAndShowsTheTutorial) {
    create();
    onNext<frmSplash>([](frmSplash& splash) {
        EXPECT_EQ(splash.Combo1->count(), 0);
        QTest::keyClick(&splash, Qt::Key_Return); // nobody listed: Enter means New
    });
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    onNext<frmUserInfo>([](frmUserInfo& users) {
        for (int n = 1; n <= 8; ++n)
            EXPECT_TRUE(users.cmdUser(n)->text().isEmpty()) << n;
        QTest::mouseClick(users.cmdUser(3), Qt::LeftButton); // a free slot: asks for a name
        QTest::mouseClick(users.cmdUser(3), Qt::LeftButton); // now chooses Ann
    });
    main->start();
    expectAllScriptedWindowsRan();

    EXPECT_EQ(dialogs.prompts, QStringList{QStringLiteral("Input new user name.")});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(stored(QStringLiteral("user3"), QStringLiteral("Name")), QStringLiteral("Ann"));
    EXPECT_EQ(QStrokeMain::UserName, QStringLiteral("Ann"));
    EXPECT_EQ(QStrokeMain::UserNo, 3);
    EXPECT_EQ(main->lblUserName(0)->text(), QStringLiteral("Ann"));
    EXPECT_TRUE(main->isVisible());

    auto* ready = shown<frmReady>(0);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(main->helperSay(), frmReady::kHelp);
    EXPECT_EQ(main->lblHelperSay()->text(), frmReady::kHelp);
    EXPECT_EQ(ready->lblTitle()->text(), QStringLiteral("you must right a posture."));
    EXPECT_FALSE(ready->imgTutor()->pixmap().isNull());
    EXPECT_EQ(main->page(2), nullptr); // no level applied, no other page made

    EXPECT_EQ(main->txtRecur()->text(), QStringLiteral("1"));
    EXPECT_EQ(QStrokeMain::RecurCount, 1);
    EXPECT_TRUE(main->chkSound()->isChecked());
    EXPECT_TRUE(QStrokeMain::SoundOn);
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndStart")});
    EXPECT_EQ(QStrokeMain::AppPath, appDir.path());
}

TEST_F(ProgramTest, SentencePracticeIsMarkedMeasuredChartedAndRememberedForTheNextRun) {
    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    ASSERT_EQ(QStrokeMain::UserName, QStringLiteral("Ann"));
    // Every draw takes the first entry of the level file.
    random.values = {0.0};

    clickMode(2);
    auto* page = shown<frmSentence>(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(main->helperSay(), kSentenceHelp);
    EXPECT_EQ(page->levelFile(), appFile(QStringLiteral("sentence0.QSD")));
    const QString model = row(page, "lblExm")->text();
    ASSERT_EQ(model, firstLine(appFile(QStringLiteral("sentence0.QSD"))));
    ASSERT_EQ(model, QStringLiteral("add"));

    // The user types where the focus is: the page's input box.
    QWidget* input = typingTarget();
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->objectName(), QStringLiteral("txtInput"));

    // "a", a wrong "x" for the first "d", "d", each key a quarter second after the last.
    QTest::keyClick(input, 'a');
    clock.advance(0.25);
    QTest::keyClick(input, 'x');
    clock.advance(0.25);
    QTest::keyClick(input, 'd');
    EXPECT_EQ(row(page, "lblCheck")->text(), QStringLiteral("oxo"));
    EXPECT_EQ(sound.played.count(QStringLiteral("sndWKey")), 1);
    // 3 keys in 0.5 s; the accuracy covers the 3 characters judged, the third key's too
    EXPECT_EQ(main->lblTool(1)->text(), QStringLiteral("360"));
    EXPECT_EQ(main->lblTool(2)->text(), QStringLiteral("66%"));

    // The space bar finishes the sentence: counted, not judged, and the next one is shown.
    clock.advance(0.25);
    QTest::keyClick(input, Qt::Key_Space);
    EXPECT_EQ(main->lblTool(1)->text(), QStringLiteral("320")); // 4 keys in 0.75 s
    EXPECT_EQ(main->lblTool(2)->text(), QStringLiteral("66%")); // 2 of 3
    EXPECT_EQ(page->sentenceNo(), 2);
    EXPECT_EQ(row(page, "lblCheck")->text(), QString());
    EXPECT_EQ(static_cast<QLineEdit*>(input)->text(), QString());
    EXPECT_EQ(row(page, "lblExm")->text(), model);
    EXPECT_EQ(typingTarget(), input);

    // One tick of the clock, then the results page.
    clock.advance(1);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(0)->text(), QStringLiteral("00:00:02"));
    clickMode(5);
    auto* result = shown<frmResult>(5);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(sound.played.last(), QStringLiteral("sndStatus"));
    EXPECT_EQ(main->helperSay(), frmResult::kHelp);
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")), QStringLiteral("320"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Accur0")), QStringLiteral("66"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SDate")),
              QStringLiteral("2024-05-14"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed1")),
              QStringLiteral("<missing>"));

    // Today's dot, and nothing in the next day's column.
    const QImage chart = result->picture().toImage();
    const qreal dpr = result->picture().devicePixelRatio();
    auto isDot = [&](int xTw, int yTw) {
        const QColor c = chart.pixelColor(QPoint(int(xTw / 15.0 * dpr), int(yTw / 15.0 * dpr)));
        return c.blue() > 120 && c.red() < 100 && c.green() < 100;
    };
    EXPECT_EQ(result->points().prevSpeedX, chartX(0));
    EXPECT_EQ(result->points().prevSpeedY, speedY(320));
    EXPECT_EQ(result->points().prevAccurY, accurY(66));
    EXPECT_TRUE(isDot(chartX(0), speedY(320)));
    EXPECT_TRUE(isDot(chartX(0), accurY(66)));
    EXPECT_FALSE(isDot(chartX(1), speedY(320)));

    // Exit through the mode bar.
    clickMode(7);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(sound.played.last(), QStringLiteral("sndEnd"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelLevel")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")), QStringLiteral("Ann"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Sound")), QStringLiteral("ON"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")), QStringLiteral("320"));

    // The next run: Ann is preselected, and the results page comes back with her dot.
    addUser(2, QStringLiteral("Bea"));
    create();
    onNext<frmSplash>([](frmSplash& splash) {
        EXPECT_EQ(splash.Combo1->count(), 2);
        EXPECT_EQ(splash.Combo1->currentText(), QStringLiteral("Ann"));
        QTest::keyClick(&splash, Qt::Key_Return);
    });
    main->start();
    expectAllScriptedWindowsRan();
    EXPECT_EQ(QStrokeMain::UserName, QStringLiteral("Ann"));
    EXPECT_EQ(QStrokeMain::UserNo, 1);
    EXPECT_EQ(QStrokeMain::AvgSpeed, QStringLiteral("320")); // the day goes on averaging
    result = shown<frmResult>(5);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->points().prevSpeedY, speedY(320));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed1")),
              QStringLiteral("<missing>"));
}

TEST_F(ProgramTest, TheCloseBoxOnTheSentencePageStoresItsLevelLikeTheExitButton) {
    addUser(1, QStringLiteral("Ann"));
    store->write(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("3"));
    startWithEnter();
    clickMode(2);
    auto* page = shown<frmSentence>(2);
    ASSERT_NE(page, nullptr);
    QListWidget* list = page->lstLevel();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(page->mLevel(), 4);
    EXPECT_EQ(page->levelFile(), appFile(QStringLiteral("sentence4.QSD")));
    QTest::mouseClick(main->Label1(), Qt::LeftButton); // sound off
    ASSERT_NE(typingTarget(), nullptr);                // and the keys go back to the practice box
    EXPECT_EQ(typingTarget()->objectName(), QStringLiteral("txtInput"));

    EXPECT_TRUE(main->close());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelLevel")), QStringLiteral("4"));
    EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")), QStringLiteral("Ann"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Sound")), QStringLiteral("OFF"));
    EXPECT_EQ(stored(QStringLiteral("Config"), QStringLiteral("Recur")), QStringLiteral("3"));
    // nothing typed: no day record
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SDate")),
              QStringLiteral("<missing>"));
    EXPECT_FALSE(sound.played.contains(QStringLiteral("sndEnd"))); // sound was switched off
}

// A run ended by SIGTERM, SIGHUP or SIGINT stores what closing the window stores. Each
// run is a child process that signs in, types three keys on the sentence page and then
// waits in its event loop; the signal comes after a random pause (the seed is printed).
TEST_F(ProgramTest, ASignalEndsTheRunStoringWhatClosingTheWindowStores) {
    const unsigned seed = std::random_device{}();
    std::cout << "session end seed " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 rng(seed);
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        // A fresh store for each run.
        QTemporaryDir runStore;
        ASSERT_TRUE(runStore.isValid());
        const QString storePath = runStore.filePath(QStringLiteral("QStroke.sqlite3"));
        store = std::make_unique<SettingsStore>(storePath);
        services().settings = store.get();
        addUser(1, QStringLiteral("Ann"));

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // A connection of the child's own: an SQLite connection never crosses a fork.
            SettingsStore own(storePath);
            services().settings = &own;
            startWithEnter();
            random.values = {0.0};
            clickMode(2);
            QWidget* input = typingTarget();
            if (!input)
                _exit(3);
            QTest::keyClick(input, 'a');
            clock.advance(0.25);
            QTest::keyClick(input, 'x');
            clock.advance(0.25);
            QTest::keyClick(input, 'd');
            clock.advance(1);
            main->tmrLTime_Timer();
            SessionEnd end([this] {
                main->endSession();
                QCoreApplication::exit(0);
            });
            if (::write(ready[1], "r", 1) != 1)
                _exit(4);
            QCoreApplication::exec(); // until the signal ends the session
            _exit(main->sessionEnded() && !main->isVisible() && end.signalNumber() == sig ? 0 : 5);
        }
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char byte = 0;
        const bool childReady = poll(&wait, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        EXPECT_TRUE(childReady);
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 300));
        kill(child, sig);
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 600 && done == 0; ++i) {
            done = waitpid(child, &status, WNOHANG);
            if (done == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (done == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the child did not end within 30 s of the signal";
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;

        store = std::make_unique<SettingsStore>(storePath);
        services().settings = store.get();
        // 3 keys in 0.5 s and 2 of the 3 judged right, as the status bar showed.
        EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")), QStringLiteral("360"));
        EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Accur0")), QStringLiteral("66"));
        EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("2"));
        EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")),
                  QStringLiteral("Ann"));
    }
}

TEST_F(ProgramTest, StoredSentenceModeAndLevelReopenThatLevelAtStart) {
    addUser(1, QStringLiteral("Ann"));
    store->write(QStringLiteral("user1"), QStringLiteral("SelPan"), QStringLiteral("2"));
    store->write(QStringLiteral("user1"), QStringLiteral("SelLevel"), QStringLiteral("3"));
    startWithEnter();

    auto* page = shown<frmSentence>(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lstLevel()->currentRow(), 3);
    EXPECT_EQ(page->lstLevel()->currentItem()->text(),
              QStringLiteral("Righthand upper row short sentence exercise"));
    EXPECT_EQ(page->mLevel(), 3);
    EXPECT_EQ(page->levelFile(), appFile(QStringLiteral("sentence3.QSD")));
    const QString first = firstLine(appFile(QStringLiteral("sentence3.QSD")));
    ASSERT_FALSE(page->sentences().isEmpty());
    EXPECT_EQ(page->sentences().first().trimmed(), first);
    EXPECT_EQ(row(page, "lblExm")->text(), first); // random 0 draws the first entry
    EXPECT_EQ(page->sentenceNo(), 1);
    EXPECT_EQ(main->helperSay(), kSentenceHelp);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_NE(typingTarget(), nullptr);
    EXPECT_EQ(typingTarget()->objectName(), QStringLiteral("txtInput"));
    EXPECT_TRUE(typingTarget()->isEnabled());
}

TEST_F(ProgramTest, ChangingTheUserOnTheSentencePageShowsTheTutorialAndRestartsTheTotalTime) {
    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    clickMode(2);
    auto* sentence = shown<frmSentence>(2);
    ASSERT_NE(sentence, nullptr);
    QWidget* input = typingTarget();
    ASSERT_NE(input, nullptr);
    // Ann types "ad" of "add" in half a second ...
    QTest::keyClick(input, 'a');
    clock.advance(0.5);
    QTest::keyClick(input, 'd');
    ASSERT_EQ(main->lblTool(1)->text(), QStringLiteral("240"));
    ASSERT_EQ(main->lblTool(2)->text(), QStringLiteral("100%"));
    clock.advance(599.5);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("00:10:00"));

    // ... and Bob takes over: the name can be reached by the mouse (no mode button over it).
    ClickLabel* name = main->lblUserName(0);
    EXPECT_EQ(main->picPans()->childAt(name->geometry().center()), name);
    dialogs.inputAnswers.push_back(QStringLiteral("Bob"));
    onNext<frmUserInfo>([](frmUserInfo& users) {
        EXPECT_EQ(users.cmdUser(1)->text(), QStringLiteral("&1 Ann"));
        QTest::mouseClick(users.cmdAddUser, Qt::LeftButton);
        QTest::mouseClick(users.cmdUser(2), Qt::LeftButton); // adds Bob
        QTest::mouseClick(users.cmdUser(2), Qt::LeftButton); // chooses Bob
    });
    QTest::mouseDClick(name, Qt::LeftButton);
    expectAllScriptedWindowsRan();

    EXPECT_EQ(QStrokeMain::UserName, QStringLiteral("Bob"));
    EXPECT_EQ(QStrokeMain::UserNo, 2);
    EXPECT_EQ(main->lblUserName(0)->text(), QStringLiteral("Bob"));
    EXPECT_EQ(main->lblUserName(1)->text(), QStringLiteral("Bob"));
    auto* ready = shown<frmReady>(0);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(main->helperSay(), frmReady::kHelp);
    // the sentence page was left: its model and box are empty
    EXPECT_TRUE(row(sentence, "lblExm")->text().isEmpty());
    EXPECT_TRUE(static_cast<QLineEdit*>(input)->text().isEmpty());

    EXPECT_DOUBLE_EQ(main->signInTime(), clock.dateTime);
    main->tmrLTime_Timer();
    EXPECT_EQ(main->lblTool(3)->text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(main->lblTool(0)->text(), QStringLiteral("00:00:00"));

    // Ann's typing is in Ann's day record; Bob's results page and exit store none of it.
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")), QStringLiteral("240"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Accur0")), QStringLiteral("100"));
    EXPECT_EQ(main->lblTool(1)->text(), QString());
    EXPECT_EQ(main->lblTool(2)->text(), QString());
    clickMode(5);
    EXPECT_NE(shown<frmResult>(5), nullptr);
    clickMode(7);
    EXPECT_EQ(stored(QStringLiteral("user2"), QStringLiteral("Speed0")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("user2"), QStringLiteral("SDate")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")), QStringLiteral("240"));
    EXPECT_EQ(stored(QStringLiteral("CurrentUser"), QStringLiteral("Name")), QStringLiteral("Bob"));
}

// What is shown after a key includes that key: a wrong last character counts in the
// accuracy on the status bar, in the long text's result box and in the day's record.
TEST_F(ProgramTest, TheAccuracyShownAfterAWrongLastKeyIncludesIt) {
    struct Case {
        const char* name;
        int mode;          // 2 sentence, 3 long text
        const char* model; // UTF-8
        bool hangul;
        const char* keys; // typed a quarter second apart; ' ' is the space bar
        const char* shown;
        bool textEnds; // the long text's result box shows the figures
    };
    const Case cases[] = {
        {"sentence, Latin", 2, "abc", false, "abx", "66%", false},
        // 가, 나 and a wrong 라, which the space bar commits and then finishes the sentence
        {"sentence, Hangul", 2, "가나다", true, "rkskfk ", "66%", false},
        {"long text, Latin", 3, "abc", false, "abx", "66%", false},
        // the wrong 라 waits for the blank that follows it, which ends the text
        {"long text, Hangul", 3, "가나다", true, "rkskfk ", "75%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        addUser(1, QStringLiteral("Ann"));
        const QString model = QString::fromUtf8(c.model);
        if (c.mode == 2) {
            const content::Encoded line = content::encodeCp949(model + QStringLiteral("\r\n"));
            ASSERT_TRUE(line.ok);
            writeAppFile(QStringLiteral("sentence0.QSD"), line.bytes);
        } else {
            ASSERT_TRUE(content::saveLongText(appDir.path(), QStringLiteral("Wrong last"), model).ok());
        }
        random.values = {0.0};
        dialogs.messages.clear();
        startWithEnter();
        clock.advance(1);
        main->tmrLTime_Timer(); // the page time is on show: the day's record can be saved
        if (c.mode == 3) {
            onNext<frmParaSelect>([](frmParaSelect& chooser) {
                chooser.lstFile()->setCurrentItem(
                    chooser.lstFile()->findItems(QStringLiteral("Wrong last"), Qt::MatchExactly)
                        .value(0));
                QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
            });
            if (c.textEnds) // the result, then "Finish": No
                dialogs.msgAnswers = {MsgResult::Ok, MsgResult::No};
        }
        clickMode(c.mode);
        expectAllScriptedWindowsRan();
        activate(); // the chooser had the keys while it was open
        auto* input = qobject_cast<HangulLineEdit*>(typingTarget());
        ASSERT_NE(input, nullptr);
        input->setHangulMode(c.hangul);
        for (const char* k = c.keys; *k; ++k) {
            clock.advance(0.25);
            if (*k == ' ')
                QTest::keyClick(input, Qt::Key_Space);
            else
                QTest::keyClicks(input, QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(main->lblTool(2)->text(), QString::fromLatin1(c.shown));
        if (c.textEnds) {
            ASSERT_FALSE(dialogs.messages.empty());
            EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("Acc'y : ") +
                                                          QString::fromLatin1(c.shown)))
                << dialogs.messages[0].text.toStdString();
        }
        clickMode(7);
        QString stored = QString::fromLatin1(c.shown);
        stored.chop(1);
        EXPECT_EQ(this->stored(QStringLiteral("user1"), QStringLiteral("Accur0")), stored);
    }
}

// The day's record takes each measurement once: when the results page is shown, when the
// page typed on is left for another mode, at exit, whichever comes first. Looking at the
// results again, or leaving a page where nothing new was typed, changes nothing.
TEST_F(ProgramTest, EachMeasurementGoesIntoTheDayRecordOnce) {
    enum class Step {
        Sentence240, // on the sentence page, two keys half a second apart
        Sentence480, // the same, a quarter second apart
        Paragraph480, // on the long-text page, two keys a quarter second apart
        Result,
        Ready, // the tutorial page: the page typed on is left
        Exit,
    };
    struct After {
        Step step;
        const char* speed0; // the day's record after the step
    };
    struct Case {
        const char* name;
        std::vector<After> steps;
    };
    const char* none = "<missing>";
    const Case cases[] = {
        {"nothing typed: nothing changes",
         {{Step::Result, none}, {Step::Result, none}, {Step::Ready, none}, {Step::Exit, none}}},
        {"measure, Result, Result, measure, leave the page, exit",
         {{Step::Sentence240, none},
          {Step::Result, "240"},
          {Step::Result, "240"},
          {Step::Sentence480, "240"},
          {Step::Ready, "360"},
          {Step::Exit, "360"}}},
        {"sentence then long text without Result: both folded",
         {{Step::Sentence240, none}, {Step::Paragraph480, "240"}, {Step::Exit, "360"}}},
        {"a page left, then the results and exit: once",
         {{Step::Sentence480, none},
          {Step::Ready, "480"},
          {Step::Result, "480"},
          {Step::Exit, "480"}}},
    };
    ASSERT_TRUE(content::saveLongText(appDir.path(), QStringLiteral("Two keys"), QStringLiteral("ab"))
                    .ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        addUser(1, QStringLiteral("Ann"));
        random.values = {0.0};
        startWithEnter();
        clock.advance(1);
        main->tmrLTime_Timer(); // the page time is on show: the day's record can be saved
        auto typeTwoKeys = [&](double gap) {
            QWidget* input = typingTarget();
            ASSERT_NE(input, nullptr);
            QTest::keyClick(input, 'a');
            clock.advance(gap);
            QTest::keyClick(input, input->objectName() == QStringLiteral("txtInput") ? 'd' : 'b');
        };
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            switch (c.steps[i].step) {
            case Step::Sentence240:
            case Step::Sentence480:
                clickMode(2);
                typeTwoKeys(c.steps[i].step == Step::Sentence240 ? 0.5 : 0.25);
                break;
            case Step::Paragraph480:
                onNext<frmParaSelect>([](frmParaSelect& chooser) {
                    chooser.lstFile()->setCurrentItem(
                        chooser.lstFile()->findItems(QStringLiteral("Two keys"), Qt::MatchExactly)
                            .value(0));
                    QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
                });
                clickMode(3);
                expectAllScriptedWindowsRan();
                activate(); // the chooser had the keys while it was open
                typeTwoKeys(0.25);
                break;
            case Step::Result:
                clickMode(5);
                break;
            case Step::Ready:
                clickMode(0);
                break;
            case Step::Exit:
                clickMode(7);
                break;
            }
            EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed0")),
                      QString::fromLatin1(c.steps[i].speed0));
            EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("Speed1")), none);
        }
    }
}

TEST_F(ProgramTest, WithRetryZeroTheLevelsRunOutOnceAndNoMovesOnToLongTexts) {
    addUser(1, QStringLiteral("Ann"));
    store->write(QStringLiteral("Config"), QStringLiteral("Recur"), QStringLiteral("0"));
    startWithEnter();
    // Every level ends as soon as it starts: seven "next stage" boxes, then the question,
    // answered No.
    for (int i = 0; i < 7; ++i)
        dialogs.msgAnswers.push_back(MsgResult::Ok);
    dialogs.msgAnswers.push_back(MsgResult::No);
    onNext<frmParaSelect>([](frmParaSelect& chooser) {
        QTest::mouseClick(chooser.Command1(), Qt::LeftButton); // Cancel
    });
    clickMode(2);

    ASSERT_EQ(dialogs.messages.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dialogs.messages[i].text, QStringLiteral("Go on the next stage.")) << i;
    EXPECT_EQ(dialogs.messages[7].buttons, MsgButtons::YesNo);
    EXPECT_NE(shown<frmParagraph>(3), nullptr);
    ASSERT_NE(main->page(2), nullptr);
    EXPECT_FALSE(main->page(2)->isVisible());
    expectAllScriptedWindowsRan();
}

TEST_F(ProgramTest, AGameLeftForAnotherModeEndsAndItsBoardIsThereAfterARestart) {
    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    clickMode(4);
    auto* game = shown<frmGame>(4);
    ASSERT_NE(game, nullptr);
    QTest::mouseClick(game->cmdStart(), Qt::LeftButton);
    EXPECT_TRUE(game->tmZergQeen()->isActive());
    random.values = {0.0, 0.5, 0.5}; // the first word, "cat", a Normal invader
    game->tmZergQeen_Timer();
    ASSERT_EQ(game->rules().invaders[1].caption, QStringLiteral("cat"));
    QTest::keyClicks(typingTarget(), QStringLiteral("cat "));
    EXPECT_EQ(game->lblScore()->text(), QStringLiteral("30"));

    // Another mode while playing: the game ends and its score enters the board.
    onNext<frmGameScore>([this](frmGameScore& board) {
        EXPECT_EQ(board.label(2, 1)->text(), QStringLiteral("Ann"));
        EXPECT_EQ(board.label(3, 1)->text(), QStringLiteral("30"));
        clock.advance(1); // keys typed before the board appeared would be dropped
        QTest::keyClick(&board, Qt::Key_Escape);
        EXPECT_FALSE(board.isVisible());
    });
    clickMode(0);
    expectAllScriptedWindowsRan();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("End game current being progress."));
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("Game Over.\r\n\r\nScore : 30"));
    EXPECT_FALSE(game->tmZergQeen()->isActive());
    shown<frmReady>(0);
    clickMode(7);

    // The next run finds the board in the store.
    startWithEnter();
    clickMode(4);
    game = shown<frmGame>(4);
    ASSERT_NE(game, nullptr);
    onNext<frmGameScore>([](frmGameScore& board) {
        EXPECT_EQ(board.label(2, 1)->text(), QStringLiteral("Ann"));
        EXPECT_EQ(board.label(3, 1)->text(), QStringLiteral("30"));
        EXPECT_EQ(board.label(2, 2)->text(), QString());
        board.close();
    });
    QTest::mouseClick(game->Command1(), Qt::LeftButton);
    expectAllScriptedWindowsRan();
}

TEST_F(ProgramTest, EveryModeButtonShowsItsPageCentredWithItsHelpAndNoMessage) {
    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    for (int mode : {1, 2, 3, 4, 5, 6, 0, 2}) {
        if (mode == 3) {
            // the long-text page asks for a text first
            onNext<frmParaSelect>([](frmParaSelect& chooser) {
                ASSERT_GT(chooser.lstFile()->count(), 0);
                chooser.lstFile()->setCurrentRow(0);
                QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
            });
        }
        clickMode(mode);
        if (mode == 3)
            activate(); // the chooser has closed: the window manager activates the window
        Page* p = shown<Page>(mode);
        ASSERT_NE(p, nullptr) << mode;
        EXPECT_EQ(p->size(), twSize(8100, 5100)) << mode;
        // the whole page lies inside the client area, centred
        const QRect client = main->clientArea()->rect();
        EXPECT_TRUE(client.contains(p->geometry())) << mode;
        EXPECT_LE(std::abs((client.width() - p->width()) - 2 * p->x()), 1) << mode;
        EXPECT_LE(std::abs((client.height() - p->height()) - 2 * p->y()), 1) << mode;
        EXPECT_FALSE(main->helperSay().isEmpty()) << mode;
        // the shown page (or one of its controls) takes the keys
        QWidget* focus = typingTarget();
        ASSERT_NE(focus, nullptr) << mode;
        EXPECT_TRUE(focus == p || p->isAncestorOf(focus)) << mode;
    }
    EXPECT_TRUE(dialogs.messages.empty());
    expectAllScriptedWindowsRan();
}

// A user who never touches the mouse: signs in, goes through every mode with Ctrl+1..7,
// practises, adds an entry through a disk reached by Tab, and closes with Ctrl+Q. Every
// window met on the way names each of its focusable controls for a screen reader.
TEST_F(ProgramTest, EverythingIsDoneByKeyboardAndEveryControlMetHasAName) {
    addUser(1, QStringLiteral("Ann"));
    create();
    onNext<frmSplash>([](frmSplash& splash) {
        EXPECT_EQ(namelessControls(&splash).join(u' ').toStdString(), "");
        QTest::keyClick(&splash, Qt::Key_Return);
    });
    main->start();
    expectAllScriptedWindowsRan();
    activate();
    auto ctrl = [this](Qt::Key digit) {
        ASSERT_NE(typingTarget(), nullptr) << "no focus before Ctrl+" << char(digit);
        QTest::keyClick(typingTarget(), digit, Qt::ControlModifier);
    };
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "tutorial";

    // Key drill: the target is said with its finger, and a right key counts.
    random.values = {0.5};
    ctrl(Qt::Key_2);
    auto* drill = shown<frmKeyboard>(1);
    ASSERT_NE(drill, nullptr);
    ASSERT_EQ(typingTarget(), drill);
    EXPECT_EQ(accessibleNameOf(drill), QStringLiteral("Key drill: Press F with the left index "
                                                      "finger."));
    QTest::keyClick(typingTarget(), Qt::Key_F);
    EXPECT_EQ(drill->drill().rightTotal(), 1);
    EXPECT_TRUE(accessibleDescriptionOf(drill).startsWith(QStringLiteral("Right 1, wrong 0.")))
        << accessibleDescriptionOf(drill).toStdString();
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "key drill";

    // Sentence: the marks are said as counts.
    ctrl(Qt::Key_3);
    auto* sentence = shown<frmSentence>(2);
    ASSERT_NE(sentence, nullptr);
    const QString model = row(sentence, "lblExm")->text();
    ASSERT_GE(model.size(), 2);
    QTest::keyClicks(typingTarget(), model.left(2));
    QTest::keyClick(typingTarget(), Qt::Key_Dollar);
    EXPECT_EQ(accessibleNameOf(row(sentence, "lblCheck")),
              QStringLiteral("Marks: 2 right / 1 wrong"));
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "sentence";

    // Paragraph: the chooser opens; Enter takes the text shown first.
    onNext<frmParaSelect>([](frmParaSelect& chooser) {
        EXPECT_EQ(namelessControls(&chooser).join(u' ').toStdString(), "");
        QTest::keyClick(chooser.lstFile(), Qt::Key_Return);
    });
    ctrl(Qt::Key_4);
    expectAllScriptedWindowsRan();
    activate();
    ASSERT_NE(shown<frmParagraph>(3), nullptr);
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "paragraph";

    // Game: the battle area says the shield, the score and the word to shoot first.
    ctrl(Qt::Key_5);
    auto* game = shown<frmGame>(4);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(accessibleDescriptionOf(game->picBattleArea()),
              QStringLiteral("Shield 10 of 10, score 0. No words falling."));
    game->rules().PlaceInvader(3, QStringLiteral("low"), 900, 0, kindRow(1).info);
    game->rules().PlaceInvader(4, QStringLiteral("high"), 100, 0, kindRow(1).info);
    EXPECT_EQ(accessibleDescriptionOf(game->picBattleArea()),
              QStringLiteral("Shield 10 of 10, score 0. Lowest word: low, 2 falling."));
    game->rules().ClearInvaders();
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "game";

    // Result: the chart's values as text.
    ctrl(Qt::Key_6);
    auto* result = shown<frmResult>(5);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(accessibleDescriptionOf(result),
              historyText([this](const QString& k, const QString& d) {
                  return store->read(QStringLiteral("user1"), k, d);
              }));

    // Add Item: Tab reaches the first disk, Enter opens it; the level list, the entry and
    // Enter add a word; Tab reaches Exit.
    ctrl(Qt::Key_7);
    auto* editor = shown<frmAddSel>(6);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(typingTarget(), editor);
    EXPECT_EQ(namelessControls(main.get()).join(u' ').toStdString(), "") << "add item";
    QTest::keyClick(typingTarget(), Qt::Key_Tab);
    ASSERT_EQ(typingTarget(), editor->imgSelItem(0));
    onNext<frmAddItem>([](frmAddItem& d) {
        EXPECT_EQ(namelessControls(&d).join(u' ').toStdString(), "");
        QTest::keyClick(d.lstSelLevel, Qt::Key_Home);
        QTest::keyClick(d.lstSelLevel, Qt::Key_Down);
        QTest::keyClick(d.lstSelLevel, Qt::Key_Return);
        QTest::keyClicks(d.Text1, QStringLiteral("keyboardword"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        // Tab on to Exit, and Space presses it.
        for (int i = 0; i < 6 && d.focusWidget() != d.Command4; ++i)
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(d.focusWidget(), d.Command4)
            << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "none");
        QTest::keyClick(d.Command4, Qt::Key_Space);
        EXPECT_FALSE(d.isVisible());
    });
    QTest::keyClick(typingTarget(), Qt::Key_Return);
    expectAllScriptedWindowsRan();
    activate(); // the editor has closed: the window manager activates the window
    EXPECT_EQ(typingTarget(), editor->imgSelItem(0));
    EXPECT_TRUE(dialogs.messages.empty());
    sentence->lstLevel()->setCurrentRow(1);
    EXPECT_TRUE(sentence->sentences().contains(QStringLiteral("keyboardword")));

    // F1 from the page, then Ctrl+Q from the page.
    onNext<HelpWindow>([](HelpWindow& h) {
        EXPECT_EQ(namelessControls(&h).join(u' ').toStdString(), "");
        QTest::keyClick(h.txtHelp, Qt::Key_Escape);
    });
    QTest::keyClick(typingTarget(), Qt::Key_F1);
    QCoreApplication::processEvents();
    expectAllScriptedWindowsRan();
    activate();
    ctrl(Qt::Key_Q);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("6"));
}

TEST_F(ProgramTest, AModeClickedWhileTheSentencePageIsMadeIsTakenAfterwardsOnce) {
    addUser(1, QStringLiteral("Ann"));
    // The sentence page loads its first level, and lets pending events run, while it is
    // made; a click on the mode bar made meanwhile (on another mode, or on the same one
    // again) is taken once that switch has ended.
    for (const int clicked : {5, 2}) {
        SCOPED_TRACE(clicked);
        startWithEnter();
        QWidget* button = main->imgSelPan(clicked);
        const QPointF at = QRectF(button->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        main->imgSelPan_Click(2);
        QCoreApplication::processEvents();

        EXPECT_EQ(main->findChildren<frmSentence*>().size(), 1); // made once
        ASSERT_NE(main->page(2), nullptr);
        Page* p = shown<Page>(clicked);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p, main->page(clicked));
        QWidget* focus = typingTarget();
        EXPECT_TRUE(focus == p || p->isAncestorOf(focus));
        if (clicked == 2) {
            // the page shown is the one the shell holds, and it practises
            auto* sentence = static_cast<frmSentence*>(main->page(2));
            EXPECT_EQ(sentence->sentenceNo(), 1);
            EXPECT_FALSE(row(sentence, "lblExm")->text().isEmpty());
        }
        main->close();
    }
}

TEST_F(ProgramTest, WhatTheEditorAddsIsPractisedAtOnce) {
    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    clickMode(6);
    auto* editor = shown<frmAddSel>(6);
    ASSERT_NE(editor, nullptr);
    addEntry(editor, 2, QStringLiteral("editorword"));
    onNext<frmAddItem>([](frmAddItem& d) {
        QTest::keyClicks(d.Text1, QStringLiteral("Editor Text"));
        QTest::keyClicks(d.Text2, QStringLiteral("Typed in the editor"));
        QTest::mouseClick(d.Command3, Qt::LeftButton);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
    });
    QTest::mouseClick(editor->imgSelItem(1), Qt::LeftButton);
    expectAllScriptedWindowsRan();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Editor Text.qsl Save Successful!"));

    clickMode(2);
    auto* sentence = shown<frmSentence>(2);
    ASSERT_NE(sentence, nullptr);
    sentence->lstLevel()->setCurrentRow(2);
    EXPECT_TRUE(sentence->sentences().contains(QStringLiteral("editorword")));

    onNext<frmParaSelect>([](frmParaSelect& chooser) {
        const QList<QListWidgetItem*> found =
            chooser.lstFile()->findItems(QStringLiteral("Editor Text"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        chooser.lstFile()->setCurrentItem(found.first());
        QTest::mouseClick(chooser.cmdSelect(), Qt::LeftButton);
    });
    clickMode(3);
    expectAllScriptedWindowsRan();
    auto* paragraph = shown<frmParagraph>(3);
    ASSERT_NE(paragraph, nullptr);
    EXPECT_EQ(paragraph->text(), QStringLiteral("Typed in the editor\r\n"));

    // A game word added before the game page is made falls as an invader.
    clickMode(6);
    onNext<frmAddItem>([](frmAddItem& d) {
        QTest::keyClicks(d.Text1, QStringLiteral("zebrafish"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        QTest::mouseClick(d.Command4, Qt::LeftButton);
    });
    QTest::mouseClick(editor->imgSelItem(2), Qt::LeftButton);
    expectAllScriptedWindowsRan();
    clickMode(4);
    auto* game = shown<frmGame>(4);
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(game->rules().mWords().isEmpty());
    EXPECT_EQ(game->rules().mWords().last(), QStringLiteral("zebrafish"));
    QTest::mouseClick(game->cmdStart(), Qt::LeftButton);
    random.values = {0.9999999, 0.5, 0.5}; // the last word, a Normal invader
    game->tmZergQeen_Timer();
    EXPECT_EQ(game->rules().invaders[1].caption, QStringLiteral("zebrafish"));
}

TEST_F(ProgramTest, TheKeyDrillOpensAtItsStoredLevelAndKeepsItsCountsAcrossModes) {
    addUser(1, QStringLiteral("Ann"));
    store->write(QStringLiteral("user1"), QStringLiteral("SelPan"), QStringLiteral("1"));
    store->write(QStringLiteral("user1"), QStringLiteral("SelLevel"), QStringLiteral("5"));
    random.values = {0.5, 0.25, 0.75}; // F on loading, then N and M of "NM"
    startWithEnter();

    auto* page = shown<frmKeyboard>(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lstLevel()->currentRow(), 5);
    EXPECT_EQ(page->mLevel(), 5);
    EXPECT_EQ(page->lblChr()->text(), QStringLiteral("N"));
    EXPECT_EQ(page->drill().picture('N'), QStringLiteral("Key78I"));
    EXPECT_TRUE(page->drill().picture('F').isEmpty()); // the first level's target is gone
    EXPECT_EQ(page->lblIndicator()->text(), QStringLiteral("RIGHTHAND FIRST FINGER"));
    ASSERT_EQ(typingTarget(), page);

    QTest::keyClick(typingTarget(), Qt::Key_N);
    QTest::keyClick(typingTarget(), Qt::Key_Q);
    QTest::keyClick(typingTarget(), Qt::Key_Tab); // drilled, not a move of the focus
    EXPECT_EQ(typingTarget(), page);
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("1"));
    EXPECT_EQ(page->lblFault()->text(), QStringLiteral("2"));
    EXPECT_EQ(page->drill().picture('Q'), QStringLiteral("Key81X"));

    clickMode(0);
    clickMode(1);
    ASSERT_EQ(shown<frmKeyboard>(1), page);
    EXPECT_EQ(main->helperSay(), QStringLiteral("Exercise each key's position on keyboard."
                                                "Important thing is used of appointed fingers. "
                                                "Press the indicated red key."));
    EXPECT_TRUE(page->drill().picture('Q').isEmpty()); // crossed keys were cleared
    EXPECT_EQ(page->lblChr()->text(), QStringLiteral("M"));
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("1"));
    EXPECT_EQ(page->lblFault()->text(), QStringLiteral("2"));
    ASSERT_EQ(typingTarget(), page);
    QTest::keyClick(typingTarget(), Qt::Key_M);
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.messages.empty());

    clickMode(7);
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelPan")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("user1"), QStringLiteral("SelLevel")), QStringLiteral("5"));
}

// Installed: the shipped files stand in a folder apart from the executable (appDir plays
// share/quill-stroke), so the program practises on the user's copy; what the editor adds
// lands there and is practised, and the installed files stay as they were.
TEST_F(ProgramTest, InstalledTheEditorAddsToTheUserCopyAndTheInstalledFilesStayUnchanged) {
    QTemporaryDir bin, dataHome;
    ASSERT_TRUE(bin.isValid() && dataHome.isValid());
    const QStringList installed = QDir(appDir.path()).entryList(QDir::Files, QDir::Name);
    QMap<QString, QByteArray> before;
    for (const QString& name : installed)
        before[name] = readAppFile(name);
    const content::ProgramFolder folder =
        content::resolveProgramFolder(bin.path(), appDir.path(), dataHome.path());
    ASSERT_TRUE(folder.userCopy);
    ASSERT_EQ(folder.copied, installed);
    programFolder = folder.path;

    addUser(1, QStringLiteral("Ann"));
    startWithEnter();
    EXPECT_EQ(QStrokeMain::AppPath, folder.path);
    clickMode(6);
    auto* editor = shown<frmAddSel>(6);
    ASSERT_NE(editor, nullptr);
    addEntry(editor, 2, QStringLiteral("installedword"));
    expectAllScriptedWindowsRan();
    EXPECT_TRUE(dialogs.messages.empty());

    const QString copy = content::findFile(folder.path, QStringLiteral("sentence2.QSD"));
    ASSERT_FALSE(copy.isEmpty());
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("installedword\r\n"));
    clickMode(2);
    auto* sentence = shown<frmSentence>(2);
    ASSERT_NE(sentence, nullptr);
    sentence->lstLevel()->setCurrentRow(2);
    EXPECT_TRUE(sentence->sentences().contains(QStringLiteral("installedword")));

    EXPECT_EQ(QDir(appDir.path()).entryList(QDir::Files, QDir::Name), installed);
    for (const QString& name : installed)
        EXPECT_EQ(readAppFile(name), before[name]) << name.toStdString();
    EXPECT_TRUE(QDir(bin.path()).isEmpty());
}

} // namespace
} // namespace qs::test
