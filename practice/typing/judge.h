#pragma once
// Judging typed text against the model line, run on every change of the input box.
// Texts are judged character by character, positions from 1; a Hangul syllable is one
// character. All practice text is CP949, so every character is one UTF-16 unit.
#include <QString>
#include <QStringView>

namespace qs {

// Marks drawn for each judged character.
inline constexpr QChar kSentenceRight = u'o';
inline constexpr QChar kSentenceWrong = u'x';
inline constexpr QChar kLineRightSingle = u'_';      // single-byte character typed right
inline constexpr QChar kLineRightDouble = u'\uFF3F'; // double-byte character typed right
// (a character typed wrong on the long-text page is marked with the model's character)

// What one change amounts to. A change judges at most one character on the short-
// sentence page and at most two on the long-text page (a waiting double-byte character
// and the character that follows it). The page counts them in its Tally, plays "sndWKey"
// once per wrong character, and on finished runs SentenceDone / LineDone.
struct JudgeOutcome {
    int right = 0;
    int wrong = 0;
    bool finished = false;
};

// Short-sentence page. typed: the box's text; model: lblExm; marks: lblCheck, updated in
// place; prevLen: mPrevLen, updated. Typing one character beyond the model finishes the
// sentence (that character is neither judged nor marked), and so does a change that does
// not grow past the marks (the same length with another last character). Deleting text
// shortens the marks; an empty box empties them and keeps prevLen.
JudgeOutcome judgeSentenceChange(QStringView typed, QStringView model, QString& marks,
                                 int& prevLen);

// mPrevLen and mPending of the long-text page; the page sets prevLen to 1 and pending to
// false whenever a line starts.
struct LineJudgeState {
    int prevLen = 0;
    bool pending = false; // the last typed character is double-byte and waits for its verdict
};

// Long-text page, one display line. typed: txtInput(i); model: lblView(i); marks:
// lblCheck(i), updated in place. timingReset: QStrokeMain::TimingReset; while it is true
// the change is ignored (the page sets it before it empties a finished line's box).
// A double-byte character is judged only once the text has grown past it, so a syllable
// that changes while it is composed counts once, finished. The line is finished when its
// last model character is typed and judged and is single-byte, or when a single-byte
// character is typed beyond the model; a double-byte character still waiting then is
// never judged.
JudgeOutcome judgeLineChange(QStringView typed, QStringView model, QString& marks,
                             LineJudgeState& state, bool timingReset);

} // namespace qs
