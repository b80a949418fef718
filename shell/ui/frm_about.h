#pragma once
// The about box: title picture, product line and the help button that opens the
// program's own help. Created for each showing; run it with ShowAbout.
#include <QDialog>

class QLabel;
class QPushButton;

namespace qs {

class TitlePicture;

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);

    TitlePicture* Image1;  // the title picture, cut to 4050 twips high
    QLabel* Label3;        // "Typing Tutor software Quill-Stroke 1.01"
    QPushButton* Command2; // the help button; the box stays open while help is shown

  protected:
    // Escape and Enter close the box, whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click anywhere outside the help button closes the box.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool pressed_ = false;
};

// Shows frmAbout modally (through services().dialogs->exec) and discards it.
void ShowAbout(QWidget* parent);

} // namespace qs
