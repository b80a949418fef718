#pragma once
// Breaking a prepared long text into the display lines of the long-text page.
//
// The prepared text is the file's non-empty lines, each stripped of its outer blanks and
// followed by CR LF (content::readLongText). A display line holds at most 61 columns, or
// 62 when it ends in a double-byte character (CP949 two-byte characters take two columns,
// everything else one). A line break of the text ends a display line and shows as one
// blank at its end, so the user types a blank where the text breaks. A line that would
// split a word is broken after its last blank, unless that blank stands in the line's
// first two positions; a word too long for a line is cut at the width.
//
// Positions are 0-based indexes into the prepared text. Every call looks only at the
// characters of the lines it builds (at most 62 per line), never at the rest of the text,
// so a block costs the same at the start of a short text and deep inside a huge one.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qs {

inline constexpr int kBlockLines = 5;   // display lines shown at a time
inline constexpr int kLineColumns = 61; // width of a display line in columns

struct DisplayLine {
    QString text;       // empty only when pos was at or past the end of the text
    qsizetype next = 0; // where the next display line starts
};

// The display line that starts at `pos`.
DisplayLine breakDisplayLine(QStringView text, qsizetype pos);

struct DisplayBlock {
    // The block's lines, 1 to 5 of them; none when the text was used up at `pos`.
    QStringList lines;
    // Where the next block starts (== pos when the block is empty).
    qsizetype next = 0;
    // Index of the last line when the text ended inside this block (0..4; 4 when the
    // text ends exactly with the fifth line), or 5 when five lines were filled and text
    // remains. -1 for an empty block.
    int lastLine = -1;
    bool empty() const { return lines.isEmpty(); }
};

// Up to five display lines from `pos`.
DisplayBlock fillDisplayBlock(QStringView text, qsizetype pos);

// Columns that `line` takes in the fixed-pitch rows (one per single-byte character, two
// per double-byte character).
int displayColumns(QStringView line);
// Columns of one character.
int charColumns(QChar c);

} // namespace qs
