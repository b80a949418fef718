#pragma once
// The start picture: the title artwork with the list of users, shown modally at
// start-up until someone signs in or asks for the user dialog.
#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;

namespace qs {

class TitlePicture;

class frmSplash : public QDialog {
    Q_OBJECT
  public:
    enum class Outcome {
        None,     // still open, or ended by neither choice
        SignedIn, // UserName and UserNo set, gotUserInfo has run
        New,      // the user asked for the user dialog; the caller runs it
    };

    // gotUserInfo runs when a listed user signs in, before the window closes.
    explicit frmSplash(std::function<void()> gotUserInfo, QWidget* parent = nullptr);

    Outcome outcome() const { return outcome_; }

    TitlePicture* Image1;  // the title picture; a click on it signs in
    QComboBox* Combo1;     // users in slot order; item data is the slot number
    QPushButton* Command2; // "Ok ! (Enter)", the default button
    QPushButton* Command1; // "New ! (&U)"

  protected:
    // Space, Escape and Enter are taken before any control sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Only signing in or New ends the window.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fillList();
    bool takesKey(QKeyEvent* event);
    // Enter: sign in with the selected entry, or New when nothing is selected.
    void signIn();
    void newUser();

    std::function<void()> gotUserInfo_;
    Outcome outcome_ = Outcome::None;
};

} // namespace qs
