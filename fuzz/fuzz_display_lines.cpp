// The long-text loader and the display-line breaker. The first byte chooses the path:
// even, the bytes are a long-text file read by readLongText and the prepared text is
// walked block by block with every promise of the breaker checked; odd, the rest is
// raw UTF-16 (surrogates, lone CR and LF included) given straight to the breaker, which
// must stay in bounds and always make progress.
#include "content/practice_files.h"
#include "fuzz/fuzz_support.h"
#include "practice/lines/display_lines.h"

using namespace qs;
using namespace qs::fuzz;

namespace {

// Walks the text from pos 0 by blocks; returns the display lines in order.
QStringList walk(QStringView text) {
    QStringList lines;
    qsizetype pos = 0;
    for (;;) {
        const DisplayBlock block = fillDisplayBlock(text, pos);
        QS_FUZZ_CHECK(block.lines.size() <= kBlockLines);
        if (block.empty()) {
            QS_FUZZ_CHECK(pos >= text.size());
            QS_FUZZ_CHECK(block.next == pos && block.lastLine == -1);
            return lines;
        }
        QS_FUZZ_CHECK(block.next > pos && block.next <= text.size());
        if (block.next >= text.size())
            QS_FUZZ_CHECK(block.lastLine == block.lines.size() - 1);
        else
            QS_FUZZ_CHECK(block.lastLine == kBlockLines && block.lines.size() == kBlockLines);
        // The block is the same as its lines taken one by one.
        qsizetype p = pos;
        for (const QString& line : block.lines) {
            const DisplayLine one = breakDisplayLine(text, p);
            QS_FUZZ_CHECK(one.text == line);
            QS_FUZZ_CHECK(one.next > p && one.next <= text.size());
            p = one.next;
            lines << line;
        }
        QS_FUZZ_CHECK(p == block.next);
        pos = block.next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool raw = data[0] & 1;
    ++data;
    --size;

    if (raw) {
        const QString text(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
        const QStringList lines = walk(text);
        for (const QString& line : lines)
            QS_FUZZ_CHECK(!line.isEmpty() && line.size() <= kLineColumns + 1);
        return 0;
    }

    const QString folder = scratchFolder();
    writeFile(folder + QStringLiteral("/text.QSL"), bytesOf(data, size));
    const content::TextResult loaded = content::readLongText(folder, QStringLiteral("text"));
    QS_FUZZ_CHECK(loaded.ok());
    const QString& text = loaded.text;
    QS_FUZZ_CHECK(text.isEmpty() || text.endsWith(QLatin1String("\r\n")));

    // Prepared text: each display line is its stretch of the text with the line break
    // shown as one blank, within the width, and together they give back the text.
    QString joined;
    for (const QString& line : walk(text)) {
        const int columns = displayColumns(line);
        QS_FUZZ_CHECK(columns <= kLineColumns ||
                      (columns == kLineColumns + 1 && charColumns(line.back()) == 2));
        QS_FUZZ_CHECK(line.indexOf(u'\r') < 0 && line.indexOf(u'\n') < 0);
        joined += line;
    }
    QString expected = text;
    expected.replace(QLatin1String("\r\n"), QLatin1String(" "));
    expected.replace(u'\n', u' '); // an LF inside a file's line breaks the display line too
    QS_FUZZ_CHECK(joined == expected);
    return 0;
}
