// The score board window: what it shows and what it leaves in the store, however it is
// closed.
#include "game/frm_game_score.h"
#include "tests/support/fixtures.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

// The helpers write and read a rank's three stored keys and read its four label cells, so the
// tests can compare whole rows as string lists.
class ScoreBoardWindow : public ServicesFixture {
  protected:
    void storeRow(int rank, const QString& name, const QString& score, const QString& level) {
        store->write(scoreSection(rank), kScoreNameKey, name);
        store->write(scoreSection(rank), kScoreScoreKey, score);
        store->write(scoreSection(rank), kScoreLevelKey, level);
    }
    // Column 1 holds the rank number, then come name, score and level. Rank 0 is the header row.
    QStringList row(frmGameScore& d, int rank) {
        QStringList cells;
        for (int c = 1; c <= 4; ++c)
            cells << d.label(c, rank)->text();
        return cells;
    }
    // Unwritten keys read as "<missing>", which tells a key that was never written apart from one
    // written as an empty string.
    QStringList stored(int rank) {
        QStringList cells;
        for (const QString& key : {kScoreNameKey, kScoreScoreKey, kScoreLevelKey})
            cells << store->read(scoreSection(rank), key, QStringLiteral("<missing>"));
        return cells;
    }
    // Opens the board through the dialogs seam, as the game page does, and closes it
    // with `close`.
    void openAndClose(qint16 life, qint16 score, qint16 level,
                      const std::function<void(frmGameScore&)>& close,
                      const std::function<void(frmGameScore&)>& look = {}) {
        // The handler runs when the board reaches dialogs.exec below: `look` inspects it first,
        // then `close` must leave it hidden. The lambdas capture by reference, so they must run
        // before this method returns.
        dialogs.onNext<frmGameScore>([&](frmGameScore& d) {
            if (look)
                look(d);
            close(d);
            EXPECT_FALSE(d.isVisible());
        });
        // The arguments are shield life, score, level and player name. The constructor itself
        // decides whether the score enters (see EntersOnlyWhenTheShieldIsBelowOne).
        frmGameScore board(life, score, level, QStringLiteral("Guest"));
        dialogs.exec(board);
    }
};

TEST_F(ScoreBoardWindow, FirstGameEverAsGuest) {
    // A shield of -1 is below one, so 230 enters at rank 1 of an empty store.
    openAndClose(
        -1, 230, 2, [](frmGameScore& d) { QTest::mouseClick(d.cmdOK(), Qt::LeftButton); },
        [this](frmGameScore& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Score Board !"));
            EXPECT_EQ(row(d, 0), (QStringList{"No,", "Name", "Score", "Level"}));
            EXPECT_EQ(row(d, 1), (QStringList{"1", "Guest", "230", "2"}));
            for (int rank = 2; rank <= 10; ++rank)
                EXPECT_EQ(row(d, rank), (QStringList{QString::number(rank), "", "0", "0"}));
            // The bottom-right cell must actually be shown, not merely exist.
            EXPECT_TRUE(d.label(4, 10)->isVisible());
            EXPECT_TRUE(d.cmdOK()->isDefault());
        });
    // Closing writes all ten ranks, the unused ones as "", "0", "0".
    EXPECT_EQ(stored(1), (QStringList{"Guest", "230", "2"}));
    for (int rank = 2; rank <= 10; ++rank)
        EXPECT_EQ(stored(rank), (QStringList{"", "0", "0"})) << rank;
}

TEST_F(ScoreBoardWindow, EveryWayOfClosingSavesTheSame) {
    struct Way {
        const char* name;
        std::function<void(frmGameScore&)> close;
    };
    const Way ways[] = {
        {"Ok", [](frmGameScore& d) { QTest::mouseClick(d.cmdOK(), Qt::LeftButton); }},
        {"Enter", [](frmGameScore& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Escape", [](frmGameScore& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](frmGameScore& d) { d.close(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Each pass starts from the same store: empty names with "x" numbers in every rank, then
        // Ann at rank 1. Reading stops at rank 2's empty name, so Guest's 300 enters at rank 2.
        // Rank 3 is rewritten as an empty row whichever way the window is closed.
        for (int rank = 1; rank <= 10; ++rank)
            storeRow(rank, QString(), QStringLiteral("x"), QStringLiteral("x"));
        storeRow(1, QStringLiteral("Ann"), QStringLiteral("500"), QStringLiteral("4"));
        openAndClose(0, 300, 3, w.close);
        EXPECT_EQ(stored(1), (QStringList{"Ann", "500", "4"}));
        EXPECT_EQ(stored(2), (QStringList{"Guest", "300", "3"}));
        EXPECT_EQ(stored(3), (QStringList{"", "0", "0"}));
    }
}

TEST_F(ScoreBoardWindow, EntersOnlyWhenTheShieldIsBelowOne) {
    storeRow(1, QStringLiteral("Ann"), QStringLiteral("500"), QStringLiteral("4"));
    // A shield of 1 is not below one, so nothing enters and the board holds just what the store
    // does.
    frmGameScore during(1, 900, 5, QStringLiteral("Guest"));
    EXPECT_EQ(during.enteredIndex(), -1);
    EXPECT_EQ(during.board()[0], (ScoreEntry{"Ann", 500, 4}));
    frmGameScore atZero(0, 900, 5, QStringLiteral("Guest"));
    EXPECT_EQ(atZero.enteredIndex(), 0);
    // The shield qualifies, but a score of 0 never enters.
    frmGameScore zeroScore(-1, 0, 5, QStringLiteral("Guest"));
    EXPECT_EQ(zeroScore.enteredIndex(), -1);
}

TEST_F(ScoreBoardWindow, StoredNumbersAreReadAsNumbersAndNeverRewrittenFromAReading) {
    // These texts parse as storedNumber does: " 500" gives 500 and "3.0" gives 3. "99999" is
    // clamped to 32767 and "ten" gives 0. "1.5" rounds to the even 2 and "-70000" is clamped to
    // -32768.
    storeRow(1, QStringLiteral("Ann"), QStringLiteral(" 500"), QStringLiteral("3.0"));
    storeRow(2, QStringLiteral("Bob"), QStringLiteral("99999"), QStringLiteral("ten"));
    storeRow(3, QStringLiteral("Cy"), QStringLiteral("1.5"), QStringLiteral("-70000"));
    // A shield of 5 means no entry, so the rows come from the reading alone.
    openAndClose(
        5, 10, 1, [](frmGameScore& d) { d.close(); },
        [this](frmGameScore& d) {
            EXPECT_EQ(row(d, 1), (QStringList{"1", "Ann", "500", "3"}));
            EXPECT_EQ(row(d, 2), (QStringList{"2", "Bob", "32767", "0"}));
            EXPECT_EQ(row(d, 3), (QStringList{"3", "Cy", "2", "-32768"}));
        });
    // Opening and closing the board without a new score leaves the store as it was.
    EXPECT_EQ(stored(1), (QStringList{"Ann", " 500", "3.0"}));
    EXPECT_EQ(stored(2), (QStringList{"Bob", "99999", "ten"}));
    // Rank 4 was never written, and a close without an entry writes nothing, not even the empty
    // ranks.
    EXPECT_EQ(stored(4), (QStringList{"<missing>", "<missing>", "<missing>"}));

    // A new score below " 500" (and 32767) ranks under them; now the board is written.
    openAndClose(-1, 499, 2, [](frmGameScore& d) { d.close(); });
    // Once a score enters, every rank is rewritten from its parsed numbers, so the original texts
    // are gone. Cy drops from rank 3 to rank 4, below Guest's 499.
    EXPECT_EQ(stored(1), (QStringList{"Ann", "500", "3"}));
    EXPECT_EQ(stored(2), (QStringList{"Bob", "32767", "0"}));
    EXPECT_EQ(stored(3), (QStringList{"Guest", "499", "2"}));
    EXPECT_EQ(stored(4), (QStringList{"Cy", "2", "-32768"}));
}

} // namespace
