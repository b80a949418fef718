#pragma once
// The swapped input mode hint of a text page: while the last wrong stretch of the box's
// text is the model typed in the other mode (and the box is still in that mode), the
// main window's help line says so and how to switch, and the box's mode badge is drawn
// emphasised. It goes when the stretch ends (a right character), when the mode is
// switched, or when the page says so; the help line then shows the page's own sentence
// again. It changes no judgement, mark or count, plays no sound and takes no focus.
#include "practice/hint/swapped_input.h"
#include "shell/input/hangul_edit.h"

#include <QPointer>
#include <QString>

namespace qs {

// The help line's text for a swap (empty for SwappedInput::None).
QString swapHintText(SwappedInput swap);

class SwapHint {
  public:
    // pageHelp: the page's own help sentence, shown again when the hint goes.
    explicit SwapHint(QString pageHelp);

    // Looks at box's text against model and shows, keeps or takes back the hint. A hint
    // shown on another box is taken back from it first.
    void update(HangulLineEdit* box, const QString& model);
    // Takes the hint back; restoreHelp false leaves the help line alone (the page is
    // being left and the next page writes its own).
    void hide(bool restoreHelp = true);

    SwappedInput shown() const { return shown_; }

  private:
    QString pageHelp_;
    QPointer<HangulLineEdit> box_;
    SwappedInput shown_ = SwappedInput::None;
};

} // namespace qs
