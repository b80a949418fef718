#pragma once
// The main window frmMain: the mode bar that chooses the exercise page, the options
// panel (Info, Retry count, Sound), the help line and status bar with the one-second
// clock, and the client area that shows one page at a time.
//
// Lifetime: construct it, set saveDayRecord, call start() once; start() signs a user
// in, shows the window and the stored mode's page. Closing the window (the Exit mode
// or the close box) runs the exit sequence once, which stores the options, the user,
// the mode and level. While it exists it is the installed MainFrame (qs::frame()).
#include "shell/core/mainframe.h"
#include "shell/ui/page.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <array>
#include <functional>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace qs {

class ClickLabel;
class SettingsStore;
class PictureBox;
class RecurEdit;

class frmMain : public QMainWindow, public MainFrame {
    Q_OBJECT
  public:
    // pages creates the page of a mode the first time that mode is chosen.
    explicit frmMain(PageFactory pages, QWidget* parent = nullptr);
    ~frmMain() override;

    // The start-up sequence: options from the store, start sound, sign-in, AppPath,
    // clock, random seed, then the window is shown with the stored mode and level.
    void start();

    // Stores the day's record: at exit, for the leaving user at a change of user, and
    // when a page is left with unfolded figures (installed by the program; nothing when
    // unset). The program installs SaveDayRecord, which folds the session once.
    std::function<void()> saveDayRecord;
    // Folder that start-up takes as AppPath; the executable's folder unless set.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }

    // MainFrame
    void setHelperSay(const QString& text) override;
    QString helperSay() const override;
    void setToolCaption(int index, const QString& text) override;
    QString toolCaption(int index) const override;
    // Shows the page of mode 0..6, or closes the window for 7. Re-choosing the shown
    // page restarts it. A page's failure in FormActivate or Deactivate does not stop it.
    void imgSelPan_Click(int index) override;
    QWidget* window() override { return this; }

    // The session ends without the window being closed by the user (the desktop session
    // ends, a SIGTERM, SIGHUP or SIGINT): the same exit as closing the window, without a
    // message box. Before start() has signed a user in there is nothing to store; start()
    // then returns without showing the window. The caller ends the event loops.
    void endSession();
    bool sessionEnded() const { return unloaded_; }

    // Runs the user dialog and takes the chosen user (GotUserInfo included).
    void GetUserInfo();
    // Loads the signed-in user's averages and shows the name in the mode bar.
    void GotUserInfo();

    // One tick of tmrLTime: the total and page times in the status bar.
    void tmrLTime_Timer();

    // The mode whose button is pressed (the page shown), or -1 before the first choice.
    int pressedMode() const { return pressed_; }
    // The page of a mode once created, else nullptr; the page shown, else nullptr.
    Page* page(int mode) const;
    Page* activePage() const { return active_; }
    double signInTime() const { return signInTime_; }

    // The controls, for the shell's callers and tests.
    ClickLabel* imgSelPan(int index) const { return imgSelPan_.at(index); }
    ClickLabel* lblUserName(int index) const { return lblUserName_.at(index); }
    QLabel* lblTool(int index) const { return lblTool_.at(index); }
    QLabel* lblHelperSay() const { return lblHelperSay_; }
    QPushButton* Command1() const { return Command1_; }
    ClickLabel* Label1() const { return Label1_; }
    ClickLabel* Label2() const { return Label2_; }
    QLineEdit* txtRecur() const;
    QCheckBox* chkSound() const { return chkSound_; }
    QTimer* tmrLTime() const { return tmrLTime_; }
    PictureBox* picPans() const { return picPans_; }
    PictureBox* picTools() const { return picTools_; }
    PictureBox* picHelper() const { return picHelper_; }
    QWidget* picStatus() const { return picStatus_; }
    QWidget* clientArea() const { return client_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    // The window manager's frame around the window: none until it has framed the window
    // (and never offscreen). Tests stand in a frame here.
    virtual QMargins windowFrame() const;
    void closeEvent(QCloseEvent* e) override;
    // The program's own keys (Ctrl+1..7, Ctrl+Q, F1), taken from every key press in the
    // application before the widget it is meant for sees it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool takeShortcut(QObject* receiver, const QKeyEvent& key);
    void showHelp(QWidget* over);
    void buildModeBar();
    void buildOptionsPanel();
    void buildHelperBar();
    QSize minimumInner(const QMargins& frame) const;
    void placeOnScreen();
    void placeOnceFramed();
    void loadArt();
    void layoutModeBar();
    void layoutOptionsPanel();
    void layoutHelperBar();
    void placeUserName();
    void CenterPage(Page* page);
    Page* pageFor(int mode);
    void imgSelPan_ClickedByUser(int index);
    void focusShownPage();
    void txtRecur_Change();
    void chkSound_Click();
    void lblUserName_DblClick();
    // The one point where the practice of the page being left goes into the day's
    // record: another mode, another user, exit. The session announces leaving() (for
    // whoever keeps figures of their own), then the record folds the session's figures;
    // a mode change calls the record only when they are unfolded, the other two always.
    void leavePractice(bool always);
    void storeDayRecord();
    void unload();
    // Say, through the dialogs seam, what the store could not do: the state found at
    // opening, and failed writes; each at most once per run.
    void tellStoreOpening();
    void tellStoreTrouble();

    PageFactory factory_;
    QString programFolder_;
    std::array<Page*, 7> pages_{};
    Page* active_ = nullptr;
    int pressed_ = -1;
    // Once per run, on the first page shown with typing boxes: with a system input method
    // running, the help line says that the boxes compose Hangul themselves and how to
    // switch.
    void noteSystemInputMethodOnce(Page* page);
    bool inputMethodNoted_ = false;
    quint64 switchCount_ = 0; // mode switches begun, to spot one made inside another
    int switching_ = 0;       // mode switches running (nested ones included)
    double signInTime_ = 0;
    bool unloaded_ = false;
    bool signedIn_ = false; // start() has come back from the start picture
    bool endingSession_ = false;
    bool openingTold_ = false;
    bool troubleTold_ = false;
    SettingsStore* store_ = nullptr; // the store whose trouble handler is ours
    bool inRecurChange_ = false;
    bool helpShown_ = false;
    QList<int> takenKeys_; // Qt keys of shortcut presses whose releases are taken too
    bool placed_ = false;  // first size and place given (with the frame then known)
    QMargins placedFrame_; // the frame they were given with
    bool artLoaded_ = false;
    qreal artRatio_ = 0; // the device pixel ratio of the loaded art
    QImage modeBarPicture_;
    QImage optionsTile_;

    QWidget* client_ = nullptr;
    PictureBox* picPans_ = nullptr;
    PictureBox* picTools_ = nullptr;
    PictureBox* picHelper_ = nullptr;
    QWidget* picStatus_ = nullptr;
    std::array<ClickLabel*, 8> imgSelPan_{};
    std::array<ClickLabel*, 2> lblUserName_{};
    std::array<QLabel*, 8> lblTool_{};
    QLabel* lblHelperSay_ = nullptr;
    QString helperText_;
    QPushButton* Command1_ = nullptr;
    ClickLabel* Label1_ = nullptr;
    ClickLabel* Label2_ = nullptr;
    RecurEdit* txtRecur_ = nullptr;
    QCheckBox* chkSound_ = nullptr;
    QTimer* tmrLTime_ = nullptr;
};

} // namespace qs
