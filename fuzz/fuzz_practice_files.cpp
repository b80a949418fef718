// The practice-file reader on any bytes: the CR / CR LF line rule, CP949 or UTF-8
// decoding, the line length limit, the file checks and the line limits of the level and
// game files.
#include "content/practice_files.h"
#include "fuzz/fuzz_support.h"

#include <QStringList>

using namespace qs::content;
using namespace qs::fuzz;

namespace {

// A plain reading of UTF-8 validity: no overlong forms, surrogates or code points beyond
// U+10FFFF; a sequence cut off by the end counts as valid.
bool validUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        int len = c < 0x80                 ? 1
                  : c >= 0xC2 && c <= 0xDF ? 2
                  : c >= 0xE0 && c <= 0xEF ? 3
                  : c >= 0xF0 && c <= 0xF4 ? 4
                                           : 0;
        if (len == 0)
            return false;
        unsigned cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            if (i + k >= n)
                return true;
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// The lines the reader must give for `bytes` (which fit in one read): the text cut at
// every CR, an LF right after a CR dropped, no empty line after a final line end; UTF-8
// when the bytes start with its byte order mark (dropped) or hold bytes beyond ASCII that
// are valid UTF-8, else CP949; a line kept up to kMaxLineBytes bytes.
QStringList expectedLines(QByteArray bytes) {
    bool utf8 = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        utf8 = true;
        bytes.remove(0, 3);
    } else {
        bool ascii = true;
        for (const char c : bytes)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        utf8 = !ascii && validUtf8(bytes);
    }
    const auto decode = [&](QByteArray line) {
        const bool cut = line.size() > kMaxLineBytes;
        line.truncate(kMaxLineBytes);
        QString text = utf8 ? QString::fromUtf8(line) : decodeCp949(line);
        if (cut && text.endsWith(QChar::ReplacementCharacter))
            text.chop(1);
        return text;
    };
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
            lines << decode(line);
            line.clear();
            afterCr = true;
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines << decode(line);
    return lines;
}

bool holdsControlBytes(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    const QString folder = scratchFolder();
    writeFile(folder + QStringLiteral("/sentence0.QSD"), bytes);
    writeFile(folder + QStringLiteral("/game.qsd"), bytes);

    const LinesResult all = readLines(folder, QStringLiteral("SENTENCE0.qsd"));
    QS_FUZZ_CHECK(all.ok());
    if (bytes.size() <= 64 * 1024) // the encoding is decided on the first read
        QS_FUZZ_CHECK(all.lines == expectedLines(bytes));
    QS_FUZZ_CHECK((all.check.problem == FileProblem::Empty) == all.lines.isEmpty());
    if (!all.lines.isEmpty())
        QS_FUZZ_CHECK((all.check.problem == FileProblem::NotText) == holdsControlBytes(bytes));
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
