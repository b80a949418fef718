#pragma once
// frmParagraph, the page of the mode "Paragraph": a long text chosen from the program
// folder, broken into display lines and shown five at a time. The user types each line
// into the box below it; every character is judged and marked over the model line, and
// at the end of the text a result box shows the speed and accuracy of the status bar and
// the page offers to go through the text again (Retry count) or to choose another one.
//
// Everything happens in the boxes' key-down and change handlers and in the page's
// public operations, on the user-interface thread. Finishing the last line runs the end
// of the text (its message boxes included) from within the change handler of that line.
#include "practice/hint/swap_hint.h"
#include "practice/page/typing_page.h"
#include "practice/typing/judge.h"

#include <QString>
#include <array>

class QPushButton;

namespace qs {

class FixedPitchRow;
class HangulLineEdit;
class ParagraphInput;
struct VKey;

class frmParagraph final : public TypingPage {
    Q_OBJECT
  public:
    static constexpr int kLines = 5;

    explicit frmParagraph(QWidget* parent = nullptr);
    ~frmParagraph() override;

    // Writes the help sentence; starts the chosen text again from its beginning, or
    // opens the chooser when no text is chosen.
    void FormActivate() override;
    // Drops the text: the rows are emptied, the boxes disabled, and the next activation
    // opens the chooser.
    void Deactivate() override;
    // Public for symmetry with the other pages; nothing calls it and it does nothing.
    void SetLevel(qint16 vInt);

    // The controls, for the shell's tests and the page's own.
    FixedPitchRow* lblView(int i) const { return lblView_[size_t(i)]; }
    FixedPitchRow* lblCheck(int i) const { return lblCheck_[size_t(i)]; }
    HangulLineEdit* txtInput(int i) const;
    QPushButton* cmdOpen() const { return cmdOpen_; }

    // What the page holds.
    const QString& textFile() const { return mTextFile; } // empty: no text chosen
    const QString& text() const { return mText; }         // the prepared text
    qsizetype textPos() const { return mTextPos; }        // 0-based start of the next block
    int lastLine() const { return mLastLine; }
    qint16 repeatsLeft() const { return mRepeatsLeft; }

    // Opens the chooser, as a click on "Select Sample." does.
    void cmdOpen_Click();

  protected:
    // The box of the line being typed, if any.
    HangulLineEdit* typingBox() const override;

  private:
    // What follows a step that may reach the end of the text: nothing, the chooser, the
    // first block of a text just read, the first block again, the next block.
    enum class Next { Stop, Choose, Loaded, FromStart, Continue };

    void run(Next next);
    bool chooseText();
    bool LoadText();
    bool FillBlock(bool fromStart);
    void LineDone(int i);
    Next TextDone();
    void clearRows();
    void txtInput_KeyDown(int i, VKey& key);
    void txtInput_Change(int i);
    void afterKey();

    std::array<FixedPitchRow*, kLines> lblView_{};
    std::array<FixedPitchRow*, kLines> lblCheck_{};
    std::array<ParagraphInput*, kLines> txtInput_{};
    QPushButton* cmdOpen_ = nullptr;

    LineJudgeState judge_{}; // mPrevLen, mPending
    SwapHint hint_;          // the input mode seems swapped; judges nothing
    QString mTextFile;       // AppPath + "/" + title + ".QSL"
    QString mTitle;
    // The title last taken from the chooser; the next chooser opens with it selected. It
    // outlives the page's leaving and lasts for the run (nothing is stored).
    QString lastChosen_;
    QString mText;
    qsizetype mTextPos = 0;
    int mLastLine = 0;
    qint16 mRepeatsLeft = 0;
    bool keyCounted_ = false; // the key being handled was counted
};

} // namespace qs
