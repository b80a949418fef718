#include "results/chart_plot.h"

#include "shell/core/convert.h"

#include <QStringList>

namespace qs {

namespace {

// The 16-bit integer of a stored value; a value beyond the 16-bit range (only possible
// from outside the program) is held at that range's end.
int storedValue(const QString& text) {
    return CIntSaturated(Val(text));
}

int roundedTwips(double y) {
    return CInt(y).value_or(0);
}

// One record of one panel: the thick dot, its value below right, and from the second
// record on the dotted line from the previous dot, which then moves here.
void plotValue(ChartCanvas& canvas, int record, int x, int y, int value, qint16& prevX,
               qint16& prevY) {
    canvas.setPen(3, false);
    canvas.plot(x, y);
    canvas.print(x + 30, y + 30, chartLabel(value));
    if (record > 0) {
        canvas.setPen(1, true);
        canvas.line(prevX, prevY, x, y);
    }
    prevX = qint16(x);
    prevY = qint16(y);
}

} // namespace

int chartX(int record) {
    return record * (7140 / kDayRecords) + 600;
}

int speedY(int speed) {
    if (speed > 400)
        return 735;
    return roundedTwips(2310.0 - speed * 1575.0 / 400.0);
}

int accurY(int accuracy) {
    if (accuracy > 100)
        return 2880;
    return roundedTwips(4455.0 - accuracy * 1575.0 / 100.0);
}

QString chartLabel(int value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + Str(value);
}

void plotHistory(ChartCanvas& canvas, const SectionReader& read, ChartPoints& points) {
    const QString missing = QStringLiteral("-1");
    for (int i = 0; i < kDayRecords; ++i) {
        const int v = storedValue(read(speedKey(i), missing));
        if (v < 0)
            return;
        const int x = chartX(i);
        plotValue(canvas, i, x, speedY(v), v, points.prevSpeedX, points.prevSpeedY);

        const int a = storedValue(read(accurKey(i), missing));
        if (a < 0)
            return;
        plotValue(canvas, i, x, accurY(a), a, points.prevAccurX, points.prevAccurY);
    }
}

QString historyText(const SectionReader& read) {
    const QString missing = QStringLiteral("-1");
    QStringList days;
    for (int i = 0; i < kDayRecords; ++i) {
        const int v = storedValue(read(speedKey(i), missing));
        if (v < 0)
            break;
        const int a = storedValue(read(accurKey(i), missing));
        if (a < 0) {
            days << QStringLiteral("Day %1: speed %2.").arg(i + 1).arg(v);
            break;
        }
        days << QStringLiteral("Day %1: speed %2, accuracy %3.").arg(i + 1).arg(v).arg(a);
    }
    return days.isEmpty() ? QStringLiteral("No days recorded yet.") : days.join(u' ');
}

} // namespace qs
