#pragma once
// frmAddSel: the Add Item mode's page, where the user chooses what kind of practice
// material to add. Its picture shows three floppy disks; over each lies an invisible
// clickable area that sets AddItemKind and opens the editor dialog frmAddItem.
#include "shell/ui/page.h"

#include <array>

namespace qs {

class ClickLabel;

class frmAddSel : public Page {
    Q_OBJECT
  public:
    explicit frmAddSel(QWidget* parent = nullptr);

    // The editor's help sentence in the help line.
    void FormActivate() override;

    // The clickable area over disk i: 0 sentence entries, 1 long text, 2 game words.
    ClickLabel* imgSelItem(int i) const { return imgSelItem_.at(i); }

  private:
    void imgSelItem_Click(int index);

    std::array<ClickLabel*, 3> imgSelItem_{};
    bool editing_ = false; // a dialog is open; further clicks wait for it
};

} // namespace qs
