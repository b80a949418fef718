#include "content/practice_files.h"

#include "content/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace qs::content {

const QStringList& levelCaptions() {
    static const QStringList captions = {
        QStringLiteral("Basic short sentence exercise"),
        QStringLiteral("Lefthand  upper row short sentence exercise"),
        QStringLiteral("second finger short sentence exercise"),
        QStringLiteral("Righthand upper row short sentence exercise"),
        QStringLiteral("Lefthand lower row short sentence exercise"),
        QStringLiteral("Righthand lower row short sentence exercise"),
        QStringLiteral("Short sentence exercise with golden saying"),
        QStringLiteral("Short sentence exercise with proverb"),
    };
    return captions;
}

namespace {

constexpr qint64 kChunkSize = 64 * 1024;
// A title's file name (UTF-8 bytes, with ".qsl") may not exceed this: the temporary file
// of a save adds a few characters, and common file systems stop at 255 bytes.
constexpr qsizetype kMaxNameBytes = 200;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }
    // Same contract as iconv(3).
    size_t convert(char** in, size_t* inLeft, char** out, size_t* outLeft) {
        return iconv(cd_, in, inLeft, out, outLeft);
    }

  private:
    iconv_t cd_;
};

bool isAscii(const char* p, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    return true;
}

// Decodes one run of CP949 bytes. Every byte that starts an invalid or incomplete sequence
// becomes U+FFFD and decoding goes on with the byte after it.
QString decodeWith(Converter& conv, const char* data, qsizetype size) {
    if (isAscii(data, size))
        return QString::fromLatin1(data, size);
    if (!conv.valid())
        return QString(size, QChar::ReplacementCharacter);
    // One input byte never yields more than three UTF-8 bytes (U+FFFD or a BMP character
    // from a two-byte pair), so the output never runs short.
    QByteArray out(size * 3 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(data);
    size_t inLeft = static_cast<size_t>(size);
    char* o = out.data();
    size_t oLeft = static_cast<size_t>(out.size());
    conv.reset();
    while (inLeft > 0) {
        if (conv.convert(&in, &inLeft, &o, &oLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG || oLeft < 3)
            break; // cannot happen with the size above; stop rather than loop
        // EILSEQ or EINVAL: replace the offending byte and resume after it.
        *o++ = '\xEF';
        *o++ = '\xBF';
        *o++ = '\xBD';
        oLeft -= 3;
        ++in;
        --inLeft;
        conv.reset();
    }
    return QString::fromUtf8(out.constData(), o - out.constData());
}

// The first code point of the UTF-8 bytes at p (at most n bytes).
char32_t firstCodePoint(const char* p, size_t n) {
    const QString s = QString::fromUtf8(p, static_cast<qsizetype>(std::min<size_t>(n, 4)));
    const QList<uint> cps = s.toUcs4();
    return cps.isEmpty() ? 0 : static_cast<char32_t>(cps.first());
}

// The first unpaired surrogate in text, or 0.
char32_t unpairedSurrogate(const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            return c.unicode();
        }
        if (c.isLowSurrogate())
            return c.unicode();
    }
    return 0;
}

// True when the bytes are valid UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF); a sequence cut off by the end of the bytes counts as valid.
bool isValidUtf8(const unsigned char* p, qsizetype n) {
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        for (int k = 1; k < len; ++k) {
            if (i + k >= n)
                return true; // cut off by the end of what was read
            const unsigned char t = p[i + k];
            if (k == 1 ? (t < lo || t > hi) : (t < 0x80 || t > 0xBF))
                return false;
        }
        i += len;
    }
    return true;
}

// A byte no practice text holds: a C0 control other than tab, LF, CR, form feed and the
// old end-of-file mark 0x1A.
bool isControlByte(unsigned char b) {
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A;
}

// Reads lines by the CR LF rule, chunk by chunk, handing each decoded line to `take`,
// which returns false to stop. Returns false on a read error (error text in `error`).
// The encoding is decided on the first bytes beyond ASCII (see the header); a line is
// kept up to kMaxLineBytes and the rest of it skipped. `check` says what was met.
template <typename Take>
bool readLinesFrom(QFile& file, Take take, QString* error, FileCheck* check) {
    enum class Encoding { Undecided, Cp949, Utf8 };
    Converter conv("UTF-8", "CP949");
    Encoding encoding = Encoding::Undecided;
    QByteArray line;
    bool afterCr = false;  // the previous byte ended a line with CR
    bool lineOpen = false; // bytes (possibly none) belong to a line not yet handed over
    bool lineCut = false;  // the open line lost bytes beyond kMaxLineBytes
    bool notText = false;
    bool firstChunk = true;
    int lineNo = 0;
    const auto append = [&](const char* p, qsizetype n) {
        const qsizetype room = kMaxLineBytes - line.size();
        if (n > room) {
            line.append(p, qMax<qsizetype>(room, 0));
            lineCut = true;
        } else {
            line.append(p, n);
        }
    };
    const auto hand = [&] {
        ++lineNo;
        QString text = encoding == Encoding::Utf8 ? QString::fromUtf8(line)
                                                  : decodeWith(conv, line.constData(), line.size());
        if (lineCut) {
            // The cut may split a character; its remains are no character.
            if (text.endsWith(QChar::ReplacementCharacter))
                text.chop(1);
            if (check->firstLongLine == 0)
                check->firstLongLine = lineNo;
        }
        line.clear();
        lineCut = false;
        return take(std::move(text));
    };
    const auto finish = [&] {
        check->utf8 = encoding == Encoding::Utf8;
        if (lineNo == 0)
            check->problem = FileProblem::Empty;
        else if (notText)
            check->problem = FileProblem::NotText;
        else if (check->firstLongLine > 0)
            check->problem = FileProblem::LongLines;
        return true;
    };
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunkSize);
        if (got < 0) {
            *error = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        const char* p = chunk.constData();
        const char* end = p + got;
        if (firstChunk) {
            firstChunk = false;
            if (got >= 3 && memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
                encoding = Encoding::Utf8;
                p += 3;
            }
        }
        for (const char* q = p; q < end && !notText; ++q)
            notText = isControlByte(static_cast<unsigned char>(*q));
        if (encoding == Encoding::Undecided && !isAscii(p, end - p)) {
            encoding = isValidUtf8(reinterpret_cast<const unsigned char*>(p), end - p)
                           ? Encoding::Utf8
                           : Encoding::Cp949;
        }
        while (p < end) {
            if (afterCr) {
                afterCr = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* cr = static_cast<const char*>(memchr(p, '\r', end - p));
            if (!cr) {
                append(p, end - p);
                lineOpen = true;
                break;
            }
            append(p, cr - p);
            p = cr + 1;
            afterCr = true;
            lineOpen = false;
            if (!hand())
                return finish();
        }
    }
    if (lineOpen)
        hand();
    return finish();
}

// Opens the file `name` of `folder` (any letter case) for reading, or reports why not.
template <typename Result>
std::unique_ptr<QFile> openForReading(const QString& folder, const QString& name, Result& result) {
    result.path = findFile(folder, name);
    if (result.path.isEmpty()) {
        result.status = ReadStatus::Missing;
        return nullptr;
    }
    auto file = std::make_unique<QFile>(result.path);
    if (!file->open(QIODevice::ReadOnly)) {
        result.status = ReadStatus::Unreadable;
        result.error = file->errorString();
        return nullptr;
    }
    return file;
}

// A name that stays inside the folder it is joined to.
bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u < 0x20 || u == 0x7F)
            return false;
    }
    return unpairedSurrogate(name) == 0;
}

QString joinPath(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name);
}

// Text with every line break written as CR LF.
QString withCrLf(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == u'\r') {
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1String("\r\n");
        } else if (u == u'\n' || u == 0x2028 || u == 0x2029) {
            out += QLatin1String("\r\n");
        } else {
            out += QChar(u);
        }
    }
    return out;
}

WriteResult failed(WriteResult r, const QString& error) {
    r.status = WriteStatus::Failed;
    r.error = error;
    return r;
}

// Two-byte CP949 characters of the Basic Multilingual Plane, found by decoding every
// lead/trail pair once. CP949 has no other multi-byte form and no single byte above 0x7F.
std::bitset<0x10000> buildDoubleByteTable() {
    std::bitset<0x10000> table;
    Converter conv("UTF-8", "CP949");
    if (!conv.valid())
        return table;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            char out[8];
            char* in = pair;
            size_t inLeft = 2;
            char* o = out;
            size_t oLeft = sizeof out;
            conv.reset();
            if (conv.convert(&in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1) || inLeft)
                continue;
            const char32_t cp = firstCodePoint(out, static_cast<size_t>(o - out));
            if (cp >= 0x80 && cp < 0x10000 && cp != 0xFFFD)
                table.set(cp);
        }
    }
    return table;
}

} // namespace

QString trimBlanks(QStringView line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin] == u' ')
        ++begin;
    while (end > begin && line[end - 1] == u' ')
        --end;
    return line.mid(begin, end - begin).toString();
}

// ---- Names ---------------------------------------------------------------------------

QString levelFileName(int level, Spelling spelling) {
    const QString ext =
        spelling == Spelling::Reader ? QStringLiteral(".QSD") : QStringLiteral(".qsd");
    if (level < 0 || level >= kLevelCount)
        return QString();
    if (level == kLevelCount - 1)
        return QStringLiteral("proverb") + ext;
    if (level == kLevelCount - 2)
        return QStringLiteral("golden") + ext;
    return QStringLiteral("sentence") + QString::number(level) + ext;
}

QString gameFileName(Spelling spelling) {
    return spelling == Spelling::Reader ? QStringLiteral("game.QSD") : QStringLiteral("game.qsd");
}

QString findFile(const QString& folder, const QString& name) {
    if (folder.isEmpty() || !isPlainFileName(name))
        return QString();
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    const QFileInfo* best = nullptr;
    for (const QFileInfo& e : entries) {
        if (e.fileName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!best) {
            best = &e;
            continue;
        }
        const bool eFile = e.isFile();
        const bool bestFile = best->isFile();
        if (eFile != bestFile) {
            if (eFile)
                best = &e;
        } else if (e.fileName() < best->fileName()) {
            best = &e;
        }
    }
    return best ? dir.filePath(best->fileName()) : QString();
}

// ---- Reading -------------------------------------------------------------------------

LinesResult readLines(const QString& folder, const QString& name, int limit) {
    LinesResult result;
    const auto file = openForReading(folder, name, result);
    if (!file)
        return result;
    QStringList lines;
    if (limit != 0) {
        const bool ok = readLinesFrom(
            *file,
            [&](QString&& line) {
                lines.append(std::move(line));
                return limit < 0 || lines.size() < limit;
            },
            &result.error, &result.check);
        if (!ok) {
            result.status = ReadStatus::Unreadable;
            return result;
        }
    }
    result.status = ReadStatus::Ok;
    result.lines = std::move(lines);
    return result;
}

LinesResult readLevelFile(const QString& folder, int level) {
    const QString name = levelFileName(level);
    if (name.isEmpty())
        return LinesResult{};
    return readLines(folder, name, kLevelLineLimit);
}

LinesResult readGameWords(const QString& folder) {
    return readLines(folder, gameFileName(), kGameWordLimit);
}

// ---- Long texts ----------------------------------------------------------------------

QStringList listLongTexts(const QString& folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    // Code-point order first, so that of names differing only by case the one findFile
    // picks is met first and kept.
    std::sort(names.begin(), names.end());
    QHash<QString, bool> seen;
    QStringList titles;
    for (const QString& name : names) {
        if (name.size() <= 4 || !name.endsWith(QLatin1String(".qsl"), Qt::CaseInsensitive))
            continue;
        const QString title = name.left(name.size() - 4);
        const QString key = title.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key, true);
        titles.append(title);
    }
    std::sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return titles;
}

TextResult readLongText(const QString& folder, const QString& title) {
    TextResult result;
    if (!isPlainFileName(title)) {
        result.status = ReadStatus::Missing;
        return result;
    }
    const auto file = openForReading(folder, title + QStringLiteral(".QSL"), result);
    if (!file)
        return result;
    QString text;
    const bool ok = readLinesFrom(
        *file,
        [&](QString&& line) {
            if (line.isEmpty())
                return true;
            text += trimBlanks(line);
            text += QLatin1String("\r\n");
            return true;
        },
        &result.error, &result.check);
    if (!ok) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.text = std::move(text);
    return result;
}

namespace {

QString problemMessage(ReadStatus status, const QString& path, const QString& error,
                       const FileCheck& check) {
    const QString file = u'"' + QFileInfo(path).fileName() + u'"';
    if (status == ReadStatus::Missing)
        return {};
    if (status == ReadStatus::Unreadable)
        return QStringLiteral("The practice file %1 could not be read: %2.")
            .arg(file, error.isEmpty() ? QStringLiteral("it could not be opened") : error);
    switch (check.problem) {
    case FileProblem::None:
        return {};
    case FileProblem::Empty:
        return QStringLiteral("The practice file %1 is empty: it holds no line to practise.")
            .arg(file);
    case FileProblem::NotText:
        return QStringLiteral("The practice file %1 is not a text file: it holds control "
                              "bytes (such as NUL) that no practice text has, so it is not "
                              "used.")
            .arg(file);
    case FileProblem::LongLines:
        return QStringLiteral("The practice file %1 has lines longer than %2 bytes, from line "
                              "%3 on; they are used cut at that length.")
            .arg(file)
            .arg(kMaxLineBytes)
            .arg(check.firstLongLine);
    }
    return {};
}

} // namespace

QString fileProblemMessage(const LinesResult& result) {
    return problemMessage(result.status, result.path, result.error, result.check);
}

QString fileProblemMessage(const TextResult& result) {
    return problemMessage(result.status, result.path, result.error, result.check);
}

// ---- Writing -------------------------------------------------------------------------

bool isValidTitle(const QString& title) {
    return isPlainFileName(title) &&
           (title + QStringLiteral(".qsl")).toUtf8().size() <= kMaxNameBytes;
}

WriteResult appendEntry(const QString& folder, const QString& fileName, const QString& text) {
    WriteResult r;
    if (folder.isEmpty() || !isPlainFileName(fileName)) {
        r.status = WriteStatus::BadTitle;
        return r;
    }
    const QString existing = findFile(folder, fileName);
    r.path = existing.isEmpty() ? joinPath(folder, fileName) : existing;
    r.fileName = QFileInfo(r.path).fileName();

    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
        r.status = WriteStatus::LineBreak;
        return r;
    }
    const Encoded enc = encodeCp949(text);
    if (!enc.ok) {
        r.status = WriteStatus::NotEncodable;
        r.badChar = enc.badChar;
        return r;
    }
    if (enc.bytes.size() > kMaxLineBytes) {
        r.status = WriteStatus::LineTooLong;
        r.lineBytes = enc.bytes.size();
        return r;
    }

    // The file is written anew with the entry after its old bytes, so that a failed
    // write leaves the old file exactly as it was. If the last line lacks its line end,
    // the entry must not run on from it.
    QByteArray content;
    if (!existing.isEmpty()) {
        // Only a regular file is read and replaced: a device or a folder of that name is
        // nothing to append to (and a device may never end).
        if (!QFileInfo(existing).isFile())
            return failed(r, QStringLiteral("not a regular file"));
        QFile old(existing);
        if (!old.open(QIODevice::ReadOnly))
            return failed(r, old.errorString());
        content = old.readAll();
        if (old.error() != QFileDevice::NoError)
            return failed(r, old.errorString());
        if (!content.isEmpty() && !content.endsWith('\r') && !content.endsWith(kCrLf))
            content += kCrLf;
    }
    content += enc.bytes;
    content += kCrLf;
    QString error;
    if (!writeWholeFile(r.path, content, &error))
        return failed(r, error);
    r.status = WriteStatus::Ok;
    return r;
}

WriteResult saveLongText(const QString& folder, const QString& title, const QString& text) {
    WriteResult r;
    if (folder.isEmpty() || !isValidTitle(title)) {
        r.status = WriteStatus::BadTitle;
        return r;
    }
    const QString wanted = title + QStringLiteral(".qsl");
    const QString existing = findFile(folder, wanted);
    r.path = existing.isEmpty() ? joinPath(folder, wanted) : existing;
    r.fileName = QFileInfo(r.path).fileName();

    const Encoded enc = encodeCp949(withCrLf(text) + QStringLiteral("\r\n"));
    if (!enc.ok) {
        r.status = WriteStatus::NotEncodable;
        r.badChar = enc.badChar;
        return r;
    }
    // Every line must read back whole.
    qsizetype longest = 0;
    for (qsizetype from = 0; from < enc.bytes.size();) {
        const qsizetype cr = enc.bytes.indexOf('\r', from);
        longest = qMax(longest, cr - from);
        from = cr + 2; // every line ends with CR LF
    }
    if (longest > kMaxLineBytes) {
        r.status = WriteStatus::LineTooLong;
        r.lineBytes = longest;
        return r;
    }

    QString error;
    if (!writeWholeFile(r.path, enc.bytes, &error))
        return failed(r, error);
    r.status = WriteStatus::Ok;
    return r;
}

// ---- CP949 ---------------------------------------------------------------------------

bool isDoubleByte(char32_t c) {
    if (c < 0x80 || c > 0xFFFF)
        return false;
    static const std::bitset<0x10000> table = buildDoubleByteTable();
    return table.test(c);
}

QString decodeCp949(const QByteArray& bytes) {
    Converter conv("UTF-8", "CP949");
    return decodeWith(conv, bytes.constData(), bytes.size());
}

Encoded encodeCp949(const QString& text) {
    Encoded result;
    if (const char32_t bad = unpairedSurrogate(text)) {
        result.badChar = bad;
        return result;
    }
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(utf8.constData(), utf8.size())) {
        result.ok = true;
        result.bytes = utf8;
        return result;
    }
    Converter conv("CP949", "UTF-8");
    if (!conv.valid()) {
        result.badChar = firstCodePoint(utf8.constData(), static_cast<size_t>(utf8.size()));
        return result;
    }
    // CP949 never takes more bytes than UTF-8 for the same text.
    QByteArray out(utf8.size() + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* o = out.data();
    size_t oLeft = static_cast<size_t>(out.size());
    if (conv.convert(&in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1) || inLeft != 0) {
        result.badChar = firstCodePoint(in, inLeft);
        return result;
    }
    out.resize(o - out.constData());
    result.ok = true;
    result.bytes = std::move(out);
    return result;
}

} // namespace qs::content
