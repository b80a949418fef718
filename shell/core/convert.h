#pragma once
// The three number conversions every part of the program uses.
#include <QString>
#include <QStringView>
#include <optional>

namespace qs {

// Numeric value of a text: blanks (space, tab, line feed) are skipped wherever they
// stand; then an optional sign, digits with at most one ".", and an optional exponent
// (E or D, optional sign, digits). Reading stops at the first character that cannot
// continue the number; no digits gives 0. The decimal point is "." in every locale.
// Other blanks (carriage return, no-break space) and non-ASCII digits end the number.
// A number beyond the range of a double gives +/-infinity, which CInt reports as an
// overflow.
double Val(QStringView text);

// 16-bit integer of a number, rounded half to even (2.5 -> 2, 3.5 -> 4).
// Empty when the rounded value lies outside -32768..32767 (or is not a number);
// the caller decides what an overflow does.
std::optional<qint16> CInt(double value);

// A whole number held in the 16-bit range: beyond -32768..32767 it stops at that end.
qint16 Saturate16(qint64 value);
// CInt for values that must stay numbers: beyond the 16-bit range the value is held at
// that range's end (a number that is none counts as above it).
qint16 CIntSaturated(double value);

// Decimal text of a whole number: "-" for negatives, no blank, no leading zeros.
QString Str(qint64 value);

} // namespace qs
