// The short-sentence page driven through real key events on the offscreen platform,
// with the clock, the random generator, the dialogs and the main frame faked.
#include "content/practice_files.h"
#include "practice/hint/swap_hint.h"
#include "practice/sentence/frm_sentence.h"
#include "practice/typing/sentence_rules.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

const QString kHelp = QStringLiteral("Be skilled of keyboard through key positon words and "
                                     "proverb. Show speed and accuacy through press key.");
const QString kMissing = QStringLiteral("Was not found necessary files to short sentence.");
const QString kNextStage = QStringLiteral("Go on the next stage.");
const QString kFinalQuestion =
    QStringLiteral("Finish the short sentence.\r\n\r\nContinue exercise from golden saying?\r\n"
                   "If you select No' then go on the long sentence");

class SentencePage : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::SoundOn = true;
        QStrokeMain::RecurCount = 1;
    }
    void TearDown() override {
        page.reset();
        ServicesFixture::TearDown();
    }

    // Level i's file holds the one line "l" + i.
    void writeAllLevels() {
        for (int i = 0; i < 8; ++i)
            writeAppFile(sentenceLevelFileName(i, 8), QStringLiteral("l%1\r\n").arg(i).toLatin1());
    }
    frmSentence& open() {
        page = std::make_unique<frmSentence>();
        page->show();
        return *page;
    }
    QLabel* lblCheck() const { return page->findChild<QLabel*>(QStringLiteral("lblCheck")); }
    QLabel* lblExm() const { return page->findChild<QLabel*>(QStringLiteral("lblExm")); }
    HangulLineEdit* txtInput() const {
        return page->findChild<HangulLineEdit*>(QStringLiteral("txtInput"));
    }
    QString model() const { return lblExm()->text(); }
    QString marks() const { return lblCheck()->text(); }

    void type(const QString& keys) { QTest::keyClicks(txtInput(), keys); }
    // Enter, and the blank it injects.
    void enter() {
        QTest::keyClick(txtInput(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
    }
    // Types the model shown and the blank that finishes it.
    void finishSentence() { type(model() + QStringLiteral(" ")); }

    std::unique_ptr<frmSentence> page;
};

TEST_F(SentencePage, MarksEveryCharacterRightOrWrong) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    ASSERT_EQ(model(), QStringLiteral("abc"));
    type(QStringLiteral("abd"));
    EXPECT_EQ(marks(), QStringLiteral("oox"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndWKey")});
    EXPECT_EQ(page->wrongCount(), 1);
    QTest::keyClick(txtInput(), Qt::Key_Backspace);
    EXPECT_EQ(marks(), QStringLiteral("oo"));
    type(QStringLiteral("c"));
    EXPECT_EQ(marks(), QStringLiteral("ooo"));
    EXPECT_EQ(page->rightCount(), 3);
    EXPECT_EQ(page->wrongCount(), 1);
    EXPECT_EQ(sound.played.size(), 1);
    EXPECT_EQ(QStrokeMain::StrokeCount, 5); // Backspace counts too
}

TEST_F(SentencePage, EnterInjectsABlankThatIsCountedAndFinishesTheSentence) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("abc"));
    QTest::keyClick(txtInput(), Qt::Key_Return);
    EXPECT_EQ(QStrokeMain::StrokeCount, 3); // Enter itself is not counted ...
    EXPECT_EQ(txtInput()->text(), QStringLiteral("abc"));
    EXPECT_EQ(page->sentenceNo(), 1);
    QCoreApplication::sendPostedEvents(); // ... its blank arrives afterwards
    EXPECT_EQ(QStrokeMain::StrokeCount, 4);
    EXPECT_EQ(page->sentenceNo(), 2);
    EXPECT_EQ(page->rightCount(), 3); // the blank is not judged
    EXPECT_EQ(page->wrongCount(), 0);
    EXPECT_EQ(txtInput()->text(), QString());
    EXPECT_EQ(marks(), QString());
    EXPECT_TRUE(QStrokeMain::TimingReset);
    EXPECT_EQ(pause.pauses, (std::vector<int>{200, 200}));
}

TEST_F(SentencePage, SpeedAfterTheSecondKeyHalfASecondLater) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("a"));
    EXPECT_EQ(frame.tools[1], QString());
    clock.advance(0.5);
    type(QStringLiteral("b"));
    EXPECT_EQ(frame.tools[1], QStringLiteral("240"));
}

// The program's own clock, with a wall clock that steps back an hour (summer time ends)
// between two keys: the speed is the same as without the step.
TEST_F(SentencePage, WallClockSteppingBackMidLineLeavesTheSpeedAlone) {
    double wall = dateTimeFromParts(2026, 10, 25, 2, 59, 59.8);
    qint64 nanos = 0;
    SystemClock own([&] { return wall; }, [&] { return nanos; });
    services().clock = &own;
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("a"));
    wall -= 1.0 / 24.0;
    wall += 0.5 / 86400.0;
    nanos += 500'000'000;
    type(QStringLiteral("b"));
    EXPECT_EQ(frame.tools[1], QStringLiteral("240"));
}

TEST_F(SentencePage, AccuracyCoversTheCharactersJudgedBeforeTheKey) {
    struct Case {
        const char* model;
        const char* typed;
        const char* shown;
    };
    for (const Case c : {Case{"abcdefghij", "abcdefgxyz", "69%"}, Case{"abcd", "abxy", "50%"}}) {
        writeAppFile(QStringLiteral("sentence0.QSD"), QByteArray(c.model) + "\r\n");
        open();
        type(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(frame.tools[2], QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(page->sentenceNo(), 2);
    }
}

TEST_F(SentencePage, DrawRoundsHalfToEvenAndTrimsBlanks) {
    struct Case {
        double r;
        const char* shown;
    };
    writeAppFile(QStringLiteral("sentence0.QSD"), "l0\r\n l1\r\n  l2 two  \r\nl3\r\nl4 \r\n");
    for (const Case c :
         {Case{0.0, "l0"}, Case{0.125, "l0"}, Case{0.126, "l1"}, Case{0.375, "l2 two"},
          Case{0.625, "l2 two"}, Case{0.8, "l3"}, Case{0.875, "l4"}, Case{0.9999, "l4"}}) {
        random.values = {c.r};
        open();
        EXPECT_EQ(model(), QString::fromLatin1(c.shown)) << c.r;
        EXPECT_EQ(page->sentences().size(), 5);
        EXPECT_EQ(page->sentences()[2], QStringLiteral("  l2 two  ")); // kept as read
    }
}

TEST_F(SentencePage, BlankLineIsAnEmptyModelThatTheFirstCharacterFinishes) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "\r\n");
    open();
    EXPECT_EQ(model(), QString());
    type(QStringLiteral("q"));
    EXPECT_EQ(page->sentenceNo(), 2);
    EXPECT_EQ(page->rightCount() + page->wrongCount(), 0);
}

TEST_F(SentencePage, LevelEndsAfterRetryTimesFiveSentences) {
    for (const int retry : {1, 3}) {
        QStrokeMain::RecurCount = qint16(retry);
        dialogs.messages.clear();
        writeAllLevels();
        open();
        for (int i = 1; i < retry * 5; ++i)
            finishSentence();
        EXPECT_TRUE(dialogs.messages.empty()) << retry;
        EXPECT_EQ(page->sentenceNo(), retry * 5);
        finishSentence();
        ASSERT_EQ(dialogs.messages.size(), 1u) << retry;
        EXPECT_EQ(dialogs.messages[0].text, kNextStage);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quill-Stroke"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(page->lstLevel()->currentRow(), 1);
        EXPECT_EQ(page->mLevel(), 1);
        EXPECT_EQ(page->sentenceNo(), 1);
        EXPECT_EQ(model(), QStringLiteral("l1"));
        EXPECT_TRUE(page->levelFile().endsWith(QStringLiteral("/sentence1.QSD")));
    }
}

TEST_F(SentencePage, RetryZeroEndsEveryLevelAtOnceUpToTheFinalQuestion) {
    QStrokeMain::RecurCount = 0;
    writeAllLevels();
    dialogs.msgAnswers.assign(7, MsgResult::Ok);
    dialogs.msgAnswers.push_back(MsgResult::No);
    open();
    ASSERT_EQ(dialogs.messages.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dialogs.messages[i].text, kNextStage) << i;
    EXPECT_EQ(dialogs.messages[7].text, kFinalQuestion);
    EXPECT_EQ(frame.modeClicks, std::vector<int>{3});
    EXPECT_EQ(page->mLevel(), 7);
}

TEST_F(SentencePage, FinalQuestionAlternatesSayingsOrMovesToLongText) {
    writeAllLevels();
    open();
    page->lstLevel()->setCurrentRow(7);
    ASSERT_EQ(model(), QStringLiteral("l7"));
    for (int i = 0; i < 5; ++i)
        finishSentence();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const qs::test::MsgCall& q = dialogs.messages[0];
    EXPECT_EQ(q.text, kFinalQuestion);
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::None);
    EXPECT_EQ(q.title, QString()); // the application's title
    // Yes: the golden sayings ...
    EXPECT_EQ(page->mLevel(), 6);
    EXPECT_EQ(model(), QStringLiteral("l6"));
    EXPECT_TRUE(page->levelFile().endsWith(QStringLiteral("/golden.QSD")));
    // ... whose end leads to the proverbs again.
    for (int i = 0; i < 5; ++i)
        finishSentence();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, kNextStage);
    EXPECT_EQ(page->mLevel(), 7);
    EXPECT_TRUE(frame.modeClicks.empty());
    // No: on to the long-text page.
    dialogs.msgAnswers = {MsgResult::No};
    for (int i = 0; i < 5; ++i)
        finishSentence();
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[2].text, kFinalQuestion);
    EXPECT_EQ(frame.modeClicks, std::vector<int>{3});
    EXPECT_EQ(page->mLevel(), 7);
}

// A level file that is missing keeps the program's own message; one that is there but
// empty or no text at all is named with what is wrong with it. Either way the entries
// held before stay.
TEST_F(SentencePage, MissingEmptyOrBinaryLevelFileKeepsTheEntriesHeldAndSaysWhy) {
    struct Case {
        int row;
        const char* file;
        const char* bytes;     // nullptr: no file
        qsizetype size;        // of bytes
        QStringList saysParts; // empty: the missing-file message
    };
    const Case cases[] = {
        {1, "sentence1.QSD", nullptr, 0, {}},
        {6, "golden.QSD", nullptr, 0, {}},
        {6, "golden.QSD", "", 0, {"\"golden.QSD\"", "is empty"}},
        {6,
         "golden.QSD",
         "\x89PNG\r\n\x1a\n\0\0\0\rIHDR",
         16,
         {"\"golden.QSD\"", "not a text file"}},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        QFile::remove(appFile(QStringLiteral("golden.QSD")));
        writeAppFile(QStringLiteral("sentence0.QSD"), "old one\r\nold two\r\n");
        if (c.bytes)
            writeAppFile(QString::fromLatin1(c.file), QByteArray(c.bytes, c.size));
        random.values = {0.9};
        open();
        page->lstLevel()->setCurrentRow(c.row);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.file;
        if (c.saysParts.isEmpty()) {
            EXPECT_EQ(dialogs.messages[0].text, kMissing);
        }
        for (const QString& part : c.saysParts)
            EXPECT_TRUE(dialogs.messages[0].text.contains(part))
                << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fatal error!"));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(page->sentences(), (QStringList{"old one", "old two"}));
        EXPECT_EQ(page->mLevel(), c.row);
        EXPECT_TRUE(page->levelFile().endsWith(QLatin1Char('/') + QString::fromLatin1(c.file)));
        EXPECT_EQ(model(), QStringLiteral("old two"));
        EXPECT_TRUE(txtInput()->isEnabled());
    }
}

// A level file saved as UTF-8 (with or without the byte order mark) shows its Korean as
// written, not as CP949 mistaken for it, and without a word of complaint.
TEST_F(SentencePage, ALevelFileSavedAsUtf8IsReadAsUtf8) {
    for (const QByteArray& bom : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bom.isEmpty() ? "without byte order mark" : "with byte order mark");
        writeAppFile(QStringLiteral("sentence0.QSD"), bom + QString::fromUtf8("가나\r\n").toUtf8());
        dialogs.messages.clear();
        random.values = {0.0};
        open();
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(model(), QString::fromUtf8("가나"));
    }
}

TEST_F(SentencePage, NoLevelFileAtAllGivesAnEmptyModel) {
    open();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kMissing);
    EXPECT_EQ(model(), QString());
    EXPECT_TRUE(txtInput()->isEnabled());
    type(QStringLiteral("a"));
    EXPECT_EQ(page->sentenceNo(), 2);
}

TEST_F(SentencePage, LeavingAndComingBackKeepsTheCountsAndRestartsTheLevel) {
    writeAllLevels();
    open();
    page->FormActivate();
    EXPECT_EQ(frame.helper, kHelp);
    type(QStringLiteral("lx"));
    ASSERT_EQ(page->rightCount(), 1);
    ASSERT_EQ(page->wrongCount(), 1);
    txtInput()->setHangulMode(true);
    page->Deactivate();
    EXPECT_TRUE(QStrokeMain::TimingReset);
    EXPECT_EQ(page->sentenceNo(), 0);
    EXPECT_EQ(model(), QString());
    EXPECT_EQ(txtInput()->text(), QString());
    EXPECT_FALSE(txtInput()->hangulMode());

    frame.helper.clear();
    page->FormActivate();
    EXPECT_EQ(frame.helper, kHelp);
    EXPECT_EQ(page->sentenceNo(), 1);
    EXPECT_EQ(model(), QStringLiteral("l0"));
    EXPECT_EQ(page->rightCount(), 1);
    EXPECT_EQ(page->wrongCount(), 1);
    type(QStringLiteral("l"));
    EXPECT_EQ(frame.tools[2], QStringLiteral("66%")); // 2 of 3, the "l" just typed included
}

TEST_F(SentencePage, ChoosingALevelLoadsItsFile) {
    writeAllLevels();
    open();
    struct Case {
        int row;
        const char* file;
    };
    for (const Case c : {Case{3, "sentence3.QSD"}, Case{6, "golden.QSD"}, Case{7, "proverb.QSD"},
                         Case{0, "sentence0.QSD"}}) {
        txtInput()->setHangulMode(true);
        page->lstLevel()->setCurrentRow(c.row);
        EXPECT_EQ(page->mLevel(), c.row);
        EXPECT_TRUE(page->levelFile().endsWith(QLatin1Char('/') + QString::fromLatin1(c.file)));
        EXPECT_EQ(model(), QStringLiteral("l%1").arg(c.row));
        EXPECT_EQ(page->sentenceNo(), 1);
        EXPECT_FALSE(txtInput()->hangulMode());
        EXPECT_TRUE(QStrokeMain::TimingReset);
    }
}

TEST_F(SentencePage, FocusGivenToThePageGoesOnToTheInputBox) {
    writeAllLevels();
    open();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->lstLevel()->setFocus(); // the user was in the level list
    ASSERT_EQ(QApplication::focusWidget(), page->lstLevel());
    page->setFocus(Qt::OtherFocusReason); // the shell hands the focus to the page
    EXPECT_EQ(QApplication::focusWidget(), txtInput());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    EXPECT_EQ(marks(), QStringLiteral("o"));
    // a click on the page's ground also leaves the keys with the input box
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), txtInput());
}

// The shell as far as a page sees it when it moves on: the page is hidden and told it was
// left, and the focus goes to the page chosen next (here a line edit beside it).
class LeavingFrame final : public MainFrame {
  public:
    std::vector<int> modeClicks;
    std::function<void()> leave;
    QString helper;
    QString tools[8];
    void setHelperSay(const QString& text) override { helper = text; }
    QString helperSay() const override { return helper; }
    void setToolCaption(int i, const QString& t) override { tools[i] = t; }
    QString toolCaption(int i) const override { return tools[i]; }
    void imgSelPan_Click(int index) override {
        modeClicks.push_back(index);
        if (leave)
            leave();
    }
    QWidget* window() override { return nullptr; }
};

// The page as the shell holds it: a child of a shown, active window, beside the widget
// that takes the keys once another page is chosen.
class HostedSentencePage : public SentencePage {
  protected:
    void SetUp() override {
        SentencePage::SetUp();
        writeAllLevels();
        host = std::make_unique<QWidget>();
        host->resize(twSize(kPageWidthTw, kPageHeightTw + 600));
        next = new QLineEdit(host.get());
        next->setGeometry(0, host->height() - 30, 100, 24);
        page = std::make_unique<frmSentence>(host.get()); // made hidden, as the shell does
        host->show();
        QApplication::setActiveWindow(host.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        page->show();
        page->setFocus(Qt::OtherFocusReason);
        page->FormActivate();
        shell.leave = [this] { leavePage(); };
        setFrame(&shell);
    }
    void TearDown() override {
        setFrame(nullptr);
        page.reset();
        host.reset();
        SentencePage::TearDown();
    }
    void leavePage() {
        page->hide();
        page->Deactivate();
        next->setFocus(Qt::OtherFocusReason);
    }
    // Runs leavePage the next time pending events run.
    void leaveWhenEventsRun() {
        QMetaObject::invokeMethod(
            host.get(), [this] { leavePage(); }, Qt::QueuedConnection);
    }
    void expectLeftAlone() {
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), next);
        EXPECT_EQ(model(), QString());
        EXPECT_EQ(txtInput()->text(), QString());
        EXPECT_EQ(page->sentenceNo(), 0);
    }

    std::unique_ptr<QWidget> host;
    QLineEdit* next = nullptr;
    LeavingFrame shell;
};

TEST_F(HostedSentencePage, NoToTheFinalQuestionLeavesTheKeysWithThePageChosen) {
    page->lstLevel()->setCurrentRow(7);
    ASSERT_EQ(QApplication::focusWidget(), txtInput());
    dialogs.msgAnswers = {MsgResult::No};
    for (int i = 0; i < 5; ++i)
        finishSentence();
    EXPECT_EQ(shell.modeClicks, std::vector<int>{3});
    expectLeftAlone();
}

TEST_F(HostedSentencePage, AModeChosenWhileEventsRunBetweenSentencesStopsThePage) {
    const auto pauses = pause.pauses.size();
    type(model());
    leaveWhenEventsRun();
    type(QStringLiteral(" "));
    expectLeftAlone();
    EXPECT_EQ(pause.pauses.size(), pauses); // no sentence drawn for a page nobody sees
}

TEST_F(HostedSentencePage, AModeChosenWhileTheNextLevelLoadsStopsThePage) {
    for (int i = 0; i < 4; ++i)
        finishSentence();
    leaveWhenEventsRun();
    finishSentence(); // the level ends and the next one loads
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kNextStage);
    expectLeftAlone();
}

TEST_F(HostedSentencePage, ABlankArrivingAfterThePageWasLeftIsIgnored) {
    type(model());
    QTest::keyClick(txtInput(), Qt::Key_Return); // its blank is queued ...
    const qint32 strokes = QStrokeMain::StrokeCount;
    leavePage();
    QCoreApplication::sendPostedEvents(); // ... and arrives at the hidden box
    expectLeftAlone();
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes);
}

// A typist at a steady 90 ms a key. Each key reaches the page as the window system
// delivers it: queued with its time stamp, handled when the page gets to it, which may
// be while the page is busy (drawing the next sentence, pausing between two sentences,
// loading the next level).
class SteadyTypist {
  public:
    static constexpr double kGap = 0.09;

    SteadyTypist(test::FakeClock& clock, QWidget* box, const QString& keys)
        : clock_(clock), box_(box), keys_(keys), nextAt_(clock.secs + kGap) {}
    bool done() const { return typed_ >= keys_.size(); }
    double nextAt() const { return nextAt_; }
    // Types every key due by `until` (queued, not yet handled); the clock ends there.
    void typeUntil(double until) {
        while (!done() && nextAt_ <= until + 1e-9) {
            clock_.advance(nextAt_ - clock_.secs);
            const QChar c = keys_.at(typed_++);
            const int key = c == u' ' ? int(Qt::Key_Space) : Qt::Key_A + (c.unicode() - 'a');
            auto* press = new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            press->setTimestamp(quint64(std::llround(nextAt_ * 1000)));
            QCoreApplication::postEvent(box_, press);
            nextAt_ += kGap;
        }
        if (until > clock_.secs)
            clock_.advance(until - clock_.secs);
    }

  private:
    test::FakeClock& clock_;
    QWidget* box_;
    QString keys_;
    qsizetype typed_ = 0;
    double nextAt_;
};

// The pause between sentences, during which the typist goes on typing (or not).
class TypingPause final : public Pause {
  public:
    std::function<void(int)> during;
    int pauses = 0;
    void pause(int milliseconds) override {
        ++pauses;
        if (during)
            during(milliseconds);
    }
};

TEST_F(SentencePage, KeysThatComeWhileTheNextSentenceIsDrawnCountOnceAgainstIt) {
    struct Case {
        const char* name;
        int burst;           // keys queued before the page gets to them
        bool typesInPauses;  // the typist goes on typing during the pause between sentences
    };
    const Case cases[] = {
        {"the next sentence's first keys typed during the pause", 1, true},
        {"a sentence's last key queued with the next one's first keys", 3, false},
        {"both", 2, true},
    };
    // Five sentences of level 0, then two of level 1: the level ends in the middle.
    const QString keys = QStringLiteral("abc abc abc abc abc def def ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
        writeAppFile(QStringLiteral("sentence1.QSD"), "def\r\n");
        dialogs.messages.clear();
        TypingPause typingPause;
        services().pause = &typingPause;
        open();
        std::vector<QString> speeds;
        QObject::connect(&frame.session(), &PracticeSession::speedChanged, page.get(),
                         [&] { speeds.push_back(frame.session().speed()); });
        SteadyTypist typist(clock, txtInput(), keys);
        if (c.typesInPauses)
            typingPause.during = [&](int ms) { typist.typeUntil(clock.secs + ms / 1000.0); };
        auto handlePendingKeys = [] {
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
        };
        typist.typeUntil(typist.nextAt()); // the first key, handled at once
        handlePendingKeys();
        for (int round = 0; !typist.done() || page->heldKeys() > 0; ++round) {
            ASSERT_LT(round, 100);
            typist.typeUntil(typist.nextAt() + (c.burst - 1) * SteadyTypist::kGap);
            handlePendingKeys();
        }
        services().pause = &pause;

        EXPECT_EQ(page->rightCount(), 21); // every letter judged once, right
        EXPECT_EQ(page->wrongCount(), 0);
        EXPECT_EQ(typingPause.pauses, 8); // one pause for each sentence drawn, none twice
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, kNextStage);
        EXPECT_EQ(page->mLevel(), 1);
        EXPECT_EQ(page->sentenceNo(), 3); // no sentence skipped
        EXPECT_EQ(txtInput()->text(), QString());
        // Each sentence is four keys typed 90 ms apart: 2 keys in 0.09 s, 3 in 0.18 s,
        // 4 in 0.27 s, whatever the page was doing when they came.
        std::vector<QString> expected;
        for (int sentence = 0; sentence < 7; ++sentence)
            for (const char* speed : {"1333", "1000", "889"})
                expected.push_back(QString::fromLatin1(speed));
        EXPECT_EQ(speeds, expected);
        page.reset();
    }
}

TEST_F(SentencePage, ClickingTheLoadedLevelOnlyFocusesTheInputBox) {
    writeAllLevels();
    open();
    page->lstLevel()->setCurrentRow(2);
    type(QStringLiteral("l"));
    const auto pauses = pause.pauses.size();
    QListWidget* list = page->lstLevel();
    const QRect item = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(page->mLevel(), 2);
    EXPECT_EQ(txtInput()->text(), QStringLiteral("l")); // nothing restarted
    EXPECT_EQ(pause.pauses.size(), pauses);
    // A click on another row loads that level.
    const QRect other = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, other.center());
    EXPECT_EQ(page->mLevel(), 4);
    EXPECT_EQ(model(), QStringLiteral("l4"));
}

TEST_F(SentencePage, NavigationKeysAreCancelledAndNotCounted) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("ab"));
    for (const Qt::Key k : {Qt::Key_Home, Qt::Key_Left, Qt::Key_End, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(txtInput(), k);
    EXPECT_EQ(QStrokeMain::StrokeCount, 2);
    EXPECT_EQ(txtInput()->cursorPosition(), 2);
    type(QStringLiteral("c"));
    EXPECT_EQ(txtInput()->text(), QStringLiteral("abc"));
    EXPECT_EQ(marks(), QStringLiteral("ooo"));
}

TEST_F(SentencePage, UndoRedoSelectAllAndCutAreCountedButLeaveTheLine) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("ab"));
    const qint32 strokes = QStrokeMain::StrokeCount;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // Sent as the key-down of the key itself, with the modifier already held.
    const Key keys[] = {{Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::AltModifier},
                        {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
                        {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
                        {Qt::Key_U, Qt::ControlModifier}};
    for (const Key k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
        QApplication::sendEvent(txtInput(), &press);
        EXPECT_EQ(txtInput()->text(), QStringLiteral("ab")) << k.key;
        EXPECT_EQ(txtInput()->cursorPosition(), 2) << k.key;
        EXPECT_FALSE(txtInput()->hasSelectedText()) << k.key;
    }
    EXPECT_EQ(QStrokeMain::StrokeCount, strokes + qint32(std::size(keys)));
    // The next character goes to the end of the line, as always.
    type(QStringLiteral("c"));
    EXPECT_EQ(txtInput()->text(), QStringLiteral("abc"));
    EXPECT_EQ(marks(), QStringLiteral("ooo"));
}

TEST_F(SentencePage, HangulModelIsJudgedPerSyllable) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "\xB0\xA1\xB3\xAA\r\n"); // 가나 in CP949
    open();
    ASSERT_EQ(model(), QStringLiteral("가나"));
    txtInput()->insert(QStringLiteral("가"));
    txtInput()->insert(QStringLiteral("다"));
    EXPECT_EQ(marks(), QStringLiteral("ox"));
    EXPECT_EQ(sound.played, QStringList{QStringLiteral("sndWKey")});
}

TEST_F(SentencePage, KoreanModelTypedInEnglishModeBringsTheSwapHintAndSwitchingClearsIt) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4\r\n");
    open();
    page->FormActivate();
    ASSERT_EQ(model(), QStringLiteral("안녕하세요"));
    ASSERT_TRUE(txtInput()->hangulMode()); // a Korean sentence starts in Hangul
    txtInput()->setHangulMode(false);      // the typist switches to English all the same
    const QString hint = swapHintText(SwappedInput::LatinForHangul);

    type(QStringLiteral("d")); // one wrong character: no hint yet
    EXPECT_EQ(frame.helper, kHelp);
    EXPECT_FALSE(txtInput()->modeEmphasised());
    type(QStringLiteral("k")); // dk is the start of 안
    EXPECT_EQ(frame.helper, hint);
    EXPECT_TRUE(hint.contains(QStringLiteral("Shift+Space")));
    EXPECT_TRUE(txtInput()->modeEmphasised());
    type(QStringLiteral("s"));
    EXPECT_EQ(frame.helper, hint);

    // The marks and counts are those of any three wrong keys.
    EXPECT_EQ(marks(), QStringLiteral("xxx"));
    EXPECT_EQ(page->rightCount(), 0);
    EXPECT_EQ(page->wrongCount(), 3);
    EXPECT_EQ(sound.played, QStringList(3, QStringLiteral("sndWKey")));
    EXPECT_EQ(QStrokeMain::StrokeCount, 3);

    QTest::keyClick(txtInput(), Qt::Key_Space, Qt::ShiftModifier); // to Hangul
    ASSERT_TRUE(txtInput()->hangulMode());
    EXPECT_EQ(frame.helper, kHelp);
    EXPECT_FALSE(txtInput()->modeEmphasised());
    EXPECT_EQ(txtInput()->text(), QStringLiteral("dks")); // the switch typed nothing
    EXPECT_EQ(marks(), QStringLiteral("xxx"));

    // Taking the wrong letters back in Hangul mode does not bring the hint back, and the
    // model typed in the right mode is judged as always.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(txtInput(), Qt::Key_Backspace);
    type(QStringLiteral("dkssud"));
    EXPECT_EQ(frame.helper, kHelp);
    EXPECT_EQ(txtInput()->text(), QStringLiteral("안"));
    EXPECT_EQ(marks(), QStringLiteral("o"));
    EXPECT_EQ(page->rightCount(), 1);
    EXPECT_EQ(page->wrongCount(), 3);
    EXPECT_EQ(sound.played.size(), 3);

    // In English mode again, the next syllable typed as letters shows it again, and the
    // next right character takes it away.
    QTest::keyClick(txtInput(), Qt::Key_Space, Qt::ShiftModifier); // commits 녕, to English
    ASSERT_FALSE(txtInput()->hangulMode());
    type(QStringLiteral("gk"));
    EXPECT_EQ(frame.helper, hint);
    EXPECT_TRUE(txtInput()->modeEmphasised());
    txtInput()->insert(QStringLiteral("요")); // the model's fifth character, in its place
    EXPECT_EQ(marks(), QStringLiteral("ooxxo"));
    EXPECT_EQ(frame.helper, kHelp);
    EXPECT_FALSE(txtInput()->modeEmphasised());
}

TEST_F(SentencePage, EachSentenceStartsInTheModeOfItsModel) {
    writeAppFile(QStringLiteral("proverb.QSD"),
                 content::encodeCp949(QStringLiteral("오늘 아침 출발\r\nGo home\r\n")).bytes);
    random.values = {0.0, 0.9, 0.0};
    open().lstLevel()->setCurrentRow(7);
    ASSERT_EQ(model(), QStringLiteral("오늘 아침 출발"));
    EXPECT_TRUE(txtInput()->hangulMode());
    type(QStringLiteral("dhsmf dkcla cnfqkf "));
    ASSERT_EQ(model(), QStringLiteral("Go home"));
    EXPECT_FALSE(txtInput()->hangulMode());
    EXPECT_EQ(page->wrongCount(), 0);
    type(QStringLiteral("Go home "));
    ASSERT_EQ(model(), QStringLiteral("오늘 아침 출발"));
    EXPECT_TRUE(txtInput()->hangulMode());
    EXPECT_EQ(page->wrongCount(), 0);
}

// The hint over whole typed phrases: it holds while everything typed since the last
// agreement with the model is the model in the other mode, a blank that happens to agree
// included; a typo in a right phrase never brings it; the switch takes it away.
TEST_F(SentencePage, TheSwapHintHoldsOverAWholePhraseTypedInTheWrongMode) {
    writeAppFile(QStringLiteral("sentence0.QSD"),
                 content::encodeCp949(QStringLiteral("오늘 아침 출발하는 기차\r\n")).bytes);
    const QString hint = swapHintText(SwappedInput::LatinForHangul);
    const struct {
        const char* name;
        bool english;     // typed in English mode
        const char* keys; // one key at a time
        bool hinted;      // from the second key on
    } cases[] = {
        {"the phrase in English mode", true, "dhsmf dkcla c", true},
        {"a typo in the right phrase", false, "dhsmf dkcka cnf", false},
        {"right all along", false, "dhsmf dkcla cnf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        page->FormActivate();
        txtInput()->setHangulMode(!c.english);
        const QString keys = QString::fromLatin1(c.keys);
        for (int k = 0; k < keys.size(); ++k) {
            type(keys.mid(k, 1));
            if (k >= 1) {
                EXPECT_EQ(frame.helper, c.hinted ? hint : kHelp) << "after " << k + 1 << " keys";
            }
            EXPECT_EQ(txtInput()->modeEmphasised(), c.hinted && k >= 1);
        }
        if (c.hinted) {
            QTest::keyClick(txtInput(), Qt::Key_Space, Qt::ShiftModifier); // to Hangul
            EXPECT_EQ(frame.helper, kHelp);
            EXPECT_FALSE(txtInput()->modeEmphasised());
        }
        page.reset();
    }
}

TEST_F(SentencePage, TheSwapHintChangesNoMarkCountOrFigure) {
    // The same keys against a Korean model (the hint speaks) and against a model of the
    // same length without Hangul (it cannot): every mark, count, sound and figure agrees.
    struct Seen {
        QString marks;
        qint64 right, wrong;
        qint32 strokes;
        qsizetype sounds;
        QString speed, accuracy;
        bool operator==(const Seen&) const = default;
    };
    auto run = [&](const QByteArray& line, bool& hinted) {
        writeAppFile(QStringLiteral("sentence0.QSD"), line + "\r\n");
        sound.played.clear();
        for (QString& t : frame.tools)
            t.clear();
        open();
        page->FormActivate();
        txtInput()->setHangulMode(false); // the same keys in English mode for both models
        std::vector<Seen> seen;
        hinted = false;
        for (const QString& k :
             {QStringLiteral("d"), QStringLiteral("k"), QStringLiteral("s"), QStringLiteral(" ")}) {
            clock.advance(0.25);
            if (k == QStringLiteral(" "))
                QTest::keyClick(txtInput(), Qt::Key_Space, Qt::ShiftModifier);
            else
                type(k);
            hinted = hinted || frame.helper != kHelp;
            seen.push_back({marks(), page->rightCount(), page->wrongCount(),
                            QStrokeMain::StrokeCount, sound.played.size(), frame.tools[1],
                            frame.tools[2]});
        }
        page.reset();
        return seen;
    };
    bool hinted = false;
    const std::vector<Seen> korean = run("\xBE\xC8\xB3\xE7\xC7\xCF\xBC\xBC\xBF\xE4", hinted);
    EXPECT_TRUE(hinted);
    const std::vector<Seen> plain = run("#####", hinted);
    EXPECT_FALSE(hinted);
    ASSERT_EQ(korean.size(), plain.size());
    for (size_t i = 0; i < korean.size(); ++i)
        EXPECT_TRUE(korean[i] == plain[i])
            << "after key " << i << ": " << korean[i].marks.toStdString() << " / "
            << plain[i].marks.toStdString();
    EXPECT_EQ(korean.back().marks, QStringLiteral("xxx"));
}

TEST_F(SentencePage, EnglishModelTypedInHangulModeBringsTheSwapHint) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "hello world\r\n");
    open();
    page->FormActivate();
    txtInput()->setHangulMode(true);
    type(QStringLiteral("hel")); // ㅗ committed, 디 being composed
    EXPECT_EQ(frame.helper, kHelp);
    type(QStringLiteral("l")); // ㅗ디 committed
    EXPECT_EQ(txtInput()->text(), QStringLiteral("ㅗ디"));
    EXPECT_EQ(frame.helper, swapHintText(SwappedInput::HangulForLatin));
    EXPECT_TRUE(txtInput()->modeEmphasised());
    EXPECT_EQ(marks(), QStringLiteral("xx"));
    EXPECT_EQ(page->wrongCount(), 2);

    // Leaving the page takes the emphasis back and leaves the help line to the next page.
    frame.helper = QStringLiteral("next page");
    page->Deactivate();
    EXPECT_FALSE(txtInput()->modeEmphasised());
    EXPECT_EQ(frame.helper, QStringLiteral("next page"));
}

TEST_F(SentencePage, NoSoundWhenSoundIsOff) {
    QStrokeMain::SoundOn = false;
    writeAppFile(QStringLiteral("sentence0.QSD"), "abc\r\n");
    open();
    type(QStringLiteral("x"));
    EXPECT_EQ(marks(), QStringLiteral("x"));
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(SentencePage, ControlsStandAtTheirDesignedPlaces) {
    writeAllLevels();
    open();
    EXPECT_EQ(page->size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(lblCheck()->geometry(), twRect(315, 555, 7380, 240)); // as wide as the model
    EXPECT_EQ(lblExm()->geometry(), twRect(315, 990, 7380, 270));
    // 45 twips wider than drawn: the frameless box keeps 2 pixels free at each side and
    // needs 2 more for the caret, and 62 columns must fit (see the test below)
    EXPECT_EQ(txtInput()->geometry(), twRect(315, 1725, 7545, 360));
    EXPECT_EQ(page->lstLevel()->geometry(), twRect(3645, 2850, 4170, 1950));
    EXPECT_EQ(lblExm()->toolTip(), QStringLiteral("Display window"));
    EXPECT_EQ(txtInput()->toolTip(), QStringLiteral("Typing is here!"));
    EXPECT_EQ(page->lstLevel()->toolTip(), QStringLiteral("Choice level"));
    EXPECT_EQ(lblCheck()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(txtInput()->palette().color(QPalette::Base), QColor(224, 224, 224));
    ASSERT_EQ(page->lstLevel()->count(), 9);
    EXPECT_EQ(page->lstLevel()->item(1)->text(),
              QStringLiteral("Lefthand  upper row short sentence exercise"));
    // All nine levels show at once.
    QListWidget* list = page->lstLevel();
    EXPECT_LE(list->visualItemRect(list->item(8)).bottom(), list->viewport()->height());
}

TEST_F(SentencePage, AFullModelLineAndOneMoreColumnShowInTheBoxWithoutScrolling) {
    // A 61-column model typed to its last column but one, then a syllable being composed
    // over columns 61 and 62: all of it shows in place, column under column.
    writeAppFile(QStringLiteral("sentence0.QSD"), QByteArray(61, 'm') + "\r\n");
    open();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    type(QString(60, u'm'));
    txtInput()->setHangulMode(true);
    type(QStringLiteral("rk"));
    ASSERT_EQ(txtInput()->preeditText(), QStringLiteral("가"));
    ASSERT_EQ(marks(), QString(60, u'o'));

    const QImage shot = page->grab().toImage();
    auto inkColumns = [&](const QRect& band) {
        int first = -1, last = -1;
        for (int x = band.left(); x <= band.right(); ++x)
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        return std::pair{first, last};
    };
    const auto exm = inkColumns(lblExm()->geometry());
    const auto input = inkColumns(txtInput()->geometry().adjusted(0, 0, 0, -3)); // no caret foot
    ASSERT_GE(exm.first, 0);
    EXPECT_EQ(input.first, exm.first); // not scrolled
    const int column = QFontMetrics(lblExm()->font()).horizontalAdvance(u'm');
    EXPECT_GE(input.second, exm.second + column); // the syllable stands past the model's end
    // the caret after it is still inside the box
    const QRect caret = txtInput()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(caret.center().x(), txtInput()->width() - 1);

    // The mode badge stands beside the box, clear of its text, and shows the mode.
    auto* badge = page->findChild<QWidget*>(QStringLiteral("modeBadge"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(badge->geometry().intersects(txtInput()->geometry()));
    EXPECT_FALSE(badge->geometry().intersects(lblExm()->geometry()));
    EXPECT_TRUE(page->rect().contains(badge->geometry()));
    EXPECT_FALSE(txtInput()->modeIndicatorVisible());
    // A click on it switches the mode and leaves the keys with the box.
    QTest::mouseClick(badge, Qt::LeftButton);
    EXPECT_FALSE(txtInput()->hangulMode());
    EXPECT_EQ(txtInput()->text(), QString(60, u'm') + QStringLiteral("가")); // committed
    EXPECT_EQ(QApplication::focusWidget(), txtInput());
}

TEST_F(SentencePage, TheMarksOfAFull61CharacterSayingShowWhole) {
    const QByteArray saying = "A saying that fills every column of the model row up to 61: o";
    ASSERT_EQ(saying.size(), 61);
    writeAppFile(QStringLiteral("sentence0.QSD"), saying + "\r\n");
    open();
    type(QString::fromLatin1(saying).replace(QLatin1Char('o'), QLatin1Char('x')));
    ASSERT_EQ(marks().size(), 61);
    ASSERT_TRUE(marks().endsWith(u'x'));
    lblExm()->setText(marks()); // the same glyphs in both rows: the same columns of ink
    txtInput()->clearFocus();
    const QImage shot = page->grab().toImage();
    auto lastInk = [&](const QRect& band, auto isInk) {
        int last = -1;
        for (int x = band.left(); x <= band.right(); ++x)
            for (int y = band.top(); y <= band.bottom(); ++y)
                if (isInk(shot.pixelColor(x, y))) {
                    last = x;
                    break;
                }
        return last;
    };
    auto dark = [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
    auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    const int model = lastInk(lblExm()->geometry(), dark);
    ASSERT_GT(model, 0);
    EXPECT_EQ(lastInk(lblCheck()->geometry(), red), model); // the 61st mark whole
}

TEST_F(SentencePage, OneSyllableTakesTwoColumnsAndTheRowsShareThem) {
    writeAllLevels();
    open();
    const QFont font = lblExm()->font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("NanumGothicCoding"));
    const QFontMetricsF fm(font);
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral("가")), 2 * fm.horizontalAdvance(u'a'));
    EXPECT_EQ(fm.horizontalAdvance(QString(61, u'a')), 61 * fm.horizontalAdvance(u'a'));

    // The same text drawn in the model row and in the input box covers the same columns.
    const QString text = QStringLiteral("가a 나b");
    lblExm()->setText(text);
    lblCheck()->setText(text);
    txtInput()->blockSignals(true);
    txtInput()->setText(text);
    txtInput()->blockSignals(false);
    txtInput()->clearFocus(); // no caret in the picture
    const QImage shot = page->grab().toImage();
    auto inkColumns = [&](const QRect& band, auto isInk) {
        int first = -1, last = -1;
        for (int x = band.left(); x <= band.right(); ++x)
            for (int y = band.top(); y <= band.bottom(); ++y)
                if (isInk(shot.pixelColor(x, y))) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return std::pair{first, last};
    };
    auto dark = [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
    auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
    const auto exm = inkColumns(lblExm()->geometry(), dark);
    const auto check = inkColumns(lblCheck()->geometry(), red);
    const auto input = inkColumns(txtInput()->geometry(), dark);
    ASSERT_GE(exm.first, 0);
    EXPECT_EQ(exm, input);
    EXPECT_EQ(exm, check);
}

TEST_F(SentencePage, MyWeakKeysDrawsRealLinesOfEveryLevelThatDrillTheFocusKeys) {
    writeAppFile(QStringLiteral("sentence0.QSD"), "ask\r\ndad\r\nlad\r\nsad\r\n");
    writeAppFile(QStringLiteral("sentence3.QSD"), "quip\r\n");
    writeAppFile(QStringLiteral("golden.QSD"), "Zeal is quick.\r\n");
    writeAppFile(QStringLiteral("proverb.QSD"), "Slow and steady wins the race.\r\n");
    // A line the user added: 바보 is typed Q K Q H.
    ASSERT_TRUE(
        content::appendEntry(appDir.path(), QStringLiteral("sentence1.qsd"), QStringLiteral("바보"))
            .ok());
    open();
    page->setTypistSource([] {
        adaptive::Typist t;
        t.ticked = {'Q', 'Z'};
        return t;
    });
    ASSERT_EQ(page->lstLevel()->count(), 9);
    EXPECT_EQ(page->lstLevel()->item(8)->text(),
              QStringLiteral("Short sentence exercise with my weak keys"));

    random.values = {0.2, 0.9, 0.1, 0.6, 0.3};
    page->lstLevel()->setCurrentRow(8);
    EXPECT_EQ(page->mLevel(), 8);
    EXPECT_EQ(page->focusKeys(), (std::vector<int>{'Q', 'Z'}));
    // 5 focus keys in 57: the lines of half and a quarter keep 3 / 8, over three times
    // that; adding the golden saying (2 in 12) would fall under.
    EXPECT_EQ(page->sentences(), (QStringList{QStringLiteral("바보"), QStringLiteral("quip")}));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        shown << model();
        txtInput()->insert(model());
        type(QStringLiteral(" "));
    }
    // Never the same line twice in a row.
    EXPECT_EQ(shown, (QStringList{"바보", "quip", "바보", "quip", "바보"}));
    // A round ends like any level and the weak keys start again.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kNextStage);
    EXPECT_EQ(page->mLevel(), 8);
    EXPECT_EQ(page->sentenceNo(), 1);

    // The proverbs still end the course with the final question.
    dialogs.msgAnswers = {MsgResult::Yes};
    page->lstLevel()->setCurrentRow(7);
    for (int i = 0; i < 5; ++i)
        finishSentence();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, kFinalQuestion);
    EXPECT_EQ(page->mLevel(), 6);
}

} // namespace
