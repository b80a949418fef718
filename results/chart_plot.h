#pragma once
// Plotting the day history on the results chart. Coordinates are twips on the 8100 x 5100
// page; the chart frame puts the speed scale 0..400 between y = 2310 and y = 735 and the
// accuracy scale 0..100 between y = 4455 and y = 2880, record i at x = 600 + 510 i.
#include "results/day_history.h"

#include <QString>

namespace qs {

// What the plot draws with. The page paints on its persistent picture; tests record.
class ChartCanvas {
  public:
    virtual ~ChartCanvas() = default;
    // Back to the bare chart frame.
    virtual void clear() = 0;
    // Pen for the next dots and lines: width in pixels, solid or dotted.
    virtual void setPen(int widthPixels, bool dotted) = 0;
    // A dot as wide as the pen, in the foreground colour.
    virtual void plot(int x, int y) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Text whose top-left corner is at (x, y), in the page's font and foreground colour.
    virtual void print(int x, int y, const QString& text) = 0;
};

// The last point drawn in each panel; kept by the page between activations.
struct ChartPoints {
    qint16 prevSpeedX = 0, prevSpeedY = 0;
    qint16 prevAccurX = 0, prevAccurY = 0;
};

int chartX(int record);
// Heights of a value on its scale; values above the top of the scale lie on the top line.
int speedY(int speed);
int accurY(int accuracy);
// A printed number: one leading blank (the place of the sign) and its digits.
QString chartLabel(int value);

// Draws records 0, 1, ... in both panels: a thick dot per value, the value printed below
// right of it, a dotted line from the previous record's dot. Each key is read with the
// default "-1"; the first missing key (or negative value) ends the whole drawing, so a
// speed without its accuracy still shows in the upper panel. An empty or non-numeric
// value is drawn as 0. Does not clear the canvas.
void plotHistory(ChartCanvas& canvas, const SectionReader& read, ChartPoints& points);

// What the chart shows, as text for a screen reader: "Day 1: speed 150, accuracy 97.
// Day 2: ..." for the records that plotHistory draws (a speed without its accuracy says
// the speed alone), or "No days recorded yet." when it draws none.
QString historyText(const SectionReader& read);

} // namespace qs
