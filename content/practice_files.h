#pragma once
// The practice files in the program folder: finding them without regard to letter case,
// reading their lines, listing and reading long texts, and the editor's two writers.
//
// Every file is CP949 text whose lines end with CR LF. Nothing here shows a message: each
// operation returns a result that the calling page turns into its own message box.
// Every function takes the program folder explicitly; pages pass QStrokeMain::AppPath.
//
// A line is the text before the next CR; an LF right after that CR belongs to the line
// end; an LF after anything else stays inside the line. A last line without a line end is
// read; a file ending with CR LF has no empty line after it. Bytes that are not valid
// CP949 decode to U+FFFD and the rest of the line survives; a NUL byte stays in the line
// as U+0000.
//
// A file saved as UTF-8 by another editor is read as UTF-8: one that starts with the
// UTF-8 byte order mark (which is dropped), or whose first bytes beyond ASCII (the first
// 64 KiB that hold any) are valid UTF-8, which CP949 Korean text practically never is.
// No line is kept longer than kMaxLineBytes bytes of the file: a longer one is cut there
// and reported, so a huge one-line file costs no more memory than that line.
#include <QString>
#include <QStringList>

namespace qs::content {

// ---- Names ---------------------------------------------------------------------------

inline constexpr int kLevelCount = 8;        // short-sentence levels 0..7
inline constexpr int kLevelLineLimit = 2424; // lines a level file offers
inline constexpr int kGameWordLimit = 500;   // lines the word game reads
inline constexpr int kSayingMaxLength = 61;  // characters (QChar) of a saying or proverb
// The longest line a practice file may have, in bytes of the file. Far beyond any model
// line (61 columns) or paragraph a page shows; the editor refuses to write a longer one.
inline constexpr qsizetype kMaxLineBytes = 32767;

// The eight level captions, in level order, exactly as the level lists show them
// (index i is level i). Safe to call at any time, also during static initialisation.
const QStringList& levelCaptions();

// The readers spell extensions in capitals ("golden.QSD"), the editor in small letters
// ("golden.qsd"): a file the editor creates carries the small-letter spelling. Lookups
// ignore case, so both spellings name the same file.
enum class Spelling { Reader, Editor };

// 0..5 "sentence<i>.QSD", 6 "golden.QSD", 7 "proverb.QSD" (".qsd" for the editor).
// An index outside 0..7 yields the empty text.
QString levelFileName(int level, Spelling spelling = Spelling::Reader);
// "game.QSD" / "game.qsd".
QString gameFileName(Spelling spelling = Spelling::Reader);
// What the game and the editor say when the game's word file is missing.
inline const QString kMissingGameWords =
    QStringLiteral("Was Not found necessary files words game.");

// Full path of the file in `folder` whose name equals `name` ignoring letter case, or the
// empty text when there is none. When several names differ only by case, the choice does
// not depend on the spelling asked for: regular files before anything else, then the
// smallest name in code-point order ("golden.QSD" before "golden.qsd"). So the readers
// and the editor always settle on the same file.
QString findFile(const QString& folder, const QString& name);

// A line without its leading and trailing blanks. A blank is character 32 only: tabs and
// other spaces are part of the text, on the pages and in the files alike.
QString trimBlanks(QStringView line);

// ---- Reading -------------------------------------------------------------------------

enum class ReadStatus {
    Ok,         // lines / text hold the file's content
    Missing,    // no file of that name (in any letter case)
    Unreadable, // a file exists but could not be opened or read; `error` says why
};

// What a read file is like beyond its lines.
enum class FileProblem {
    None,
    Empty,     // the file holds no bytes: nothing to practise
    NotText,   // it holds control bytes (NUL, ...) no practice text has: a binary file
    LongLines, // some lines were longer than kMaxLineBytes and were cut there
};

struct FileCheck {
    FileProblem problem = FileProblem::None;
    int firstLongLine = 0; // LongLines: the number (from 1) of the first line cut
    bool utf8 = false;     // read as UTF-8 rather than CP949
    // Empty and NotText files give nothing to practise; lines cut still serve.
    bool unusable() const {
        return problem == FileProblem::Empty || problem == FileProblem::NotText;
    }
};

struct LinesResult {
    ReadStatus status = ReadStatus::Missing;
    QStringList lines; // as read, untrimmed, empty lines included; only when Ok
    QString path;      // the file found (empty when Missing)
    QString error;     // system's reason when Unreadable
    FileCheck check;   // when Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// Reads at most `limit` lines of the file `name` (letter case ignored) in `folder`.
// Reading is incremental and stops at the limit: the rest of a huge file is never read.
// limit < 0 means no limit. A file that exists but holds nothing is Ok with no lines;
// what an empty level means is the page's decision.
LinesResult readLines(const QString& folder, const QString& name, int limit = -1);
// The first 2424 lines of level `level`'s file (an index outside 0..7 gives Missing).
LinesResult readLevelFile(const QString& folder, int level);
// The first 500 lines of the word game's file.
LinesResult readGameWords(const QString& folder);

// ---- Long texts ----------------------------------------------------------------------

// Titles of the long texts in `folder`: every file whose name ends in ".qsl" in any letter
// case, without those four characters, sorted ignoring case. Names differing only by case
// are listed once (as the file readLongText would read). A file named just ".qsl" has no
// title and is not listed. No file gives an empty list.
QStringList listLongTexts(const QString& folder);

struct TextResult {
    ReadStatus status = ReadStatus::Missing;
    QString text; // only when Ok
    QString path;
    QString error;
    FileCheck check; // when Ok
    bool ok() const { return status == ReadStatus::Ok; }
};

// The long text `title` (file title + ".QSL", letter case ignored), prepared for practice:
// lines of length zero dropped, every other line stripped of leading and trailing blanks
// (character 32 only) and followed by CR LF. A line of blanks only becomes an empty line.
TextResult readLongText(const QString& folder, const QString& title);

// What to tell the user about a file that exists but does not serve as it is: it cannot
// be read, is empty, is not text, or had lines cut. Names the file and the problem; the
// empty text when there is nothing to say (also for a missing file, whose messages are
// the pages' own).
QString fileProblemMessage(const LinesResult& result);
QString fileProblemMessage(const TextResult& result);

// ---- Writing -------------------------------------------------------------------------

enum class WriteStatus {
    Ok,
    NotEncodable, // a character CP949 cannot represent: see `badChar`; nothing written
    LineBreak,    // an entry holding CR or LF would not read back as one line; nothing written
    LineTooLong,  // a line longer than kMaxLineBytes would be cut on reading; nothing written
    BadTitle,     // the title (or file name) is not a plain file name; nothing written anywhere
    Failed,       // the file could not be created or written; see `error`
};

struct WriteResult {
    WriteStatus status = WriteStatus::Failed;
    QString path;            // the file written, or that would have been written
    QString fileName;        // its name alone, as stored ("My text.qsl")
    char32_t badChar = 0;    // NotEncodable: the first character that cannot be written
    qsizetype lineBytes = 0; // LineTooLong: the length of the longest line, in bytes
    QString error;           // Failed: the system's reason
    bool ok() const { return status == WriteStatus::Ok; }
};

// Appends `text` followed by CR LF as one line to the file `fileName` in `folder`. An
// existing file of that name in any letter case is the one appended to; otherwise the file
// is created under `fileName` as given (pass the editor's small-letter spelling). If the
// file's last line lacks its line end, CR LF is written first so the entry still reads
// back as a line of its own. The file is written anew through writeWholeFile, so the entry
// is on disk when Ok is returned, and a failed write (a full disk included) leaves the file
// byte for byte as it was. The empty text appends an empty line.
WriteResult appendEntry(const QString& folder, const QString& fileName, const QString& text);

// Saves `text` as the long text `title`: the file title + ".qsl" (or the existing file of
// that title in another letter case) is created or replaced without asking, holding the
// text with each of its line breaks (CR LF, CR, LF, U+2028, U+2029) written as CR LF and
// one CR LF after the end. Written through writeWholeFile: Ok means the text is on disk;
// any failure, a full disk included, leaves the old file byte for byte as it was.
// Refused (BadTitle) titles: empty, ".", "..", holding '/', '\\' or a control character
// (NUL, CR, LF, ...), not valid UTF-16, or too long for a file name.
WriteResult saveLongText(const QString& folder, const QString& title, const QString& text);

// True when `title` would be accepted by saveLongText.
bool isValidTitle(const QString& title);

// ---- CP949 ---------------------------------------------------------------------------

// True when the character takes two bytes in CP949 (Hangul syllables and jamo, Hanja,
// symbols, ...). ASCII and characters CP949 cannot represent are false. A table lookup,
// fit for every keystroke; the table is built on first use.
bool isDoubleByte(char32_t c);
inline bool isDoubleByte(QChar c) {
    return isDoubleByte(static_cast<char32_t>(c.unicode()));
}

// Bytes -> text; an invalid or incomplete sequence becomes one U+FFFD per bad byte.
QString decodeCp949(const QByteArray& bytes);

struct Encoded {
    bool ok = false;
    QByteArray bytes;     // when ok
    char32_t badChar = 0; // when not ok: the first character CP949 cannot represent
};
// Text -> bytes. Refuses the whole text if one character cannot be represented.
Encoded encodeCp949(const QString& text);

} // namespace qs::content
