#include "results/day_history.h"

#include "shell/core/convert.h"

#include <charconv>
#include <cmath>

namespace qs {

QString speedKey(int record) {
    return QStringLiteral("Speed") + Str(record);
}
QString accurKey(int record) {
    return QStringLiteral("Accur") + Str(record);
}

QString averageText(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Fixed notation of the shortest round-trip digits: never an exponent, never a
    // trailing zero, never a locale's decimal comma. The smallest doubles need a little
    // over a thousand characters.
    char buf[1200];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString foldAverage(const QString& average, const QString& shown) {
    const double a = Val(average);
    if (a > 0)
        return averageText((a + Val(shown)) / 2);
    return shown;
}

qint16 recordValue(const QString& average) {
    return CIntSaturated(Val(average));
}

namespace {

// Highest record from `from` down to 0 whose Speed key holds text, or -1.
int highestPresent(const SectionReader& read, int from) {
    for (int i = from; i >= 0; --i)
        if (!read(speedKey(i), QString()).isEmpty())
            return i;
    return -1;
}

} // namespace

DaySave planDaySave(const StatusReadout& status, const Averages& averages, const QDate& today,
                    const SectionReader& read) {
    DaySave plan;
    if (status.speed.isEmpty() || status.pageTime.isEmpty())
        return plan;
    plan.saves = true;
    plan.averages.speed = foldAverage(averages.speed, status.speed);
    plan.averages.accuracy = foldAverage(averages.accuracy, status.accuracy);

    const QString sdate = read(kSDateKey, QString());
    if (sdate.isEmpty()) {
        plan.record = 0;
    } else if (sdateDay(sdate) == today) {
        plan.record = std::max(0, highestPresent(read, kDayRecords - 1));
    } else if (read(speedKey(kDayRecords - 1), QString()).isEmpty()) {
        plan.record = highestPresent(read, kDayRecords - 2) + 1;
    } else {
        // All fourteen in use: every record moves one place down, the oldest is gone.
        // Each key is read before the step that overwrites it, so reading all first
        // gives the same texts as reading and writing in turn.
        for (int i = 0; i < kDayRecords - 1; ++i) {
            plan.writes.push_back({speedKey(i), read(speedKey(i + 1), QString())});
            plan.writes.push_back({accurKey(i), read(accurKey(i + 1), QString())});
        }
        plan.record = kDayRecords - 1;
        plan.shifted = true;
    }

    plan.writes.push_back({speedKey(plan.record), Str(recordValue(plan.averages.speed))});
    plan.writes.push_back({accurKey(plan.record), Str(recordValue(plan.averages.accuracy))});
    plan.writes.push_back({kSDateKey, sdateText(today)});
    return plan;
}

} // namespace qs
