#pragma once
// The stored day of a daily record ("SDate") and the calendar day of a date-time.
// Written by the daily history, read back by it and by sign-in: both must agree.
#include <QDate>
#include <QString>
#include <optional>

namespace qs {

// "SDate" text of a day: yyyy-MM-dd, the same in every locale.
QString sdateText(const QDate& day);
// The day an "SDate" text holds (blanks around it ignored); nothing for a text that is
// not such a date, which then counts as a different day from any other.
std::optional<QDate> sdateDay(const QString& text);

// The calendar day of a date-time (days since 1899-12-30, fraction = time of day).
QDate dayOfDateTime(double dateTime);

} // namespace qs
