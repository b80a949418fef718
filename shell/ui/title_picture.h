#pragma once
// The program's title picture ("Title", 397 x 275 pixels) as a clickable image: the
// start picture and the about box both show it and both react to a click on it.
#include <QPixmap>
#include <QWidget>

namespace qs {

class TitlePicture : public QWidget {
    Q_OBJECT
  public:
    explicit TitlePicture(QWidget* parent = nullptr);

    // The bitmap drawn at the widget's top-left corner at its logical size (in pixels of
    // the screen's device pixel ratio, so it is as sharp as the text); whatever lies
    // outside the widget is cut off. Null until the artwork is present: then a plain
    // drawn title stands in, so the windows still look finished.
    const QPixmap& picture() const { return picture_; }

  signals:
    // A left button pressed and released over the picture.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool pressed_ = false;
};

// The width and height of the title artwork, in pixels.
constexpr int kTitleWidthPx = 397;
constexpr int kTitleHeightPx = 275;

} // namespace qs
