#include "practice/lines/display_lines.h"

#include "content/practice_files.h"

namespace qs {

namespace {
constexpr QChar kCR = u'\r';
constexpr QChar kLF = u'\n';
constexpr QChar kBlank = u' ';
// A blank that lets a line break must stand at the 3rd position or later.
constexpr qsizetype kFirstBreakIndex = 2;
} // namespace

int charColumns(QChar c) {
    return content::isDoubleByte(c) ? 2 : 1;
}

int displayColumns(QStringView line) {
    int columns = 0;
    for (const QChar c : line)
        columns += charColumns(c);
    return columns;
}

DisplayLine breakDisplayLine(QStringView text, qsizetype pos) {
    DisplayLine out;
    qsizetype p = qMax<qsizetype>(pos, 0);
    out.text.reserve(kLineColumns + 1);
    int width = 0;
    // Take characters while the line has room: a single-byte character may start at
    // column 61 at the latest, so a double-byte one starting there makes 62.
    while (width < kLineColumns && p < text.size()) {
        QChar c = text[p];
        if (c == kCR) {
            ++p; // the LF of the pair goes with it
            c = kBlank;
            width = kLineColumns;
        } else if (c == kLF) {
            c = kBlank;
            width = kLineColumns;
        } else {
            width += charColumns(c);
        }
        out.text += c;
        ++p;
    }
    if (p > text.size())
        p = text.size(); // a CR at the very end has no LF to pass over

    // Break after the last blank, so that a word is not split; a line that already ends
    // in a blank stays as it is.
    const qsizetype last = out.text.size() - 1;
    if (last >= kFirstBreakIndex && out.text[last] != kBlank) {
        for (qsizetype b = last - 1; b >= kFirstBreakIndex; --b) {
            if (out.text[b] == kBlank) {
                p -= last - b; // the rest of the word starts the next line
                out.text.truncate(b + 1);
                break;
            }
        }
    }
    out.next = p;
    return out;
}

DisplayBlock fillDisplayBlock(QStringView text, qsizetype pos) {
    DisplayBlock block;
    qsizetype p = qMax<qsizetype>(pos, 0);
    block.next = p;
    for (int i = 0; i < kBlockLines; ++i) {
        DisplayLine line = breakDisplayLine(text, p);
        if (line.text.isEmpty())
            break; // only possible for the first line: later ones stop below
        block.lines << std::move(line.text);
        p = line.next;
        block.next = p;
        if (p >= text.size()) {
            block.lastLine = i;
            return block;
        }
    }
    if (!block.lines.isEmpty())
        block.lastLine = kBlockLines;
    return block;
}

} // namespace qs
