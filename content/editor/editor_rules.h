#pragma once
// What the content editor accepts and refuses, and the messages that say so. Widget-free:
// the dialog frmAddItem turns these verdicts into message boxes.
//
// Two kinds of refusal exist. The editor's own (an empty box, a space in a word, a saying
// that is too long) empty the box as they always have. The others (a line break, a
// character the practice files cannot hold, a title that is not a plain file name, a
// write that failed) keep the text, so the user can correct it, and their message names
// the reason and says that nothing was saved.
#include "content/practice_files.h"
#include "shell/core/version.h"

#include <QString>

namespace qs::editor {

// AddItemKind: what the dialog adds.
enum class Kind { Entries = 0, LongText = 1, GameWords = 2 };

// Message texts and titles, exactly as the program shows them.
inline const QString kNoInput = QStringLiteral("That is no Input! ");
inline const QString kSpaceInWord = QStringLiteral("Don't Insert Space Between the Word");
inline const QString kTooLong = QStringLiteral("Sentence is too long to use this program !");
inline const QString kEditorTitle = programName();
inline const QString kNoTitle = QStringLiteral("Input Title This Paragraph !");
inline const QString kNoText = QStringLiteral("There is no data to save !");
inline const QString kSaveTitle = QStringLiteral("File Save");
inline const QString kSaveSuccessful = QStringLiteral(" Save Successful!");
inline const QString kCancelQuestion =
    QStringLiteral("It may be Deleted input data. Do you want continue ?");
inline const QString kParagraphTitle = QStringLiteral("Add Paragraph");
inline const QString kFatalTitle = QStringLiteral("Fatal error!");

// Levels 0..5 take single words; 6 (golden sayings) and 7 (proverbs) take sentences.
bool isWordLevel(int level);

// The file an entry goes to, in the editor's small-letter spelling: the level's file for
// Entries (empty for a level outside 0..7), "game.qsd" for GameWords, empty for LongText.
QString entryFileName(Kind kind, int level);

enum class EntryVerdict {
    Write,       // append it
    Empty,       // "That is no Input! "; nothing else happens
    SpaceInWord, // a word (levels 0..5, game words) holding a space: refused, box emptied
    TooLong,     // a saying or proverb over 61 characters: refused, box emptied
    LineBreak,   // a line break inside the entry: refused, text kept
};

struct EntryCheck {
    EntryVerdict verdict = EntryVerdict::Write;
    int length = 0; // the entry's length in characters (shown for TooLong)
};

// Judges the text of Text1 before it is appended. Words have no length limit; sayings and
// proverbs may hold spaces. Lengths count UTF-16 units, so a Hangul syllable counts one.
EntryCheck checkEntry(Kind kind, int level, const QString& text);

// Whether a verdict empties the entry box afterwards (the editor's own outcomes do; the
// refusals that name a reason keep the text for correction).
bool emptiesBox(EntryVerdict verdict);

// The message for an entry refused because of a line break.
QString lineBreakMessage();

// The message for a write the practice-file library refused or could not do; names the
// reason (the character, the title, the system's error) and says that nothing was saved.
// `title` is the long text's title (used for BadTitle). Empty for an Ok result.
QString writeFailureMessage(const content::WriteResult& result, const QString& title = QString());

// Said after a game word was added as line `wordCount` of the word file: the game reads
// only the first kGameWordLimit words, so a word beyond them never comes up. Empty when
// the word is among them.
QString gameWordBeyondLimitMessage(const QString& word, const QString& fileName, int wordCount);

// "<file name> Save Successful!"
QString saveSuccessMessage(const QString& fileName);

} // namespace qs::editor
