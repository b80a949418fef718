#pragma once
// The game's score board: the ten best scores of all users, rank 1 first, kept in the
// settings store in sections Score1..Score10, each with "Name", "Score" and "Level".
// An empty or missing Name ends the list. Plain rules here; the dialog frmGameScore shows
// the board and saves it when it closes.
#include <QString>
#include <array>
#include <functional>

namespace qs {

inline constexpr int kScoreRanks = 10;

// "Score" followed by the rank 1..10, no blank.
QString scoreSection(int rank);
inline const QString kScoreNameKey = QStringLiteral("Name");
inline const QString kScoreScoreKey = QStringLiteral("Score");
inline const QString kScoreLevelKey = QStringLiteral("Level");

struct ScoreEntry {
    QString Name;
    qint16 Score = 0;
    qint16 Level = 0;
    bool operator==(const ScoreEntry&) const = default;
};

// Index 0 is rank 1.
using ScoreBoard = std::array<ScoreEntry, kScoreRanks>;

// A stored "Score" or "Level", read with the program's shared number conversion (Val,
// then rounded half to even) and held at the nearest 16-bit end when it lies outside:
// " 500" is 500, "3.0" is 3, "1e3" is 1000; a text without digits is 0.
qint16 storedNumber(const QString& text);

// Reads a key of a section, giving the default when the key is missing.
using ScoreReader =
    std::function<QString(const QString& section, const QString& key, const QString& def)>;

// The rows up to the first empty Name; the rest stay empty.
ScoreBoard readScoreBoard(const ScoreReader& read);

// Enters a finished game: it goes to the first row whose score is below it (so below
// every row with an equal or higher score), the rows under it move down one place and
// the last falls off. Empty rows hold 0, so a score of 0 never enters an empty row; it
// does go above a stored negative score (only an edited store holds one). Returns the
// index entered, or -1 when the score does not rank.
int enterScore(ScoreBoard& board, const QString& name, qint16 score, qint16 level);

// Writes all ten ranks (empty rows as an empty Name with "0" and "0") in one store
// transaction, so the store holds the old board or the new one, never a mix. False when
// there is no store or it refused.
bool saveScoreBoard(const ScoreBoard& board);
// Reads the board from the installed store (an empty board without one).
ScoreBoard loadScoreBoard();

} // namespace qs
