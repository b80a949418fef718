#pragma once
// Small widgets of the main window: labels and images that take clicks, and picture
// boxes that draw a persistent image rebuilt on resize.
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <functional>

class QListWidget;

namespace qs {

// Makes every item of a list of a fixed designed size show at once, without scroll bars,
// whichever font stands in for the designed one: rows share the list's inner height, and
// the font is made a little smaller while the longest caption would not fit the width or
// the glyphs would not fit a row (never below 9 pixels; a list that still cannot hold its
// items then scrolls). Call it after the items are added and the list is placed.
void fitListToItems(QListWidget* list);

// A label (or an image, when given a pixmap) that reports clicks and double-clicks.
// A click is a press and release of the left button inside the label. Given a focus
// policy that takes Tab, it is a keyboard control as well: Enter or Space is a click, and
// a ring drawn inside its edge shows that it has the focus.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent = nullptr);

  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    bool pressed_ = false;
};

// A frame that paints its image at the top left of its contents. onResize runs after
// every size change (not while the window is minimised) and usually rebuilds the image.
class PictureBox : public QFrame {
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    std::function<void()> onResize;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QImage image_;
};

} // namespace qs
