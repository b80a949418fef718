#pragma once
// What the pages and the shared procedures may use of the main window.
// frmMain implements it; page tests can install a recording fake instead.
#include "shell/core/practice_session.h"

#include <QString>

class QWidget;

namespace qs {

class MainFrame {
  public:
    virtual ~MainFrame() = default;
    // The help line lblHelperSay; sentences may hold a line break.
    virtual void setHelperSay(const QString& text) = 0;
    virtual QString helperSay() const = 0;
    // Status labels lblTool(0..7): 0 page time, 1 speed, 2 accuracy, 3 total time. The
    // speed and accuracy labels follow session(); write those figures there.
    virtual void setToolCaption(int index, const QString& text) = 0;
    virtual QString toolCaption(int index) const = 0;
    // Mode switch; 7 closes the main window.
    virtual void imgSelPan_Click(int index) = 0;
    // Parent for dialogs opened on behalf of the main window.
    virtual QWidget* window() = 0;

    // The figures of the current measurement: ShowSpeed and ShowAccuracy write them, the
    // status labels lblTool(1) and lblTool(2) show them, SaveDayRecord folds them.
    PracticeSession& session() { return session_; }
    const PracticeSession& session() const { return session_; }

  private:
    PracticeSession session_;
};

// The installed main frame, or nullptr (then the shared procedures do nothing).
MainFrame* frame();
void setFrame(MainFrame* frame);

} // namespace qs
