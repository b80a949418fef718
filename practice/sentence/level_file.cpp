/*
 * Reads a level file into a list of lines: it finds the file by name regardless of letter case,
 * reads all its bytes, decodes them from CP949 with iconv, and splits the text at CR into at most
 * maxLines entries. If the file cannot be found, opened or read, the result is nullopt.
 */
#include "practice/sentence/level_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <iconv.h>

namespace qs {

namespace {

// The existing file whose name equals path's file name without regard to case; the exact
// spelling wins when it exists.
QString findIgnoringCase(const QString& path) {
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    const QDir dir = info.absoluteDir();
    // Hidden files are listed too. If several names differ only in case, the first one in
    // entryList order wins.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

} // namespace

QString decodeCp949(const QByteArray& bytes) {
    iconv_t cd = iconv_open("UTF-16LE", "CP949");
    // If iconv has no CP949 converter, the bytes are shown as Latin-1 rather than failing.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString out;
    out.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char16_t buffer[1024];
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(reinterpret_cast<const QChar*>(buffer),
                   (sizeof buffer - outLeft) / sizeof(char16_t));
        // E2BIG only means the buffer is full, so the loop goes round again with an empty buffer.
        // Any other failure skips one byte, so a lone trailing 0xB0 becomes a single U+FFFD.
        if (rc == size_t(-1) && errno != E2BIG) {
            // An invalid or truncated sequence: show one replacement and go on after it.
            out.append(QChar(QChar::ReplacementCharacter));
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return out;
}

QStringList splitCrLines(const QString& text, int maxLines) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    // A maxLines of zero or less gives an empty list. Example: "a\r\nb\rc\n" gives "a", "b",
    // "c\n", and "a\r\n" gives only "a".
    while (start < size && lines.size() < maxLines) {
        qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) {
            lines << text.mid(start);
            break;
        }
        lines << text.mid(start, cr - start);
        start = cr + 1;
        if (start < size && text[start] == u'\n')
            ++start;
    }
    return lines;
}

std::optional<QStringList> readLevelFile(const QString& path, int maxLines) {
    const QString found = findIgnoringCase(path);
    if (found.isEmpty())
        return std::nullopt;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read that fails partway counts as unreadable, not as a short file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitCrLines(decodeCp949(bytes), maxLines);
}

} // namespace qs
