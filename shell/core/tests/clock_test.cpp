// The system clock: the date-time follows the wall clock, the timing seconds follow a
// monotonic timer, so a wall clock that jumps never bends a measured interval.
#include "shell/core/services.h"

#include <gtest/gtest.h>

using namespace qs;

namespace {

struct Sources {
    double wall = dateTimeFromParts(2026, 10, 25, 2, 59, 30); // just before summer time ends
    qint64 nanos = 5'000'000'000;
    SystemClock clock() {
        return SystemClock([this] { return wall; }, [this] { return nanos; });
    }
    void pass(double seconds) {
        wall += seconds / 86400.0;
        nanos += qint64(seconds * 1e9);
    }
};

TEST(SystemClock, TimingStartsAtTheTimeOfDayAndFollowsTheMonotonicTimer) {
    Sources s;
    const SystemClock c = s.clock();
    EXPECT_NEAR(c.seconds(), 2 * 3600 + 59 * 60 + 30, 1e-6);
    s.pass(12.25);
    EXPECT_NEAR(c.seconds(), 2 * 3600 + 59 * 60 + 42.25, 1e-6);
    EXPECT_DOUBLE_EQ(c.now(), s.wall);
}

TEST(SystemClock, WallClockSteppingBackOrForwardDoesNotBendAnInterval) {
    struct Case {
        const char* what;
        double wallStepHours;
    } cases[] = {{"summer time ends", -1}, {"summer time begins", 1}, {"set a day back", -24}};
    for (const Case& k : cases) {
        Sources s;
        const SystemClock c = s.clock();
        s.pass(20);
        const double before = c.seconds();
        s.wall += k.wallStepHours / 24.0; // the wall clock jumps, the timer does not
        s.pass(10);
        EXPECT_NEAR(c.seconds() - before, 10.0, 1e-6) << k.what;
        EXPECT_NEAR(c.now(), dateTimeFromParts(2026, 10, 25, 3, 0, 0) + k.wallStepHours / 24.0,
                    1e-9)
            << k.what;
    }
}

TEST(SystemClock, TimingCountsOnPastMidnight) {
    Sources s;
    s.wall = dateTimeFromParts(2026, 12, 31, 23, 59, 59.5);
    const SystemClock c = s.clock();
    s.pass(1);
    EXPECT_NEAR(c.seconds(), 86400.5, 1e-6);
    EXPECT_NEAR(c.now(), dateTimeFromParts(2027, 1, 1, 0, 0, 0.5), 1e-9);
}

TEST(SystemClock, RealSourcesNeverGoBack) {
    const SystemClock c;
    double last = c.seconds();
    for (int i = 0; i < 1000; ++i) {
        const double t = c.seconds();
        ASSERT_GE(t, last);
        last = t;
    }
}

} // namespace
