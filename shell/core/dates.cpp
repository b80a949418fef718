/*
 * Converts between a day and its fixed SDate text, and takes the calendar day of a day-count
 * date-time.
 */
#include "shell/core/dates.h"

#include <cmath>

namespace qs {

QString sdateText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> sdateDay(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate dayOfDateTime(double dateTime) {
    // Floor, not truncation: -0.25 gives 1899-12-29.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(dateTime)));
}

} // namespace qs
