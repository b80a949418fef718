#pragma once
// Base of the seven exercise pages shown in the main window's client area.
// The shell creates a page on its first choice and afterwards only hides and shows
// it; after showing it calls FormActivate, and it calls Deactivate on the page left
// before the next page's FormActivate runs. Choosing the shown page again runs
// FormActivate again without a Deactivate. A page that throws from either does not stop
// the switch. The shell gives the shown page the keyboard focus (after a choice and
// after a change in the options panel); a page that types into a child box passes the
// focus on in focusInEvent. When the main window closes, each created page gets a close
// event (it is hidden, not destroyed) before the exit values are read.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;

namespace qs {

class Page : public QWidget {
    Q_OBJECT
  public:
    // backgroundName: bitmap resource drawn over the whole page (540 x 340).
    explicit Page(const QString& backgroundName, QWidget* parent = nullptr);

    // Writes the page's help sentence into lblHelperSay and starts or resumes its work.
    virtual void FormActivate() = 0;
    // Another page is being chosen in this one's place.
    virtual void Deactivate() {}

    // The Key and Sentence pages have a level list: the shell selects the stored level
    // at start-up with setCurrentRow (so a page reacts to currentRowChanged, its click
    // handler) and stores mLevel at exit. An index outside the list selects nothing.
    virtual QListWidget* lstLevel() { return nullptr; }
    virtual qint16 mLevel() const { return 0; }

    // Name of the bitmap resource drawn as the page's background.
    QString backgroundName() const { return background_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString background_;
    QPixmap picture_;        // loaded on the first paint, so creating a page stays cheap
    qreal pictureRatio_ = 0; // the device pixel ratio picture_ was made for
    bool pictureLoaded_ = false;
};

// Creates the page of a mode (0..6) as a child of parent; nullptr for no page.
using PageFactory = std::function<Page*(int mode, QWidget* parent)>;

} // namespace qs
