// The score board's rules: reading the ranks, entering a game, writing the ranks back.
#include "game/rules/score_board.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

// Fills ranks from the front in row order. Ranks past the last row keep what a default ScoreBoard
// holds, which the expectations below treat as empty entries with score 0, so the "before" and
// "after" lists spell out only the occupied ranks.
ScoreBoard boardOf(const std::vector<ScoreEntry>& rows) {
    ScoreBoard b;
    for (size_t i = 0; i < rows.size(); ++i)
        b[i] = rows[i];
    return b;
}

TEST(ScoreBoardRules, StoredNumbers) {
    struct Case {
        const char* text;
        qint16 value;
    };
    // Surrounding blanks are ignored, and a leading number is kept before junk ("12abc" gives 12).
    // Exponents are read ("1e3" gives 1000) and halves round to the even neighbour (12.5 gives 12,
    // 13.5 gives 14). Text with no number gives 0, and anything outside the qint16 range is
    // clamped to -32768 or 32767.
    const Case cases[] = {
        {"230", 230},
        {"0", 0},
        {"-5", -5},
        {"007", 7},
        {"", 0},
        {"-", 0},
        {"abc", 0},
        {" 500", 500},
        {"500 ", 500},
        {"3.0", 3},
        {"12.5", 12},
        {"13.5", 14},
        {"1e3", 1000},
        {"12abc", 12},
        {"32767", 32767},
        {"99999", 32767},
        {"-32768", -32768},
        {"-99999", -32768},
        {"123456789012345678901234567890", 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(ScoreBoardRules, EnteringAGame) {
    struct Case {
        const char* what;
        std::vector<ScoreEntry> before;
        qint16 score;
        int index;
        std::vector<ScoreEntry> after;
    };
    // B and C tie at 300, so the second case shows that a new equal score goes below every stored
    // score it ties with.
    const ScoreEntry a{"A", 500, 3}, b{"B", 300, 2}, c{"C", 300, 2}, d{"D", 100, 1};
    std::vector<ScoreEntry> full;
    // The scores run 1000, 902, 804 and so on, down to 1000 - 98 * 9 = 118 at rank 10, which is
    // then raised to 120 so the lowest rank is easy to beat or tie.
    for (int i = 0; i < 10; ++i)
        full.push_back({QStringLiteral("P%1").arg(i), qint16(1000 - 98 * i), 5}); // ... 118
    full[9].Score = 120;
    std::vector<ScoreEntry> full121 = full;
    full121[9] = {"New", 121, 4};
    // A score enters at the first rank whose stored score is strictly lower, pushing the ranks
    // below down and dropping the tenth. The index is returned, or -1 when no rank is lower. So
    // 120 ties the lowest rank of the full board and is refused, 121 replaces it at index 9, and 0
    // enters only above a negative score.
    const Case cases[] = {
        {"first game ever", {}, 230, 0, {{"New", 230, 4}}},
        {"below equal scores", {a, b, c, d}, 300, 3, {a, b, c, {"New", 300, 4}, d}},
        {"top", {a, b}, 501, 0, {{"New", 501, 4}, a, b}},
        {"equal to the lowest of a full board", full, 120, -1, full},
        {"just above the lowest of a full board", full, 121, 9, full121},
        {"score 0 never enters", {}, 0, -1, {}},
        {"score 0 on a board of zeros", {{"Z", 0, 1}}, 0, -1, {{"Z", 0, 1}}},
        {"score 0 above a stored negative score",
         {{"M", -5, 1}},
         0,
         0,
         {{"New", 0, 4}, {"M", -5, 1}}},
        {"score 0 below 0 and above a negative score",
         {a, {"Z", 0, 1}, {"M", -5, 1}},
         0,
         2,
         {a, {"Z", 0, 1}, {"New", 0, 4}, {"M", -5, 1}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        ScoreBoard board = boardOf(t.before);
        // Every expected new row carries the name "New" and level 4 given here.
        EXPECT_EQ(enterScore(board, QStringLiteral("New"), t.score, 4), t.index);
        EXPECT_EQ(board, boardOf(t.after));
    }
}

TEST(ScoreBoardRules, ReadingStopsAtTheFirstEmptyName) {
    const std::map<QString, QString> stored = {
        {"Score1/Name", "Ann"}, {"Score1/Score", "500"},  {"Score1/Level", "4"},
        {"Score2/Name", "Bob"}, {"Score2/Score", "x"},    {"Score2/Level", "99999"},
        {"Score3/Name", ""},    {"Score4/Name", "Ghost"}, {"Score4/Score", "900"},
    };
    const ScoreBoard board =
        readScoreBoard([&](const QString& section, const QString& key, const QString& def) {
            auto it = stored.find(section + "/" + key);
            return it == stored.end() ? def : it->second;
        });
    // Reading stops at Score3's empty name, so Score4's "Ghost" never loads. Bob's "x" reads as 0
    // and his level "99999" is clamped to 32767.
    EXPECT_EQ(board, boardOf({{"Ann", 500, 4}, {"Bob", 0, 32767}}));
}

class ScoreBoardStore : public ServicesFixture {};

TEST_F(ScoreBoardStore, SavesAllTenRanksAndReadsThemBack) {
    ScoreBoard board;
    ASSERT_EQ(enterScore(board, QStringLiteral("Guest"), 230, 2), 0);
    ASSERT_TRUE(saveScoreBoard(board));
    EXPECT_EQ(store->read("Score1", "Name", "-"), QStringLiteral("Guest"));
    EXPECT_EQ(store->read("Score1", "Score", "-"), QStringLiteral("230"));
    EXPECT_EQ(store->read("Score1", "Level", "-"), QStringLiteral("2"));
    // Every rank up to 10 is written even when unused: an empty name and "0" for score and level.
    // The default "-" would show through for any key left unwritten.
    for (int rank = 2; rank <= 10; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(store->read(scoreSection(rank), "Name", "-"), QString());
        EXPECT_EQ(store->read(scoreSection(rank), "Score", "-"), QStringLiteral("0"));
        EXPECT_EQ(store->read(scoreSection(rank), "Level", "-"), QStringLiteral("0"));
    }
    EXPECT_EQ(loadScoreBoard(), board);
}

TEST_F(ScoreBoardStore, ASaveInsideAFailedTransactionLeavesTheOldBoard) {
    ScoreBoard old;
    enterScore(old, QStringLiteral("Old"), 100, 1);
    ASSERT_TRUE(saveScoreBoard(old));
    ScoreBoard next = old;
    enterScore(next, QStringLiteral("New"), 200, 2);
    // The board's writes join an outer transaction that then fails: none of them lands.
    store->transaction([&] {
        saveScoreBoard(next);
        return false;
    });
    // Only the first save, made outside the transaction, is seen: Old alone at rank 1.
    EXPECT_EQ(loadScoreBoard(), old);
}

} // namespace
