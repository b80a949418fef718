#pragma once
// frmParaSelect, the small modal chooser of the long-text page: the titles of the long
// texts in the program folder, Ok and Cancel. The page creates one for each showing,
// runs it through services().dialogs->exec() and reads OK and selectedTitle() afterwards.
#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace qs {

class frmParaSelect final : public QDialog {
    Q_OBJECT
  public:
    // Lists the long texts in `folder` (every *.qsl file in any letter case, under its
    // title), in alphabetical order without regard to letter case. It opens with the first
    // title selected, so Enter opens it at once.
    explicit frmParaSelect(const QString& folder, QWidget* parent = nullptr);

    // Selects `title` when it is listed (letter case ignored, as file names are), else the
    // first title; with an empty list nothing is selected.
    void selectTitle(const QString& title);

    // True once Ok or a double-click closed the chooser with a title selected.
    bool OK = false;

    // The selected title, or the empty text when nothing is selected.
    QString selectedTitle() const;

    QListWidget* lstFile() const { return lstFile_; }
    QPushButton* cmdSelect() const { return cmdSelect_; }
    QPushButton* Command1() const { return Command1_; }

  private:
    void cmdSelect_Click();
    void Command1_Click();

    QListWidget* lstFile_;
    QPushButton* cmdSelect_;
    QPushButton* Command1_;
};

} // namespace qs
