#pragma once
// frmAddSel: the Add Item mode's page, where the user chooses what kind of practice
// material to add.
#include "shell/ui/page.h"

namespace qs {

class frmAddSel : public Page {
    Q_OBJECT
  public:
    explicit frmAddSel(QWidget* parent = nullptr);

    // The editor's help sentence in the help line.
    void FormActivate() override;
};

} // namespace qs
