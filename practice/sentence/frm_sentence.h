#pragma once
// frmSentence, the page of the mode "Sentence": short sentences drawn at random from the
// practice file of one of eight levels, typed into txtInput, every character marked "o"
// or "x" in the row above the model. After RecurCount x 5 sentences the level ends and
// the next one starts; after the proverbs the user may go on with golden sayings or move
// to the long-text page. A ninth entry, "my weak keys", draws real lines of all eight
// levels that drill the typist's focus keys, and starts afresh when it ends.
#include "content/practice_files.h"
#include "keyboard/adaptive/weak_keys.h"
#include "practice/hint/swap_hint.h"
#include "practice/page/typing_page.h"

#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;

namespace qs {

// Reads the entries of the level file at path, at most maxLines, each exactly as read,
// with what the reader found wrong with the file.
using LevelReader = std::function<content::LinesResult(const QString& path, int maxLines)>;

class HangulLineEdit;
struct VKey;

class frmSentence final : public TypingPage {
    Q_OBJECT
  public:
    // Loading the page fills lstLevel and selects level 0, which reads its file at once:
    // AppPath and the services must be set before. reader reads a level file (the CP949
    // reader when not given).
    explicit frmSentence(QWidget* parent = nullptr, LevelReader reader = {});
    ~frmSentence() override;

    // Writes the help sentence and restarts the selected level from its file.
    void FormActivate() override;
    // Resets the timing and empties the model and the input box.
    void Deactivate() override;

    // Selecting a row (by the user, the shell or the page itself) loads that level.
    QListWidget* lstLevel() override { return lstLevel_; }
    // Index of the level loaded; -1 forces the next choice to load.
    qint16 mLevel() const override { return mLevel_; }

    // Public for symmetry with the other pages; nothing calls it and it does nothing.
    void SetLevel(qint16 vInt);

    // Where the weak-key level learns about the typist, read each time that level loads.
    // Not set: nothing is known, and the focus is the first keys of the drill's order.
    void setTypistSource(adaptive::TypistSource source) { typistSource_ = std::move(source); }
    // The weak-key level's focus keys, as last loaded.
    const std::vector<int>& focusKeys() const { return focus_; }

    // What the page holds, for the shell's tests and its own.
    const QStringList& sentences() const { return mSentences_; }
    int sentenceNo() const { return mSentenceNo_; }
    QString levelFile() const { return mLevelFile_; }

  protected:
    // txtInput, once a level is loaded.
    HangulLineEdit* typingBox() const override;

  private:
    void lstLevel_Click();
    // These return false when the page was left while they ran: the caller stops too.
    bool LoadSentences();
    bool LoadWeakSentences();
    bool NextSentence();
    void SentenceDone();
    void txtInput_KeyDown(VKey& key);
    void txtInput_Change();
    void focusInput();

    QLabel* lblCheck_;
    QLabel* lblExm_;
    HangulLineEdit* txtInput_;
    QListWidget* lstLevel_;

    LevelReader reader_;
    adaptive::TypistSource typistSource_;
    std::vector<int> focus_;
    int lastLine_ = -1; // the weak-key level's line drawn last, so it does not come twice
    SwapHint hint_; // the input mode seems swapped; judges nothing
    int mPrevLen_ = 0;
    qint16 mLevel_ = -1;
    QString mLevelFile_;
    QStringList mSentences_; // the level's entries as read, at most kMaxLevelEntries
    int mSentenceNo_ = 0;    // sentences started in the current level
};

} // namespace qs
