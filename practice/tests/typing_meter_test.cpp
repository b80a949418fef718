/*
 * Tests TypingMeter and Tally through ServicesFixture, whose frame records what the tools row
 * shows: slot 1 holds the speed and slot 2 the accuracy. The meter tests work through
 * QStrokeMain's static TimingReset, StrokeCount and TypingSeconds, feed key times to countKey, and
 * check both the KeyReport and the frame. The Tally tests at the end run on their own and compare
 * the Narrow counts' 16-bit caps with Wide counts.
 */
#include "practice/typing/judge.h"
#include "practice/typing/typing_meter.h"
#include "shell/core/qstrokemain.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

using namespace qs;
using qs::test::ServicesFixture;

namespace {

class Meter : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The QStrokeMain values are static and carry over from one test to the next, so each test
        // starts with a reset and its first key begins a fresh measurement.
        QStrokeMain::TimingReset = true;
    }
    // Counts one key at clock + offset and shows what it reports, as a page does.
    KeyReport key(TypingMeter& m, double offset) {
        // The clock base is 36000 s, and offsets are seconds after it.
        const KeyReport r = m.countKey(36000.0 + offset);
        showReport(r);
        return r;
    }
};

TEST_F(Meter, FirstKeyStartsTheMeasurementAndShowsNoSpeed) {
    // Stale values are set so that the first key has to overwrite them: count 1 and time 0.
    QStrokeMain::StrokeCount = 99;
    QStrokeMain::TypingSeconds = 12.5f;
    TypingMeter m(Tally::Width::Narrow);
    const KeyReport r = key(m, 0);
    EXPECT_FALSE(QStrokeMain::TimingReset);
    EXPECT_EQ(QStrokeMain::StrokeCount, 1);
    EXPECT_EQ(QStrokeMain::TypingSeconds, 0.0f);
    EXPECT_FALSE(r.speed);
    EXPECT_EQ(frame.tools[1], QString());
    EXPECT_EQ(m.lastKeyTime(), 36000.0);
}

TEST_F(Meter, SecondKeyHalfASecondLaterShows240) {
    TypingMeter m(Tally::Width::Narrow);
    key(m, 0);
    const KeyReport r = key(m, 0.5);
    ASSERT_TRUE(r.speed);
    // Two strokes in 0.5 s give 2 / 0.5 × 60 = 240 per minute.
    EXPECT_EQ(*r.speed, 240);
    EXPECT_EQ(frame.tools[1], QStringLiteral("240"));
}

TEST_F(Meter, APauseAddsItsWholeLength) {
    TypingMeter m(Tally::Width::Narrow);
    key(m, 0);
    key(m, 1);
    key(m, 71);
    // The gap from 1 s to 71 s counts in full: 1 + 70 = 71 seconds.
    EXPECT_EQ(QStrokeMain::TypingSeconds, 71.0f);
    EXPECT_EQ(QStrokeMain::StrokeCount, 3);
    EXPECT_EQ(frame.tools[1], QStringLiteral("3")); // 3 / 71 * 60 = 2.54
}

TEST_F(Meter, SpeedRoundsHalfToEven) {
    struct Case {
        double interval;
        qint16 speed;
    };
    // Two keys: 120 / interval keys per minute.
    for (const Case c : {Case{48, 2} /* 2.5 */, Case{16, 8} /* 7.5 */, Case{80, 2} /* 1.5 */}) {
        // The reset flag is cleared by each first key, so every case sets it again.
        QStrokeMain::TimingReset = true;
        TypingMeter m(Tally::Width::Wide);
        key(m, 0);
        const KeyReport r = key(m, c.interval);
        ASSERT_TRUE(r.speed) << c.interval;
        EXPECT_EQ(*r.speed, c.speed) << c.interval;
    }
}

TEST_F(Meter, SpeedOutOfRangeKeepsTheLastOneShown) {
    TypingMeter m(Tally::Width::Narrow);
    key(m, 0);
    key(m, 0.5);
    ASSERT_EQ(frame.tools[1], QStringLiteral("240"));
    // The speed of this third key is kept so the later slot value can be compared with it.
    const KeyReport r = key(m, 0.5001); // 3 keys in 0.5001 s is fine ...
    ASSERT_TRUE(r.speed);
    QStrokeMain::TimingReset = true;
    key(m, 10);
    const KeyReport fast = key(m, 10.001); // ... 2 keys in a millisecond: 120000 a minute
    EXPECT_FALSE(fast.speed);
    // When the speed is out of range, the report carries no speed and slot 1 keeps the previous
    // figure.
    EXPECT_EQ(frame.tools[1], QString::number(*r.speed));
}

TEST_F(Meter, ResetMidwayRestartsCountAndTime) {
    TypingMeter m(Tally::Width::Narrow);
    key(m, 0);
    key(m, 5);
    QStrokeMain::TimingReset = true;
    // After the reset this key counts as 1 with time 0, and the next adds 0.5 s, giving 2 strokes
    // in 0.5 s.
    key(m, 100); // adds nothing: the gap before a new measurement does not count
    key(m, 100.5);
    EXPECT_EQ(QStrokeMain::StrokeCount, 2);
    EXPECT_EQ(QStrokeMain::TypingSeconds, 0.5f);
}

TEST_F(Meter, AccuracyIsShownFromWhatWasJudgedBeforeTheKey) {
    struct Case {
        int right, wrong;
        const char* shown;
    };
    for (const Case c : {Case{7, 3, "69%"}, Case{2, 2, "50%"}, Case{1, 0, "100%"}, Case{0, 4, "0%"},
                         Case{29, 71, "28%"}}) {
        TypingMeter m(Tally::Width::Narrow);
        // The counts are judged before the key. 7 of 10 shows 69% and 29 of 100 shows 28%, both
        // below the exact value, so the percentage is not rounded to nearest.
        m.tally().add(JudgeOutcome{c.right, c.wrong, false});
        const KeyReport r = key(m, 0);
        ASSERT_TRUE(r.accuracy);
        EXPECT_EQ(frame.tools[2], QString::fromLatin1(c.shown)) << c.right << "/" << c.wrong;
    }
}

TEST_F(Meter, NoAccuracyBeforeAnythingIsJudged) {
    TypingMeter m(Tally::Width::Wide);
    // With nothing judged there is no accuracy, and slot 2 stays empty.
    EXPECT_FALSE(key(m, 0).accuracy);
    EXPECT_EQ(frame.tools[2], QString());
}

TEST(Tally, NarrowCountsStopAt32767) {
    Tally t(Tally::Width::Narrow);
    // Three of these 32770 adds go past the Narrow cap of 32767 and are dropped.
    for (int i = 0; i < 32770; ++i)
        t.addRight();
    EXPECT_EQ(t.right(), 32767);
    ASSERT_TRUE(t.accuracy());
    EXPECT_EQ(*t.accuracy(), 1.0f);
    // Accuracy needs right + wrong to fit in 32767, so one wrong at 32767 right removes it.
    t.addWrong(); // right + wrong would be 32768: no accuracy any more
    EXPECT_EQ(t.wrong(), 1);
    EXPECT_FALSE(t.accuracy());
}

TEST(Tally, NarrowSumGuardBeforeEitherCountIsFull) {
    Tally t(Tally::Width::Narrow);
    // 20000 + 12767 = 32767 is still in range; one more wrong makes 32768.
    t.add(JudgeOutcome{20000, 12767, false});
    ASSERT_TRUE(t.accuracy());
    t.addWrong();
    EXPECT_FALSE(t.accuracy());
    for (int i = 0; i < 30000; ++i)
        t.addWrong();
    // Wrong keeps counting after accuracy is gone, up to its own cap: 12768 + 30000 stops at
    // 32767.
    EXPECT_EQ(t.wrong(), 32767);
}

TEST(Tally, WideCountsGoOn) {
    Tally t(Tally::Width::Wide);
    for (int i = 0; i < 40000; ++i)
        t.addRight();
    for (int i = 0; i < 10000; ++i)
        t.addWrong();
    EXPECT_EQ(t.right(), 40000);
    ASSERT_TRUE(t.accuracy());
    // 40000 / (40000 + 10000) = 0.8.
    EXPECT_EQ(*t.accuracy(), 0.8f);
}

} // namespace
