#pragma once
// Saving the day's record of the signed-in user. Called when the main window closes, when
// a page is left or the user changes, and each time the results page is shown, just
// before the chart is drawn.
//
// Folds the figures of the frame's session (speed and accuracy, as shown in lblTool(1)
// and lblTool(2)) if and only if they are unfolded, and marks them folded once saved: a
// measurement goes into the day's average once, however often the record is saved.
// Reads the page time lblTool(0) through qs::frame(), today through
// services().clock, the running averages QStrokeMain::AvgSpeed/AvgAccuracy, and the
// history of section "user" + UserNo through services().settings. The whole save is one
// store transaction: a program killed at any moment leaves the old history or the new
// one, never a half-shifted one, and two copies of the program saving at once do not
// interleave. The running averages change only when the save has committed.
#include <QString>

namespace qs {

enum class DaySaveOutcome {
    NothingToSave, // nothing unfolded, no speed shown yet, or the clock has not ticked:
                   // nothing changed
    Saved,         // the record, "SDate" and the averages are updated
    NotStored,     // no frame, clock, store or signed-in user, or the store refused:
                   // nothing changed, and the figures stay unfolded
};

DaySaveOutcome saveDayRecord();

} // namespace qs

namespace QStrokeMain {

// The program's own name for qs::saveDayRecord(); the outcome is not needed by callers.
void SaveDayRecord();

} // namespace QStrokeMain
