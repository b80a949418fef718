/*
 * Judges an entry before it is appended and builds the texts the editor shows when something is
 * refused or saved, with no widgets involved. checkEntry picks one verdict, and emptiesBox says
 * whether that verdict clears the box. writeFailureMessage turns a failed write result into a
 * sentence that ends with the same note that nothing was saved.
 */
#include "content/editor/editor_rules.h"

namespace qs::editor {

namespace {

constexpr QChar kSpace = QLatin1Char(' ');

// Scans the UTF-16 units for CR, LF and the three Unicode line breaks. All of them lie in the
// basic plane, so a surrogate half never matches.
bool holdsLineBreak(const QString& text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\r':
        case u'\n':
        case 0x0085: // next line
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
            return true;
        default:
            break;
        }
    }
    return false;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Gives the character in quotes followed by its code, so 0x41 becomes "A" (U+0041). A character
// that would not print gives the code alone, so 0x09 becomes U+0009. The width of 4 only pads:
// 0x1F600 gives five digits.
QString describe(char32_t c) {
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    // A control character or a lone surrogate would show as nothing or as garbage.
    const bool printable = c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) &&
                           !(c >= 0xD800 && c < 0xE000) && c <= 0x10FFFF;
    if (!printable)
        return code;
    return quoted(QString::fromUcs4(&c, 1)) + QStringLiteral(" (") + code + QLatin1Char(')');
}

} // namespace

// Every level below the last two takes single words. A negative level, such as the -1 passed for
// game words, is not a word level.
bool isWordLevel(int level) {
    return level >= 0 && level < content::kLevelCount - 2;
}

QString entryFileName(Kind kind, int level) {
    switch (kind) {
    case Kind::Entries:
        return content::levelFileName(level, content::Spelling::Editor);
    case Kind::GameWords:
        return content::gameFileName(content::Spelling::Editor);
    case Kind::LongText:
        break;
    }
    return {};
}

// The checks run in a fixed order and the first that applies wins. A saying over the length limit
// that also holds a line break is TooLong, and a word holding both a space and a line break is
// SpaceInWord, so both of these empty the box. Game words get no length check.
EntryCheck checkEntry(Kind kind, int level, const QString& text) {
    EntryCheck check;
    check.length = int(text.size());
    if (text.isEmpty())
        check.verdict = EntryVerdict::Empty;
    else if ((kind == Kind::GameWords || isWordLevel(level)) && text.contains(kSpace))
        check.verdict = EntryVerdict::SpaceInWord;
    else if (kind == Kind::Entries && !isWordLevel(level) &&
             text.size() > content::kSayingMaxLength)
        check.verdict = EntryVerdict::TooLong;
    else if (holdsLineBreak(text))
        check.verdict = EntryVerdict::LineBreak;
    return check;
}

// True for every verdict except LineBreak, including Write and Empty.
bool emptiesBox(EntryVerdict verdict) {
    return verdict != EntryVerdict::LineBreak;
}

QString lineBreakMessage() {
    return QStringLiteral("The entry holds a line break, but one entry must be one line of its "
                          "file.\r\nNothing was saved.");
}

QString writeFailureMessage(const content::WriteResult& result, const QString& title) {
    const QString nothing = QStringLiteral("\r\nNothing was saved.");
    switch (result.status) {
    case content::WriteStatus::Ok:
        return {};
    case content::WriteStatus::NotEncodable:
        return QStringLiteral("The character ") + describe(result.badChar) +
               QStringLiteral(" cannot be stored in a practice file (Korean code page "
                              "CP949).") +
               nothing;
    case content::WriteStatus::LineBreak:
        return lineBreakMessage();
    case content::WriteStatus::LineTooLong:
        return QStringLiteral("A line of %1 bytes cannot be kept whole: a line of a practice "
                              "file holds at most %2 bytes (as many English letters, half as "
                              "many Hangul syllables).")
                   .arg(result.lineBytes)
                   .arg(content::kMaxLineBytes) +
               nothing;
    case content::WriteStatus::BadTitle:
        return QStringLiteral("The title ") + quoted(title) +
               QStringLiteral(" cannot be a file name: a title may not be empty, \".\" or "
                              "\"..\", may not hold / or \\ or control characters, and must be "
                              "short enough for a file name.") +
               nothing;
    case content::WriteStatus::Failed: {
        const QString name = result.fileName.isEmpty() ? result.path : result.fileName;
        QString message = QStringLiteral("The file ") + quoted(name) +
                          QStringLiteral(" could not be written in the program folder");
        if (!result.error.isEmpty())
            message += QStringLiteral(": ") + result.error;
        return message + QLatin1Char('.') + nothing;
    }
    }
    // Reached only for a status value outside the cases above.
    return {};
}

QString gameWordBeyondLimitMessage(const QString& word, const QString& fileName, int wordCount) {
    // A count of exactly kGameWordLimit is still read by the game, so only a later line gets the
    // note. A count of 0 never does.
    if (wordCount <= content::kGameWordLimit)
        return {};
    return QStringLiteral("\"%1\" was added to %2 as word %3, but the game uses only the first "
                          "%4 words of the file, so it will not come up in the game.")
        .arg(word, quoted(fileName))
        .arg(wordCount)
        .arg(content::kGameWordLimit);
}

QString saveSuccessMessage(const QString& fileName) {
    return fileName + kSaveSuccessful;
}

} // namespace qs::editor
