// The game page driven through its real widgets on the offscreen platform, with the
// clock, the random generator, the dialogs and the main frame faked. Ticks are called
// directly: no test waits on the timer.
#include "content/practice_files.h"
#include "game/frm_game.h"
#include "game/frm_game_score.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/twips.h"
#include "shell/input/hangul_edit.h"
#include "tests/support/fixtures.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace qs::test {
namespace {

// The exact help text, with its line break as CR LF, that FormActivate must hand to the frame's
// helper.
const QString kHelp = QStringLiteral("Yor are practiced more interesting through keyboard "
                                     "tutor.\r\nThe degree of difficult is increaed each "
                                     "stages.");

class FrmGameTest : public ServicesFixture {};

TEST_F(FrmGameTest, FormActivateWritesTheTwoLineHelpSentence) {
    frmGame page;
    page.FormActivate();
    EXPECT_EQ(frame.helper, kHelp);
}

TEST_F(FrmGameTest, IsAWholePageWithTheGameBackgroundAndNoLevelForTheShell) {
    frmGame page;
    // The page takes the full page size, given in twips and converted through twSize.
    EXPECT_EQ(page.size(), twSize(kPageWidthTw, kPageHeightTw));
    EXPECT_EQ(page.backgroundName(), QStringLiteral("BackGame"));
    // The page gives the shell no level list through lstLevel; its own levels live in levelList.
    EXPECT_EQ(page.lstLevel(), nullptr);
}

class GamePage : public ServicesFixture {
  protected:
    // Sound must be on for the sound.played checks, and UserName is the name the score board rows
    // carry.
    void SetUp() override {
        ServicesFixture::SetUp();
        QStrokeMain::SoundOn = true;
        QStrokeMain::UserName = QStringLiteral("Guest");
        writeWords({}); // a word file without words: only placed invaders are on screen
    }
    // The page is destroyed before the fixture's own teardown, while the fakes it used still
    // exist.
    void TearDown() override {
        page.reset();
        ServicesFixture::TearDown();
    }
    // Lines end in CR LF and the text is encoded as CP949. The flag tells open() to expect the
    // empty-file message only when no word was written.
    void writeWords(const QStringList& words) {
        QString text;
        for (const QString& w : words)
            text += w + QStringLiteral("\r\n");
        writeAppFile(QStringLiteral("game.QSD"), content::encodeCp949(text).bytes);
        emptyWordFile_ = words.isEmpty();
    }
    // Each call replaces the page, so a test that loops gets a fresh page per case.
    frmGame& open() {
        page = std::make_unique<frmGame>();
        page->show();
        if (emptyWordFile_) {
            // An empty word file is named when the page loads; the game goes on without
            // words, with the invaders a test places.
            EXPECT_EQ(dialogs.messages.size(), 1u);
            if (!dialogs.messages.empty()) {
                EXPECT_TRUE(
                    dialogs.messages[0].text.contains(QStringLiteral("\"game.QSD\" is empty")))
                    << dialogs.messages[0].text.toStdString();
                dialogs.messages.clear();
            }
        }
        return *page;
    }
    GameRules& game() { return page->rules(); }
    HangulLineEdit* box() { return page->txtFire(); }
    // The invader goes straight into the given slot at `top`, bypassing the word file and the
    // random generator, so a test controls exactly what is on screen.
    void place(int slot, const QString& word, qint16 top = 0) {
        game().PlaceInvader(slot, word, top, 0, kindRow(51).info);
    }
    void type(const QString& keys) { QTest::keyClicks(box(), keys); }
    void enter() { QTest::keyClick(box(), Qt::Key_Return); }
    // Row 0 holds level 10 and row 9 holds level 1 (see AFreshPageIsIdleAtLevelOne), so a level's
    // row is 10 minus the level.
    void choose(int level) { page->levelList()->setCurrentRow(rowOfLevel(level)); }
    void clickStart() { QTest::mouseClick(page->cmdStart(), Qt::LeftButton); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const MsgCall& m : dialogs.messages)
            texts << m.text;
        return texts;
    }

    std::unique_ptr<frmGame> page;
    bool emptyWordFile_ = false;
};

TEST_F(GamePage, AFreshPageIsIdleAtLevelOne) {
    writeWords({QStringLiteral("cat")});
    open();
    QListWidget* list = page->levelList();
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("10Level"));
    EXPECT_EQ(list->item(9)->text(), QStringLiteral("1Level"));
    EXPECT_EQ(list->currentRow(), 9);
    EXPECT_EQ(game().mLevel, 1);
    // Level 1 is preselected, but no game runs: the timer is off, the shield is full and there is
    // no message or sound.
    EXPECT_FALSE(page->tmZergQeen()->isActive());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_EQ(page->pbLife()->value(), 10);
    EXPECT_EQ(page->lblLife()->text(), QStringLiteral("10"));
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(GamePage, ChoosingALevelSetsTheTickAndPlays) {
    struct Case {
        int level;
        int interval;
        float gap;
    };
    // The intervals fit 800 divided by the level and rounded (800 / 3 gives 267).
    const Case cases[] = {{10, 80, 0.5f}, {3, 267, 1.9f}, {1, 800, 2.3f}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The timer is stopped first, so isActive below proves that this click started it again.
        page->tmZergQeen()->stop();
        QListWidget* list = page->levelList();
        QListWidgetItem* item = list->item(rowOfLevel(c.level));
        // A real click on the item's centre, so the page sets the level from the list's own
        // selection, as a player's click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        EXPECT_EQ(game().mLevel, c.level);
        EXPECT_TRUE(page->tmZergQeen()->isActive());
        EXPECT_EQ(page->tmZergQeen()->interval(), c.interval);
        EXPECT_FLOAT_EQ(game().mSpawnGap, c.gap);
    }
}

TEST_F(GamePage, FiringByTrailingBlankWhilePlayingAndByEnterAlways) {
    open();
    // Enter on an empty box before any game: a miss whose message stays.
    enter();
    EXPECT_EQ(page->lblSay()->text(), kMissShot);
    EXPECT_EQ(sound.played, QStringList{kSndMiss});
    // A blank does not fire while no game runs.
    type(QStringLiteral("cat "));
    EXPECT_EQ(box()->text(), QStringLiteral("cat "));
    box()->clear();

    // Start begins the game; from now on a trailing blank fires.
    clickStart();
    place(3, QStringLiteral("cat"));
    // Without a blank the word only sits in the box, and the invader stays alive.
    type(QStringLiteral("cat"));
    EXPECT_TRUE(game().invaders[3].alive);
    type(QStringLiteral(" "));
    EXPECT_FALSE(game().invaders[3].alive);
    EXPECT_EQ(box()->text(), QString());
    // Each letter is worth 10 points: "cat" gives 30, and the Korean test below gives 20 for two
    // syllables.
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("30"));
    EXPECT_EQ(sound.played.last(), kSndHit);

    place(5, QStringLiteral("cat"));
    type(QStringLiteral("cat"));
    // Enter also fires during a game and clears the box in the same way.
    enter();
    EXPECT_FALSE(game().invaders[5].alive);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("60"));
}

TEST_F(GamePage, KoreanWordsAreComposedAndCountedBySyllable) {
    open();
    clickStart();
    // In this mode the Latin keys compose Korean syllables, as the next comment shows.
    box()->setHangulMode(true);
    place(1, QStringLiteral("가나"));
    place(2, QStringLiteral("한글"));
    type(QStringLiteral("rksk")); // 가나, the last syllable still being composed
    // Enter fires while the last syllable is still being composed, so the composing syllable must
    // count as typed text.
    enter();
    EXPECT_FALSE(game().invaders[1].alive);
    EXPECT_EQ(game().mScore, 20);
    // "gksrmf" composes 한글, and the trailing blank fires it for another 20 points.
    type(QStringLiteral("gksrmf "));
    EXPECT_FALSE(game().invaders[2].alive);
    EXPECT_EQ(game().mScore, 40);
    EXPECT_EQ(box()->text(), QString());
}

TEST_F(GamePage, StartDuringAGameResetsOnlyTheScore) {
    open();
    choose(2);
    // Choosing level 2 started a game. Score and shield are set through the rules directly, then
    // Start must reset only the score: the shield stays at 10 - 3 = 7, the invader at 1200 stays
    // alive and the level stays 2.
    game().AddScore(120);
    game().DamageShield(3);
    place(8, QStringLiteral("stay"), 1200);
    clickStart();
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("0"));
    EXPECT_EQ(page->lblLife()->text(), QStringLiteral("7"));
    EXPECT_TRUE(game().invaders[8].alive);
    EXPECT_EQ(game().mLevel, 2);
    EXPECT_TRUE(page->tmZergQeen()->isActive());
}

TEST_F(GamePage, ADoubleClickOnALevelChoosesItAndStartsAFreshScore) {
    open();
    choose(3);
    game().AddScore(200);
    QListWidget* list = page->levelList();
    // Both clicks aim at level 5's row, so the double click lands on the item the single click
    // just chose.
    const QPoint at = list->visualItemRect(list->item(rowOfLevel(5))).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(game().mScore, 200); // the click before it is a level choice
    // Only the double click restarts the score; the level becomes 5.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(game().mLevel, 5);
    EXPECT_EQ(game().mScore, 0);
    EXPECT_TRUE(page->tmZergQeen()->isActive());
}

TEST_F(GamePage, StartAndLeavingSwitchTheInputToAlphanumeric) {
    open();
    // Korean mode is turned on before Start, to see Start turn it off.
    box()->setHangulMode(true);
    clickStart();
    EXPECT_FALSE(box()->hangulMode());
    box()->setHangulMode(true); // the player types Korean words
    // Stopping the timer first makes this an idle leave, which shows no box (see
    // LeavingWhilePlaying), so only the input switch is tested.
    game().SwitchTimer(false);
    page->Deactivate();
    EXPECT_FALSE(box()->hangulMode());
}

TEST_F(GamePage, ChoosingSevenDuringAGameAtThreeKeepsTheScoreAndSpeedsUpAtOnce) {
    open();
    choose(3);
    game().AddScore(450);
    choose(7);
    // 800 / 7 rounds to 114. A level choice during a game keeps the score but clears mStagePoints.
    EXPECT_EQ(page->tmZergQeen()->interval(), 114);
    EXPECT_TRUE(page->tmZergQeen()->isActive());
    EXPECT_EQ(game().mScore, 450);
    EXPECT_EQ(game().mStagePoints, 0);
}

TEST_F(GamePage, LevelUpShowsItsBoxAndGoesOnAtTheNextLevel) {
    open();
    choose(4);
    // 990 plus 10 for the one-letter hit below is 1000, and the test expects that hit to move
    // level 4 up to 5.
    game().AddScore(990);
    place(2, QStringLiteral("x"));
    type(QStringLiteral("x "));
    // ASSERT, so messages[0] below is never read from an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Go on next stage."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Game Level"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(page->levelList()->currentRow(), rowOfLevel(5));
    EXPECT_EQ(game().mLevel, 5);
    // 800 / 5 gives 160.
    EXPECT_EQ(page->tmZergQeen()->interval(), 160);
    EXPECT_TRUE(page->tmZergQeen()->isActive());
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("1000"));
}

TEST_F(GamePage, GameOverShowsTheBoxAndTheBoardAndStoresTheScore) {
    open();
    choose(2);
    game().AddScore(230);
    // The shield is already 0 and an invader sits at 4100, so the single tick below ends the game.
    game().gLife = 0;
    place(1, QStringLiteral("x"), 4100);
    bool timerOffDuringBoard = false;
    dialogs.onNext<frmGameScore>([&](frmGameScore& d) {
        // The board opened at game over must find the timer already stopped.
        timerOffDuringBoard = !page->tmZergQeen()->isActive();
        EXPECT_EQ(d.label(2, 1)->text(), QStringLiteral("Guest"));
        // Moving the clock past the key grace lets Enter close the board (see
        // KeysTypedOnWhenABoxAppearsDoNotCloseIt).
        clock.advance(1); // read at leisure
        QTest::keyClick(&d, Qt::Key_Return);
    });
    page->tmZergQeen_Timer();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Game Over.\r\n\r\nScore : 230"));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quill-Stroke"));
    EXPECT_TRUE(timerOffDuringBoard);
    // An empty handler queue shows that the board was opened and its handler used.
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_EQ(sound.played.last(), kSndDie);
    EXPECT_EQ(store->read("Score1", "Name", ""), QStringLiteral("Guest"));
    EXPECT_EQ(store->read("Score1", "Score", ""), QStringLiteral("230"));
    EXPECT_EQ(store->read("Score1", "Level", ""), QStringLiteral("2"));
    EXPECT_EQ(store->read("Score2", "Name", "-"), QString());
    // Idle again: reset, the box disabled until Start or a level.
    EXPECT_FALSE(page->tmZergQeen()->isActive());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(page->lblScore()->text(), QStringLiteral("0"));
    EXPECT_EQ(page->lblLife()->text(), QStringLiteral("10"));
    EXPECT_EQ(game().invadersOnScreen(), 0);

    // Score now sets invaders falling, but the box stays disabled until Start or a level.
    dialogs.onNext<frmGameScore>([](frmGameScore& d) { d.close(); });
    // Command1 is the Score button.
    QTest::mouseClick(page->Command1(), Qt::LeftButton);
    EXPECT_TRUE(page->tmZergQeen()->isActive());
    EXPECT_FALSE(box()->isEnabled());
}

TEST_F(GamePage, KeysTypedOnWhenABoxAppearsDoNotCloseIt) {
    // A player still typing: the keys under way reach neither the box nor anything else
    // until the grace is over; then they work as usual.
    QLineEdit typedAt; // stands for whatever has the keys while a box is open
    typedAt.show();
    QStringList seen;
    open(); // boxes the page shows as it loads are not under test here
    // Runs while each message box is open. The keys typed at once, Return included, must be
    // swallowed; only "ok", typed after the clock moves 0.4, may arrive. So each entry in `seen`
    // must end in ": ok".
    dialogs.whileOpen = [&](const MsgCall& m) {
        typedAt.clear();
        QTest::keyClicks(&typedAt, QStringLiteral("ca "));
        QTest::keyClick(&typedAt, Qt::Key_Return);
        clock.advance(0.4);
        QTest::keyClicks(&typedAt, QStringLiteral("ok"));
        // The first ten characters tell the two boxes apart.
        seen << m.text.left(10) + ": " + typedAt.text();
    };
    bool boardKept = false;
    dialogs.onNext<frmGameScore>([&](frmGameScore& d) {
        // Space, Return and Escape all fall within the grace, so the board must ignore them.
        QTest::keyClick(&d, Qt::Key_Space);
        QTest::keyClick(&d, Qt::Key_Return);
        QTest::keyClick(&d, Qt::Key_Escape);
        boardKept = d.isVisible();
        clock.advance(0.4);
        QTest::keyClick(&d, Qt::Key_Return); // Enter works after the grace
        EXPECT_FALSE(d.isVisible());
    });
    choose(9);
    // At level 9 with 995 points, the one-letter hit below adds 10 and raises the level, which
    // shows the "Go on next stage." box.
    game().AddScore(995);
    place(1, QStringLiteral("x"));
    type(QStringLiteral("x ")); // level up
    game().gLife = 0;
    place(2, QStringLiteral("y"), 4100);
    page->tmZergQeen_Timer(); // game over
    EXPECT_EQ(seen, (QStringList{"Go on next: ok", "Game Over.: ok"}));
    EXPECT_TRUE(boardKept);
    EXPECT_TRUE(dialogs.execHandlers.empty());
    // The game over stores 995 + 10 = 1005.
    EXPECT_EQ(store->read("Score1", "Score", ""), QStringLiteral("1005"));
}

TEST_F(GamePage, AfterTheScoreBoardABlankGoesToTheFireBoxNotToTheScoreButton) {
    struct Case {
        const char* what;
        bool playing;
        bool fireBoxHasTheKeys;
    };
    const Case cases[] = {{"during a game", true, true}, {"after a game over", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // The page must be the active window before its focus can be compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        if (c.playing)
            clickStart();
        else
            box()->setEnabled(false); // as a game over leaves it
        dialogs.onNext<frmGameScore>([](frmGameScore& d) { d.close(); });
        QTest::mouseClick(page->Command1(), Qt::LeftButton);
        ASSERT_TRUE(dialogs.execHandlers.empty());
        // Once the board closes, the fire box holds the focus only during a game; after a game
        // over another widget holds it.
        QWidget* keys = page->focusWidget();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys == box(), c.fireBoxHasTheKeys);
        // A blank on the focused widget must not press the Score button again. That would exec a
        // second board with no handler left, which execWithoutHandler records.
        QTest::keyClick(keys, Qt::Key_Space);
        EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty()); // no second board
        // Cleared so the next case starts from an empty record.
        dialogs.execWithoutHandler.clear();
    }
}

TEST_F(GamePage, LeavingWhilePlayingEndsTheGameAndLeavingIdleShowsNothing) {
    open();
    // Leaving an idle page shows no box and no board.
    page->Deactivate();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.execWithoutHandler.isEmpty());

    // Choosing a level starts the game that this leave must end.
    choose(3);
    game().AddScore(120);
    dialogs.onNext<frmGameScore>([](frmGameScore& d) { d.close(); });
    page->hide(); // the shell hides the page before it is told
    page->Deactivate();
    // The information box comes first, then the game-over box. The board then stores 120, and the
    // shield is refilled to 10.
    EXPECT_EQ(messageTexts(),
              (QStringList{"End game current being progress.", "Game Over.\r\n\r\nScore : 120"}));
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Quill-Stroke"));
    EXPECT_TRUE(dialogs.execHandlers.empty());
    EXPECT_FALSE(page->tmZergQeen()->isActive());
    EXPECT_EQ(store->read("Score1", "Score", ""), QStringLiteral("120"));
    EXPECT_EQ(game().gLife, 10);
}

TEST_F(GamePage, ScoreButtonPausesShowsTheBoardAndSetsInvadersFalling) {
    struct Case {
        const char* what;
        bool playing;
        qint16 life;
        const char* storedScore; // Score1 after the board closed ("" when not written)
    };
    // A board that took no score is left in the store as it was found: here, not there.
    const Case cases[] = {
        {"idle", false, 10, ""},
        {"during a game", true, 3, ""},
        {"shield at exactly 0", true, 0, "75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        if (c.playing)
            clickStart();
        // The score is added after Start, since Start would reset it.
        game().AddScore(75);
        game().gLife = c.life;
        bool pausedWhileOpen = false;
        dialogs.onNext<frmGameScore>([&](frmGameScore& d) {
            // The board pauses the timer while it is open, and closing it sets invaders falling
            // even when no game ran.
            pausedWhileOpen = !page->tmZergQeen()->isActive();
            QTest::mouseClick(d.cmdOK(), Qt::LeftButton);
        });
        QTest::mouseClick(page->Command1(), Qt::LeftButton);
        EXPECT_TRUE(pausedWhileOpen);
        EXPECT_TRUE(page->tmZergQeen()->isActive());
        EXPECT_EQ(store->read("Score1", "Score", ""), QString::fromLatin1(c.storedScore));
        // Every name is emptied, so the next case reads an empty board and its Score1 reflects
        // only its own board.
        for (int rank = 1; rank <= 10; ++rank)
            store->write(scoreSection(rank), kScoreNameKey, QString());
    }
}

TEST_F(GamePage, WordFiles) {
    struct Case {
        const char* what;
        int lines; // -1: no file
        int words;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {"600 lines", 600, 500, nullptr},
        {"one line", 1, 1, nullptr},
        {"empty file", 0, 0,
         "The practice file \"game.QSD\" is empty: it holds no line to practise."},
        {"no file", -1, 0, "Was Not found necessary files words game."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed first, so the "no file" case finds none and the others write a fresh
        // one.
        QFile::remove(appFile(QStringLiteral("game.QSD")));
        dialogs.messages.clear();
        if (c.lines >= 0) {
            QStringList words;
            for (int i = 0; i < c.lines; ++i)
                words << QStringLiteral("w%1").arg(i);
            writeWords(words);
        }
        emptyWordFile_ = false; // the messages are this test's to check
        open();
        EXPECT_EQ(game().mWordCount(), c.words);
        // Loading words never starts the game.
        EXPECT_FALSE(page->tmZergQeen()->isActive());
        ASSERT_EQ(dialogs.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Critical);
            if (c.lines < 0) {
                EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Fatal error!"));
            }
        }
        clickStart();
        // Three ticks, 3 clock units apart, spawn one invader each when there are words, and none
        // without.
        for (int i = 0; i < 3; ++i) {
            page->tmZergQeen_Timer();
            clock.advance(3);
        }
        EXPECT_EQ(game().invadersOnScreen(), c.words > 0 ? 3 : 0);
        if (c.words == 1) {
            EXPECT_EQ(game().invaders[3].caption, QStringLiteral("w0"));
        }
    }
}

TEST_F(GamePage, SpawnedWordsLieInsideTheAreaAndArePainted) {
    writeWords({QStringLiteral("wide words fall")});
    open();
    clickStart();
    // The fake generator returns these values in turn. 0.0 and 0.99999 sit at both ends of its
    // range, and the checks below require the word to fit inside the area whichever value it
    // draws.
    random.values = {0.0, 0.99999, 0.5};
    const int paintsBefore = page->picBattleArea()->paintCount();
    page->tmZergQeen_Timer();
    // Paint events are queued, so they are processed before the paint count is read.
    QApplication::processEvents();
    const Invader& inv = game().invaders[1];
    ASSERT_TRUE(inv.alive);
    const QFontMetricsF metrics(BattleArea::invaderFont(false));
    // The width in twips covers the caption's advance in pixels times kTwipsPerPixel, so the drawn
    // word fits its invader.
    EXPECT_GE(inv.width, metrics.horizontalAdvance(inv.caption) * kTwipsPerPixel);
    EXPECT_GT(inv.Left, 0);
    EXPECT_LE(inv.Left + inv.width, game().battleInnerWidthTw);
    EXPECT_LT(game().battleInnerWidthTw, kBattleWidthTw); // inside the border
    EXPECT_GT(page->picBattleArea()->paintCount(), paintsBefore);
}

} // namespace
} // namespace qs::test
