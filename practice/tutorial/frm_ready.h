#pragma once
// frmReady, the tutorial page (mode 0): a small book of four pages on posture, the use of
// all fingers, daily practice and the course of the program. "Next" and "Before" turn
// the pages; the page shown stays where it was left while the program runs. Nothing here
// is measured or stored.
#include "shell/ui/page.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace qs {

class frmReady final : public Page {
    Q_OBJECT
  public:
    explicit frmReady(QWidget* parent = nullptr);

    // Writes the help sentence; the tutorial page shown is left as it is.
    void FormActivate() override;

    // Index 0..3 of the tutorial page shown.
    qint16 mPage() const { return mPage_; }

    static const QString kHelp;
    // The titles and bodies of the four pages; a body's paragraphs are separated by an
    // empty line.
    static QStringList titles();
    static QStringList bodies();

    // Controls, for the shell and tests.
    QLabel* imgTutor() const { return imgTutor_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblBody() const { return lblBody_; }
    QPushButton* cmdMove(int index) const { return index == 0 ? cmdNext_ : cmdBefore_; }

  private:
    void cmdMove_Click(int index);
    void showPage();

    qint16 mPage_ = 0;
    QStringList mTitles_;
    QStringList mBodies_;
    QLabel* imgTutor_;
    QLabel* lblTitle_;
    QLabel* lblBody_;
    QPushButton* cmdNext_;   // cmdMove(0)
    QPushButton* cmdBefore_; // cmdMove(1)
};

} // namespace qs
