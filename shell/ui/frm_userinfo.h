#pragma once
// The user dialog: eight slot buttons to choose, add or delete a user. It can only be
// left by choosing a user: it has no close box, and Escape and close requests are
// refused. Created for each use and run through services().dialogs->exec.
#include <QDialog>
#include <QString>
#include <array>

class QFrame;
class QPushButton;

namespace qs {

class frmUserInfo : public QDialog {
    Q_OBJECT
  public:
    explicit frmUserInfo(QWidget* parent = nullptr);

    // The chosen user; set when the dialog ends by a choice (result Accepted).
    QString gUserName;
    qint16 gUserNum = 0;

    // Slot button n (1..8). Its tag, the name it stands for, is tag(n).
    QPushButton* cmdUser(int n) const { return cmdUser_.at(n - 1); }
    QString tag(int n) const { return tags_.at(n - 1); }
    // What a slot click does: 0 choose, 1 add, 2 delete.
    int mode() const { return mMode; }

    QFrame* Frame1;
    QPushButton* cmdAddUser; // "Add! (&A)"
    QPushButton* cmdDelUser; // "Delete! (&D)"

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void setSlot(int n, const QString& name);
    void cmdUser_Click(int n);
    void addUser(int n);
    void deleteUser(int n);
    void disarm();

    std::array<QPushButton*, 8> cmdUser_{};
    std::array<QString, 8> tags_;
    int mMode = 0;
    bool chosen_ = false;
};

} // namespace qs
