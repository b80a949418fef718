/*
 * Holds the one Services record and the real clock, random source and pause. SystemClock reads its
 * wall source once at construction for the time of day and the monotonic origin, and seconds()
 * advances from that pair; the random source keeps one 64-bit state that seed() rebuilds.
 */
#include "shell/core/services.h"

#include <QDate>
#include <QDateTime>
#include <QThread>
#include <chrono>
#include <cmath>
#include <cstring>

namespace qs {

Services& services() {
    static Services s;
    return s;
}

double dateTimeFromParts(int year, int month, int day, int hour, int minute, double second) {
    const qint64 days = QDate(1899, 12, 30).daysTo(QDate(year, month, day));
    // 1900-01-01 12:00 gives 2 days plus 43200/86400, so 2.5.
    return double(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

static double currentDateTime() {
    const QDateTime t = QDateTime::currentDateTime();
    const QTime tod = t.time();
    return dateTimeFromParts(t.date().year(), t.date().month(), t.date().day(), tod.hour(),
                             tod.minute(), tod.second() + tod.msec() / 1000.0);
}

static qint64 steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SystemClock::SystemClock() : SystemClock(currentDateTime, steadyNanos) {}

SystemClock::SystemClock(WallSource wall, MonotonicSource monotonic)
    : wall_(std::move(wall)), monotonic_(std::move(monotonic)) {
    const double start = wall_();
    // Only the fraction counts: a start of x.625 gives 54000 s, 15:00.
    startSeconds_ = (start - std::floor(start)) * 86400.0;
    startNanos_ = monotonic_();
}

double SystemClock::now() const {
    return wall_();
}

double SystemClock::seconds() const {
    return startSeconds_ + double(monotonic_() - startNanos_) / 1e9;
}

double SystemRandom::next() {
    // xorshift64*: good enough for drawing sentences and invaders, and reproducible.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const quint64 r = state_ * 0x2545F4914F6CDD1DULL;
    // Keeps the product's upper 53 bits, so the scaled value stays below 1.
    return double(r >> 11) * (1.0 / 9007199254740992.0);
}

void SystemRandom::seed(double value) {
    state_ = 0x2545F4914F6CDD1DULL;
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value);
    // The double's bit pattern, so the same seed always gives the same sequence after the reset
    // above.
    std::memcpy(&bits, &value, sizeof bits);
    state_ ^= bits * 0x9E3779B97F4A7C15ULL;
    // An all-zero xorshift state would stay zero forever.
    if (state_ == 0)
        state_ = 1;
}

void SleepPause::pause(int milliseconds) {
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace qs
