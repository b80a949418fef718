// Temporary stand-in until the about box lands.
#include "shell/ui/frm_about.h"

namespace qs {
void ShowAbout(QWidget*) {}
} // namespace qs
