// The practice-file reader on any bytes: the CR / CR LF line rule, CP949 decoding and
// the line limits of the level and game files.
#include "content/practice_files.h"
#include "fuzz/fuzz_support.h"

#include <QStringList>

using namespace qs::content;
using namespace qs::fuzz;

namespace {

// The lines the reader must give for `bytes`: the decoded text cut at every CR, an LF
// right after a CR dropped, no empty line after a final line end.
QStringList expectedLines(const QByteArray& bytes) {
    QStringList lines;
    QByteArray line;
    bool afterCr = false;
    bool open = false;
    for (const char c : bytes) {
        if (afterCr) {
            afterCr = false;
            if (c == '\n')
                continue;
        }
        if (c == '\r') {
            lines << decodeCp949(line);
            line.clear();
            afterCr = true;
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines << decodeCp949(line);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    const QString folder = scratchFolder();
    writeFile(folder + QStringLiteral("/sentence0.QSD"), bytes);
    writeFile(folder + QStringLiteral("/game.qsd"), bytes);

    const LinesResult all = readLines(folder, QStringLiteral("SENTENCE0.qsd"));
    QS_FUZZ_CHECK(all.ok());
    QS_FUZZ_CHECK(all.lines == expectedLines(bytes));
    for (const QString& line : all.lines) {
        QS_FUZZ_CHECK(!line.contains(u'\r'));
        // CP949 never takes fewer bytes than characters; a bad byte is one U+FFFD.
        QS_FUZZ_CHECK(line.size() <= bytes.size());
    }

    const LinesResult level = readLevelFile(folder, 0);
    QS_FUZZ_CHECK(level.ok());
    QS_FUZZ_CHECK(level.lines == all.lines.mid(0, kLevelLineLimit));
    const LinesResult game = readGameWords(folder);
    QS_FUZZ_CHECK(game.ok());
    QS_FUZZ_CHECK(game.lines == all.lines.mid(0, kGameWordLimit));
    const int limit = size > 0 ? data[0] % 8 : 0;
    QS_FUZZ_CHECK(readLines(folder, QStringLiteral("sentence0.qsd"), limit).lines ==
                  all.lines.mid(0, limit));

    // Text that decoded without a bad byte encodes back to the same bytes.
    const QString text = decodeCp949(bytes);
    if (!text.contains(QChar(u'\uFFFD'))) {
        const Encoded back = encodeCp949(text);
        QS_FUZZ_CHECK(back.ok);
        QS_FUZZ_CHECK(back.bytes == bytes);
    }
    return 0;
}
