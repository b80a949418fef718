#pragma once
// The about box: title picture, product line and the help button that opens the
// program's own help. Created for each showing; run it with ShowAbout.
class QWidget;

namespace qs {

// Shows frmAbout modally (through services().dialogs->exec) and discards it.
void ShowAbout(QWidget* parent);

} // namespace qs
