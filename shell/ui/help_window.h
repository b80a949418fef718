#pragma once
// The program's own help: an English HTML guide compiled into the program
// (:/help/qstroke.html), shown in a modal window with a table of contents.
#include <QDialog>
#include <QSize>

class QPushButton;
class QTextBrowser;

namespace qs {

class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* txtHelp; // the guide, opened at its contents
    QPushButton* cmdClose; // "Close"

    // The size the guide is meant to be read at, when the screen holds it.
    static constexpr QSize kWantedSize{640, 560};

  private:
    // Sizes and places the window so that it is whole on its owner's screen.
    void fitToScreen();
};

// Resource address of the help guide.
inline constexpr const char* kHelpUrl = "qrc:/help/qstroke.html";

// Shows the help window modally (through services().dialogs->exec) and discards it.
void ShowHelp(QWidget* parent);

} // namespace qs
