/*
 * Reads, ranks and writes the score board kept in the settings store. readScoreBoard takes its
 * keys through a reader callback, so it can run on any key source; loadScoreBoard hands it one
 * backed by services().settings. enterScore puts a finished game into the board in place, and
 * saveScoreBoard writes every rank back inside one store transaction.
 */
#include "game/rules/score_board.h"

#include "shell/core/convert.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"

#include <algorithm>

namespace qs {

QString scoreSection(int rank) {
    return QStringLiteral("Score") + QString::number(rank);
}

qint16 storedNumber(const QString& text) {
    return CIntSaturated(Val(text));
}

// Reading stops at the first rank with an empty Name, so rows after a gap are never read: Score1
// and Score3 set with Score2 empty gives a one-row board.
ScoreBoard readScoreBoard(const ScoreReader& read) {
    ScoreBoard board;
    for (int rank = 1; rank <= kScoreRanks; ++rank) {
        const QString section = scoreSection(rank);
        const QString name = read(section, kScoreNameKey, QString());
        if (name.isEmpty())
            break;
        ScoreEntry& row = board[size_t(rank - 1)];
        row.Name = name;
        row.Score = storedNumber(read(section, kScoreScoreKey, QString()));
        row.Level = storedNumber(read(section, kScoreLevelKey, QString()));
    }
    return board;
}

int enterScore(ScoreBoard& board, const QString& name, qint16 score, qint16 level) {
    for (int i = 0; i < kScoreRanks; ++i) {
        // The strict < puts a new score below every row with an equal score, so older equal scores
        // keep the higher rank.
        if (board[size_t(i)].Score < score) {
            // move_backward shifts rows i..8 into i+1..9, copying from the end so no row is
            // overwritten before it moves; the old last row is the one dropped.
            std::move_backward(board.begin() + i, board.end() - 1, board.end());
            board[size_t(i)] = {name, score, level};
            return i;
        }
    }
    return -1;
}

bool saveScoreBoard(const ScoreBoard& board) {
    SettingsStore* store = services().settings;
    if (!store)
        return false;
    return store->transaction([&] {
        for (int rank = 1; rank <= kScoreRanks; ++rank) {
            const ScoreEntry& row = board[size_t(rank - 1)];
            const QString section = scoreSection(rank);
            // The first write the store refuses makes the lambda return false, and the
            // transaction's result becomes the return value.
            if (!store->write(section, kScoreNameKey, row.Name) ||
                !store->write(section, kScoreScoreKey, Str(row.Score)) ||
                !store->write(section, kScoreLevelKey, Str(row.Level)))
                return false;
        }
        return true;
    });
}

ScoreBoard loadScoreBoard() {
    SettingsStore* store = services().settings;
    if (!store)
        return ScoreBoard{};
    return readScoreBoard([store](const QString& section, const QString& key, const QString& def) {
        return store->read(section, key, def);
    });
}

} // namespace qs
