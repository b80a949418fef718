#pragma once
// Rules of the short-sentence page that need no widget: its levels, the draw of the
// next sentence, and how a sentence is shown.
#include "content/practice_files.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qs {

// The level captions in list order. The editor presents the same levels in the same
// order, so both must take them from one list.
QStringList sentenceLevelCaptions();

// File name of a level, chosen by position: the last level reads "proverb.QSD", the one
// before it "golden.QSD", every other index i "sentence" + i + ".QSD". The names are the
// practice files' own (content::levelFileName).
QString sentenceLevelFileName(int index, int levelCount);

// At most this many lines of a level file are read.
inline constexpr int kMaxLevelEntries = content::kLevelLineLimit;

// Sentences in one level: RecurCount x 5, formed in a wide type so that any Retry count
// gives a level (0 or less ends every level at once).
int sentencesPerLevel(int recurCount);

// Index of the entry drawn for the random fraction r (0 <= r < 1, taken in single
// precision): r x (count - 1), rounded half to even. The first and last entries come up
// half as often as the others; count must be at least 1.
int drawSentenceIndex(double r, int count);

// An entry as shown: without its leading and trailing blanks (character 32 only).
using content::trimBlanks;

} // namespace qs
