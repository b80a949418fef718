#pragma once
// The program's exercise pages, by mode.
#include "shell/ui/page.h"

namespace qs {

// Creates the page of mode 0..6 as a child of the main window's client area.
PageFactory programPages();

} // namespace qs
