// The drill's rules without a page: drawing targets, the pictures a press and a release
// leave, and what leaving the page and starting a level clear.
#include "keyboard/model/key_drill.h"
#include "shell/input/keycodes.h"

#include <functional>
#include <gtest/gtest.h>

namespace qs {
namespace {

// The random fraction that draws character c of the level's group.
double fractionFor(int level, QChar c) {
    const QString group = keyLevelGroup(level);
    const qsizetype i = group.indexOf(c);
    EXPECT_GE(i, 0) << c.toLatin1();
    return (double(i) + 0.5) / double(group.size());
}

class KeyDrillTest : public ::testing::Test {
  protected:
    // Starts a level with c as its target.
    void start(int level, QChar c) {
        drill.beginLevel(level);
        drill.drawTarget([=] { return fractionFor(level, c); });
        ASSERT_EQ(drill.character(), c);
    }
    KeyDrill drill;
};

TEST_F(KeyDrillTest, ATargetNeverComesTwiceInARowEvenFromAStuckRandomSource) {
    drill.beginLevel(5); // "NM"
    const double alwaysN = fractionFor(5, u'N');
    QString drawn;
    for (int i = 0; i < 6; ++i) {
        drill.drawTarget([=] { return alwaysN; });
        drawn += drill.character();
    }
    EXPECT_EQ(drawn, QStringLiteral("NMNMNM"));
    // Draws that hit no character (0 and past the end) are drawn again.
    std::vector<double> script = {0.0, 0.99999999, fractionFor(5, u'N')};
    size_t next = 0;
    drill.drawTarget([&] { return script[std::min(next++, script.size() - 1)]; });
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(drill.character(), QChar(u'N'));
}

TEST_F(KeyDrillTest, TheWeakKeyLevelLightsWhatItIsGivenAndEndsByTheRetryRule) {
    drill.beginLevel(kWeakKeysLevel);
    EXPECT_EQ(keyLevelGroup(kWeakKeysLevel).size(), 68); // every character of the seven
    EXPECT_TRUE(drill.lightTarget(u'?'));
    EXPECT_EQ(drill.lastTarget(), 10191);
    EXPECT_EQ(drill.picture(191), QStringLiteral("Key191I"));
    EXPECT_EQ(drill.picture(kLeftShiftImage), QStringLiteral("Key16LI"));
    EXPECT_EQ(drill.finger(), 9);
    // Not the same target again, and nothing a key cannot type.
    EXPECT_FALSE(drill.lightTarget(u'?'));
    EXPECT_FALSE(drill.lightTarget(u'a'));
    EXPECT_EQ(drill.character(), QChar(u'?'));
    // 2 x 68 x Retry right keys, then one more ends it.
    for (int i = 0; i < 2 * 68 * 3; ++i) {
        ASSERT_EQ(drill.press(drill.targetKey(), drill.shiftState() ? kShift : 0),
                  KeyDrill::Press::Right);
        drill.lightTarget(i % 2 ? u'A' : u'S');
    }
    EXPECT_FALSE(drill.levelOver(3));
    drill.press(drill.targetKey(), 0);
    EXPECT_TRUE(drill.levelOver(3));
}

TEST_F(KeyDrillTest, ATargetLightsItsKeyItsShiftAndItsFinger) {
    start(6, u':');
    EXPECT_EQ(drill.lastTarget(), 10186);
    EXPECT_EQ(drill.targetKey(), 186);
    EXPECT_EQ(drill.shiftState(), 1);
    EXPECT_EQ(drill.picture(186), QStringLiteral("Key186I"));
    EXPECT_EQ(drill.picture(kLeftShiftImage), QStringLiteral("Key16LI"));
    EXPECT_TRUE(drill.picture(kRightShiftImage).isEmpty());
    EXPECT_EQ(drill.finger(), 9);
    EXPECT_TRUE(drill.fingerShown());
    // The same key plain comes right after: the Shift stays as the last target left it
    // until a right press darkens it.
    ASSERT_EQ(drill.press(186, kShift), KeyDrill::Press::Right);
    EXPECT_TRUE(drill.picture(kLeftShiftImage).isEmpty());
    drill.drawTarget([] { return fractionFor(6, u';'); });
    EXPECT_EQ(drill.shiftState(), 0);
    EXPECT_EQ(drill.picture(186), QStringLiteral("Key186I"));
    drill.release(186);
    EXPECT_EQ(drill.picture(186), QStringLiteral("Key186I"));
}

TEST_F(KeyDrillTest, TheTargetIsSaidWithItsFingerAndItsShift) {
    EXPECT_TRUE(drill.spokenTarget().isEmpty()); // nothing drawn yet
    struct Case {
        int level;
        char16_t c;
        const char* said;
    } cases[] = {
        {0, u'J', "Press J with the right index finger."},
        {0, u'A', "Press A with the left little finger."},
        {6, u':', "Press colon with the right little finger, holding the left Shift."},
        {6, u'!', "Press exclamation mark with the left little finger, holding the right Shift."},
        {6, u';', "Press semicolon with the right little finger."},
        {6, u'\\', "Press backslash with the right little finger."},
        {6, u'5', "Press 5 with the left index finger."},
    };
    for (const Case& c : cases) {
        start(c.level, QChar(c.c));
        EXPECT_EQ(drill.spokenTarget(), QString::fromLatin1(c.said)) << char(c.c);
    }
}

TEST_F(KeyDrillTest, PressAndReleaseLeaveThePictureOfTheirCase) {
    struct Case {
        const char* what;
        int key, mask;
        KeyDrill::Press verdict;
        const char* whileHeld;  // picture of the key after the press
        const char* afterwards; // after the release
    };
    // The target is F (70), no Shift wanted; after a right press it is J.
    const Case cases[] = {
        {"right", 70, 0, KeyDrill::Press::Right, "Key70P", ""},
        {"right with Ctrl", 70, kCtrl, KeyDrill::Press::Right, "Key70P", ""},
        {"right with Shift and Ctrl", 70, kShift | kCtrl, KeyDrill::Press::Right, "Key70P", ""},
        {"target with Shift", 70, kShift, KeyDrill::Press::Wrong, "Key70X", "Key70I"},
        {"other key", 74, 0, KeyDrill::Press::Wrong, "Key74X", "Key74X"},
        {"Space", 32, 0, KeyDrill::Press::Wrong, "Key32X", "Key32X"},
        {"key not drawn", 37, 0, KeyDrill::Press::Wrong, "", ""},
        {"Shift alone", 16, kShift, KeyDrill::Press::Ignored, "", ""},
        {"Ctrl alone", 17, kCtrl, KeyDrill::Press::Ignored, "", ""},
        {"Alt alone", 18, kAlt, KeyDrill::Press::Ignored, "", ""},
        {"composing", 229, 0, KeyDrill::Press::Composing, "Key70I", "Key70I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyDrill d;
        d.beginLevel(0);
        d.drawTarget([] { return fractionFor(0, u'F'); });
        const int code = c.key == 229 ? 70 : c.key;
        EXPECT_EQ(d.press(c.key, c.mask), c.verdict);
        EXPECT_EQ(d.picture(code), QString::fromLatin1(c.whileHeld));
        if (c.verdict == KeyDrill::Press::Right) // the page draws the next target at once
            d.drawTarget([] { return fractionFor(0, u'J'); });
        const QString beforeRelease = d.picture(code);
        // A release and press pair of the platform's auto-repeat leaves the key as it was
        // while held; the real release then leaves it as its case says.
        d.release(code);
        d.undoRelease(code);
        EXPECT_EQ(d.picture(code), beforeRelease);
        d.release(code);
        EXPECT_EQ(d.picture(code), QString::fromLatin1(c.afterwards));
        const bool right = c.verdict == KeyDrill::Press::Right;
        const bool wrong = c.verdict == KeyDrill::Press::Wrong;
        EXPECT_EQ(d.rightTotal(), right ? 1 : 0);
        EXPECT_EQ(d.levelHits(), right ? 1 : 0);
        EXPECT_EQ(d.wrongTotal(), wrong ? 1 : 0);
    }
}

TEST_F(KeyDrillTest, OnlyTheLastReleaseIsUndoneAndOnlyOnce) {
    start(0, u'F');
    drill.press('J', 0);      // wrong: crossed
    drill.press('F', kShift); // the target with a Shift not wanted: crossed
    drill.release('F');
    ASSERT_EQ(drill.picture('F'), QStringLiteral("Key70I"));
    drill.undoRelease('J'); // another key: nothing to undo, and the chance is gone
    drill.undoRelease('F');
    EXPECT_EQ(drill.picture('F'), QStringLiteral("Key70I"));

    // Anything the drill does between the release and the undo ends the chance.
    struct Case {
        const char* what;
        std::function<void(KeyDrill&)> between;
    };
    const Case cases[] = {
        {"a press", [](KeyDrill& d) { d.press(16, kShift); }},
        {"a new target", [](KeyDrill& d) { d.drawTarget([] { return fractionFor(0, u'K'); }); }},
        {"a new level", [](KeyDrill& d) { d.beginLevel(0); }},
        {"leaving the page", [](KeyDrill& d) { d.leave(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyDrill d;
        d.beginLevel(0);
        d.drawTarget([] { return fractionFor(0, u'F'); });
        d.press('F', kShift);
        d.release('F');
        c.between(d);
        const QString now = d.picture('F');
        d.undoRelease('F');
        EXPECT_EQ(d.picture('F'), now);
    }
}

TEST_F(KeyDrillTest, RightKeysLeftCountDownToTheLevelsEnd) {
    start(5, u'N'); // "NM": 5 right keys with the Retry count 1
    EXPECT_EQ(drill.rightKeysLeft(1), 5);
    EXPECT_EQ(drill.rightKeysLeft(3), 13);
    drill.press('N', 0);
    EXPECT_EQ(drill.rightKeysLeft(1), 4);
    drill.press('Q', 0); // wrong keys do not count against a level
    EXPECT_EQ(drill.rightKeysLeft(1), 4);
    EXPECT_EQ(drill.rightKeysLeft(0), 0);
    drill.beginLevel(0);
    EXPECT_EQ(drill.rightKeysLeft(1), 15);
}

TEST_F(KeyDrillTest, AShiftedTargetIsRightOnlyWithShiftAlone) {
    start(6, u'!'); // key 1 with the right Shift
    EXPECT_EQ(drill.press(49, 0), KeyDrill::Press::Wrong);
    drill.release(49);
    EXPECT_EQ(drill.press(49, kShift | kCtrl), KeyDrill::Press::Wrong);
    drill.release(49);
    EXPECT_EQ(drill.picture(49), QStringLiteral("Key49I"));
    EXPECT_EQ(drill.picture(kRightShiftImage), QStringLiteral("Key16RI"));
    EXPECT_EQ(drill.press(49, kShift), KeyDrill::Press::Right);
    EXPECT_TRUE(drill.picture(kRightShiftImage).isEmpty());
    EXPECT_TRUE(drill.wrongKeys().empty());
    EXPECT_TRUE(drill.picture(49).isEmpty()); // it was among the wrong keys
}

TEST_F(KeyDrillTest, AWrongKeyPressedAgainCountsAgainButIsKeptOnce) {
    start(0, u'A');
    for (int i = 0; i < 3; ++i) {
        drill.press('S', 0);
        drill.release('S');
    }
    drill.press(37, 0);
    drill.press('D', 0);
    EXPECT_EQ(drill.wrongTotal(), 5);
    EXPECT_EQ(drill.wrongKeys(), (std::vector<int>{'S', 37, 'D'}));
    EXPECT_EQ(drill.press('A', 0), KeyDrill::Press::Right);
    EXPECT_TRUE(drill.wrongKeys().empty());
    EXPECT_TRUE(drill.picture('S').isEmpty());
    EXPECT_TRUE(drill.picture('D').isEmpty());
}

TEST_F(KeyDrillTest, LeavingDarkensWrongAndHeldKeysAndKeepsTheTarget) {
    start(6, u'?');      // key 191 with the left Shift
    drill.press('Q', 0); // wrong, released
    drill.release('Q');
    drill.press('W', 0);    // wrong, still held
    drill.press(191, 0);    // the target without its Shift: crossed, still held
    drill.press(32, kCtrl); // wrong, still held
    drill.leave();
    EXPECT_TRUE(drill.wrongKeys().empty());
    for (int key : {int('Q'), int('W'), 32})
        EXPECT_TRUE(drill.picture(key).isEmpty()) << key;
    EXPECT_EQ(drill.picture(191), QStringLiteral("Key191I"));
    EXPECT_EQ(drill.picture(kLeftShiftImage), QStringLiteral("Key16LI"));
    EXPECT_EQ(drill.finger(), 9);
    EXPECT_EQ(drill.wrongTotal(), 4);
    // A target already dark (a level started and ended at once) stays dark.
    drill.beginLevel(6);
    drill.leave();
    EXPECT_TRUE(drill.picture(191).isEmpty());
}

TEST_F(KeyDrillTest, StartingALevelDarkensTheOldTargetAndKeepsTheCounts) {
    start(6, u'~'); // key 192 with the right Shift
    drill.press('Z', 0);
    drill.press(192, kShift);
    drill.drawTarget([] { return fractionFor(6, u'{'); }); // 219 with the left Shift
    drill.release(192);
    drill.press('X', 0);
    drill.beginLevel(2);
    for (const KeyInfo& k : keyboardKeys())
        EXPECT_TRUE(drill.picture(k.code).isEmpty()) << k.code;
    EXPECT_EQ(drill.levelHits(), 0);
    EXPECT_EQ(drill.rightTotal(), 1);
    EXPECT_EQ(drill.wrongTotal(), 2);
    EXPECT_EQ(drill.lastTarget(), 10219);
    EXPECT_EQ(drill.level(), 2);
}

} // namespace
} // namespace qs
