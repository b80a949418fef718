#pragma once
// frmSentence, the page of the mode "Sentence": short sentences drawn at random from the
// practice file of one of eight levels, typed into txtInput, every character marked "o"
// or "x" in the row above the model. After RecurCount x 5 sentences the level ends and
// the next one starts; after the last level the user may go on with golden sayings or
// move to the long-text page.
#include "practice/typing/typing_meter.h"
#include "shell/ui/page.h"

#include <QStringList>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;

namespace qs {

// Reads the entries of the level file at path, at most maxLines, each exactly as read.
// Empty when the file is missing or cannot be read.
using LevelReader = std::function<std::optional<QStringList>(const QString& path, int maxLines)>;

class HangulLineEdit;
struct VKey;

class FrmSentence final : public Page {
    Q_OBJECT
  public:
    // Loading the page fills lstLevel and selects level 0, which reads its file at once:
    // AppPath and the services must be set before. reader reads a level file (the CP949
    // reader when not given).
    explicit FrmSentence(QWidget* parent = nullptr, LevelReader reader = {});
    ~FrmSentence() override;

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

    // What the page holds, for the shell's tests and its own.
    qint64 rightCount() const { return meter_.tally().right(); }
    qint64 wrongCount() const { return meter_.tally().wrong(); }
    const QStringList& sentences() const { return mSentences_; }
    int sentenceNo() const { return mSentenceNo_; }
    QString levelFile() const { return mLevelFile_; }

  private:
    void lstLevel_Click();
    void LoadSentences();
    void NextSentence();
    void SentenceDone();
    void txtInput_KeyDown(VKey& key);
    void txtInput_Change();
    void injectBlank();
    static void letPendingEventsRun();

    QLabel* lblCheck_;
    QLabel* lblExm_;
    HangulLineEdit* txtInput_;
    QListWidget* lstLevel_;

    LevelReader reader_;
    TypingMeter meter_{Tally::Width::Narrow};
    int mPrevLen_ = 0;
    qint16 mLevel_ = -1;
    QString mLevelFile_;
    QStringList mSentences_; // the level's entries as read, at most kMaxLevelEntries
    int mSentenceNo_ = 0;    // sentences started in the current level
};

} // namespace qs
