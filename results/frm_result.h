#pragma once
// frmResult, the results page (mode 5): each time it is shown it saves today's record
// and draws the signed-in user's day history as two point-and-line charts, speed above
// and accuracy below. No controls, no input.
#include "results/chart_plot.h"
#include "shell/ui/page.h"
#include "shell/ui/spoken.h"

#include <QColor>
#include <QFont>
#include <QPixmap>

namespace qs {

// The chart frame drawn behind the plot, 540 x 340 pixels: cream page, two light orange
// panels (SPEED 0..400, ACC'Y 0..100) with dark yellow axis lines, scale numbers on the
// left and the record numbers 1..14 under each panel, one under each plotted column.
// devicePixelRatio gives a sharper picture on high-density screens.
QPixmap drawResultFrame(qreal devicePixelRatio = 1.0);

// Paints chart calls on a picture of the page's size (twips -> pixels).
class PixmapCanvas final : public ChartCanvas {
  public:
    PixmapCanvas(QPixmap& target, const QPixmap& frame, const QFont& font, const QColor& colour);
    void clear() override;
    void setPen(int widthPixels, bool dotted) override;
    void plot(int x, int y) override;
    void line(int x1, int y1, int x2, int y2) override;
    void print(int x, int y, const QString& text) override;

  private:
    QPixmap& target_;
    const QPixmap& frame_;
    QFont font_;
    QColor colour_;
    int width_ = 1;
    bool dotted_ = false;
};

class frmResult final : public Page, public Spoken {
    Q_OBJECT
  public:
    explicit frmResult(QWidget* parent = nullptr);

    // Help sentence, "sndStatus", clear, SaveDayRecord, then the plot.
    void FormActivate() override;

    // The persistent drawing (frame plus plot) as last drawn.
    const QPixmap& picture() const { return picture_; }
    const ChartPoints& points() const { return points_; }
    // Also sends every drawing call to extra (tests record them); nullptr stops that.
    void setRecorder(ChartCanvas* extra) { recorder_ = extra; }

    static const QString kHelp;

    // For a screen reader: the values of the chart as text.
    QString spokenName() const override { return QStringLiteral("Speed and accuracy chart"); }
    QString spokenText() const override { return spokenText_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPixmap frame_;
    QPixmap picture_;
    QString spokenText_;
    ChartPoints points_;
    ChartCanvas* recorder_ = nullptr;
};

} // namespace qs
