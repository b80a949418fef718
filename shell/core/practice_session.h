#pragma once
// The figures of the current typing measurement, as the status bar shows them: the speed
// of the last measurement ("150", keystrokes per minute) and the accuracy of the page
// typed on ("97%"). The main window owns one; the text pages write it (through ShowSpeed
// and ShowAccuracy), the status labels show it, and the day's record folds it.
//
// A figure written by a key makes the session unfolded: there is practice that the day's
// record has not taken in yet. Folding takes the figures once; until the next key writes
// a figure, another fold (the results page shown again, the program closing) finds
// nothing to take, so a day's average never moves while nobody types.
#include <QObject>
#include <QString>

namespace qs {

class PracticeSession : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // The figures as shown; empty until a key has given one.
    const QString& speed() const { return speed_; }
    const QString& accuracy() const { return accuracy_; }
    // A key gave a figure: it is shown (again, when it is the same) and waits to be folded.
    void setSpeed(const QString& text);
    void setAccuracy(const QString& text);

    // Figures written since the last fold (or since the session was cleared).
    bool unfolded() const { return unfolded_; }
    // The day's record has taken the figures in: nothing is left to fold until a key
    // writes a figure again. Emits folded().
    void markFolded();

    // Another user signs in: no figures on show, nothing to fold.
    void clear();

    // The practice on show is being handed to the day's record: a text page is left
    // (another mode, another user, exit). Emits leaving(); the main window then folds.
    void leave() { emit leaving(); }

  signals:
    // A figure was written (the status labels follow them).
    void speedChanged();
    void accuracyChanged();
    // The figures were taken into the day's record.
    void folded();
    // A text page is being left (another mode, another user, exit), just before the
    // session is folded: whoever keeps figures of their own hands them over now.
    void leaving();

  private:
    QString speed_;
    QString accuracy_;
    bool unfolded_ = false;
};

} // namespace qs
