#include "shell/core/convert.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace qs {

namespace {

// strtod follows LC_NUMERIC, which QCoreApplication sets from the environment; a
// German desktop would then expect "," as the decimal point. Parsing always goes
// through the C locale instead.
locale_t cLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

} // namespace

double Val(QStringView text) {
    std::string s; // the number's characters in C syntax, blanks dropped
    enum { Sign, Int, Frac, ExpSign, ExpDigits } state = Sign;
    bool digits = false;
    bool expDigits = false;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        const bool isDigit = c >= u'0' && c <= u'9';
        if (state == Sign && (c == u'+' || c == u'-')) {
            s += char(c);
            state = Int;
        } else if ((state == Sign || state == Int || state == Frac) && isDigit) {
            s += char(c);
            digits = true;
            if (state == Sign)
                state = Int;
        } else if ((state == Sign || state == Int) && c == u'.') {
            s += '.';
            state = Frac;
        } else if ((state == Int || state == Frac || state == Sign) && digits &&
                   (c == u'e' || c == u'E' || c == u'd' || c == u'D')) {
            s += 'e';
            state = ExpSign;
        } else if (state == ExpSign && (c == u'+' || c == u'-')) {
            s += char(c);
            state = ExpDigits;
        } else if ((state == ExpSign || state == ExpDigits) && isDigit) {
            s += char(c);
            expDigits = true;
            state = ExpDigits;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (!expDigits) { // a dangling exponent marker adds nothing
        const auto e = s.find('e');
        if (e != std::string::npos)
            s.erase(e);
    }
    const locale_t c = cLocale();
    return c ? strtod_l(s.c_str(), nullptr, c) : std::strtod(s.c_str(), nullptr);
}

std::optional<qint16> CInt(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // Half to even by hand, so that a rounding mode changed elsewhere cannot leak in.
    double r = std::floor(value);
    const double fraction = value - r; // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

qint16 Saturate16(qint64 value) {
    return qint16(std::clamp<qint64>(value, -32768, 32767));
}

qint16 CIntSaturated(double value) {
    if (const auto whole = CInt(value))
        return *whole;
    return value < 0 ? qint16(-32768) : qint16(32767);
}

QString Str(qint64 value) {
    return QString::number(value);
}

} // namespace qs
