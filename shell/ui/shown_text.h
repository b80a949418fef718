#pragma once
// Texts as the widgets show them.
#include <QString>

namespace qs {

// The program's texts carry CR LF line breaks (and may hold a lone CR); labels and message
// boxes break lines at LF only.
inline QString shownLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace qs
