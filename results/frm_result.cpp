/*
 * Draws the results page. A cream pixmap with the speed and accuracy panels is painted once as the
 * frame. Each activation copies the frame into the shown picture, saves the day's record, and
 * plots the stored history onto that picture through a PixmapCanvas, teed to an optional recorder.
 * The same section reader also yields the screen-reader text, and paintEvent only copies the
 * picture to the widget.
 */
#include "results/frm_result.h"

#include "results/day_record.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/settings.h"
#include "shell/core/twips.h"
#include "shell/ui/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qs {

namespace {

const QColor kPageCream(255, 248, 232);
const QColor kPanelFill(255, 223, 170);
const QColor kAxis(212, 159, 0);
const QColor kLettering(64, 48, 16);

// Twips to (fractional) pixels, for drawing between pixel centres.
qreal px(int twips) {
    // Dividing in qreal keeps fractional pixels, so twip positions that fall between pixels are
    // not snapped.
    return twips / qreal(kTwipsPerPixel);
}
QPointF pt(int x, int y) {
    return QPointF(px(x), px(y));
}

constexpr int kPanelLeft = 600;
constexpr int kPanelRight = 7770;

struct Panel {
    int top;      // of the fill, above the top scale line (room for the caption)
    int zeroY;    // the 0 line
    int topY;     // the line of the top value
    int topValue; // 400 or 100
    QString caption;
};

void drawPanel(QPainter& p, const Panel& panel, const QFont& font, const QFont& captionFont) {
    const QRectF box(pt(kPanelLeft, panel.top), pt(kPanelRight, panel.zeroY));
    p.fillRect(box, kPanelFill);

    // Scale lines at every quarter of the scale, the 0 line solid and strong.
    QPen grid(kAxis, 1, Qt::DashLine);
    grid.setCosmetic(true);
    const QFontMetricsF fm(font);
    for (int k = 0; k <= 4; ++k) {
        // Quarter k lies k/4 of the way from the 0 line up to the top line. For the speed panel, k
        // = 2 falls at 1522.5 twips with the label 200. The accuracy panel's labels read 0, 25,
        // 50, 75 and 100.
        const qreal y = px(panel.zeroY) - k * (px(panel.zeroY) - px(panel.topY)) / 4;
        // k = 0 gets a label but no dashed line, because the solid 0 line is drawn after the loop.
        if (k > 0) {
            p.setPen(grid);
            p.drawLine(QPointF(px(kPanelLeft), y), QPointF(px(kPanelRight), y));
        }
        p.setFont(font);
        p.setPen(kLettering);
        const QString label = QString::number(k * panel.topValue / 4);
        // The label box ends 5 pixels left of the panel and is centred on its scale line.
        p.drawText(QRectF(0, y - fm.height() / 2, px(kPanelLeft) - 5, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
    QPen axis(kAxis, 2);
    p.setPen(axis);
    p.drawLine(QPointF(px(kPanelLeft), px(panel.zeroY)), QPointF(px(kPanelRight), px(panel.zeroY)));
    p.drawLine(QPointF(px(kPanelLeft), px(panel.top)), QPointF(px(kPanelLeft), px(panel.zeroY)));
    p.setPen(QPen(kAxis, 1));
    p.drawLine(QPointF(px(kPanelLeft), px(panel.top)), QPointF(px(kPanelRight), px(panel.top)));
    p.drawLine(QPointF(px(kPanelRight), px(panel.top)), QPointF(px(kPanelRight), px(panel.zeroY)));

    // A tick under each record's column and its day number 1..14 below it.
    p.setFont(font);
    for (int i = 0; i < kDayRecords; ++i) {
        const qreal x = px(chartX(i));
        p.setPen(QPen(kAxis, 1));
        p.drawLine(QPointF(x, px(panel.zeroY)), QPointF(x, px(panel.zeroY) + 3));
        p.setPen(kLettering);
        // Day numbers sit in a 30-pixel box centred on the record's column, just under the 3-pixel
        // tick.
        p.drawText(QRectF(x - 15, px(panel.zeroY) + 4, 30, fm.height()), Qt::AlignCenter,
                   QString::number(i + 1));
    }

    p.setFont(captionFont);
    p.setPen(kLettering);
    const QFontMetricsF cm(captionFont);
    p.drawText(
        QRectF(px(kPanelLeft), px(panel.top) + 2, px(kPanelRight - kPanelLeft) - 8, cm.height()),
        Qt::AlignRight | Qt::AlignTop, panel.caption);
}

QFont pageFont() {
    return arialFont(9);
}

// Sends every call to two canvases.
class TeeCanvas final : public ChartCanvas {
  public:
    // b may be null, and then only a receives the calls.
    TeeCanvas(ChartCanvas& a, ChartCanvas* b) : a_(a), b_(b) {}
    void clear() override {
        a_.clear();
        if (b_)
            b_->clear();
    }
    void setPen(int w, bool dotted) override {
        a_.setPen(w, dotted);
        if (b_)
            b_->setPen(w, dotted);
    }
    void plot(int x, int y) override {
        a_.plot(x, y);
        if (b_)
            b_->plot(x, y);
    }
    void line(int x1, int y1, int x2, int y2) override {
        a_.line(x1, y1, x2, y2);
        if (b_)
            b_->line(x1, y1, x2, y2);
    }
    void print(int x, int y, const QString& text) override {
        a_.print(x, y, text);
        if (b_)
            b_->print(x, y, text);
    }

  private:
    ChartCanvas& a_;
    ChartCanvas* b_;
};

} // namespace

QPixmap drawResultFrame(qreal devicePixelRatio) {
    const QSize size = twSize(kPageWidthTw, kPageHeightTw);
    // The pixmap holds device pixels but reports a logical size, so all drawing below is in
    // logical pixels.
    QPixmap pm(size * devicePixelRatio);
    pm.setDevicePixelRatio(devicePixelRatio);
    pm.fill(kPageCream);
    QPainter p(&pm);
    // Lines are drawn without smoothing so the one-pixel grid stays crisp, while text is still
    // smoothed.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QFont font = pageFont();
    QFont captionFont = font;
    captionFont.setBold(true);
    captionFont.setPointSizeF(10);

    drawPanel(p, {480, 2310, 735, 400, QStringLiteral("SPEED")}, font, captionFont);
    drawPanel(p, {2625, 4455, 2880, 100, QStringLiteral("ACC'Y")}, font, captionFont);

    p.setPen(QPen(kAxis, 1));
    // Subtracting one from the width and height keeps the right and bottom border inside the
    // pixmap.
    p.drawRect(QRectF(0, 0, size.width() - 1, size.height() - 1));
    return pm;
}

PixmapCanvas::PixmapCanvas(QPixmap& target, const QPixmap& frame, const QFont& font,
                           const QColor& colour)
    : target_(target), frame_(frame), font_(font), colour_(colour) {}

void PixmapCanvas::clear() {
    // Restores the bare frame by replacing the picture, not by painting over it.
    target_ = frame_.copy();
}

void PixmapCanvas::setPen(int widthPixels, bool dotted) {
    width_ = widthPixels;
    dotted_ = dotted;
}

void PixmapCanvas::plot(int x, int y) {
    QPainter p(&target_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    // A pen of 1 or less still gives a visible dot 1.5 pixels across. The thick pen of 3 gives a
    // radius of 1.5 pixels.
    const qreal r = width_ <= 1 ? 0.75 : width_ / 2.0;
    p.drawEllipse(pt(x, y), r, r);
}

void PixmapCanvas::line(int x1, int y1, int x2, int y2) {
    QPainter p(&target_);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour_, width_, dotted_ ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(pt(x1, y1), pt(x2, y2));
}

void PixmapCanvas::print(int x, int y, const QString& text) {
    QPainter p(&target_);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font_);
    p.setPen(colour_);
    // drawText takes a baseline point, so adding the ascent puts the text's top at (x, y), as
    // ChartCanvas::print expects.
    p.drawText(pt(x, y) + QPointF(0, QFontMetricsF(font_).ascent()), text);
}

const QString frmResult::kHelp =
    QStringLiteral("It is showed that keyboard speed and accuracy. And confirmed your "
                   "development.( Save records for maximum 14 days)");

frmResult::frmResult(QWidget* parent) : Page(QStringLiteral("BackResult"), parent) {
    setObjectName(QStringLiteral("frmResult"));
    setFont(pageFont());
    // The frame is drawn once, at the device pixel ratio the widget has at construction.
    frame_ = drawResultFrame(devicePixelRatioF());
    picture_ = frame_.copy();
}

void frmResult::FormActivate() {
    if (auto* f = frame())
        f->setHelperSay(kHelp);
    QStrokeMain::PlayResSound(QStringLiteral("sndStatus"));

    PixmapCanvas own(picture_, frame_, font(), QColor(0, 0, 192));
    TeeCanvas canvas(own, recorder_);
    // Clearing first makes each activation redraw the whole history rather than drawing over the
    // last plot.
    canvas.clear();
    // Saving before reading lets the chart and the spoken text include the record this save writes
    // or updates.
    QStrokeMain::SaveDayRecord();
    const QString section = userSection(QStrokeMain::UserNo);
    const SectionReader read = [&](const QString& key, const QString& def) {
        return ReadSetting(section, key, def);
    };
    // points_ carries over between activations. plotHistory draws a connecting line only from the
    // second record on, after it has set the previous point itself.
    plotHistory(canvas, read, points_);
    spokenText_ = historyText(read);
    update();
    spokenChanged(this);
}

void frmResult::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture carries its device pixel ratio, so it covers the page in logical pixels.
    p.drawPixmap(0, 0, picture_);
}

} // namespace qs
