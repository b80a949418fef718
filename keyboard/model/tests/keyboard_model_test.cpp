// The keyboard model: target codes of characters, their decoding, fingers, levels,
// picture names and the drawing's keys.
#include "keyboard/model/keyboard_model.h"

#include "shell/core/twips.h"

#include <QRect>
#include <QSet>
#include <gtest/gtest.h>

namespace qs {
namespace {

// A code of 0 means the character is no target: lower-case letters, unshifted jamo, space, tab,
// NUL and é all give it. Unshifted keys, digits among them, are their bare key codes, while a
// shifted character adds 1000 (right Shift) or 10000 (left Shift) to its key, so ~ on key 192 is
// 1192 and : on key 186 is 10186.
TEST(GetKeyCode, GivesTheTargetOfEachKindOfCharacter) {
    struct Case {
        char16_t c;
        int code;
    };
    const Case cases[] = {
        {u'A', 65},         {u'M', 77},         {u'Z', 90},        {u'a', 0},
        {u'm', 0},          {u'\u3143', 1081}, // ㅃ: Q with the right Shift
        {u'\u3149', 1087},  {u'\u3138', 1069},  {u'\u3132', 1082}, {u'\u3146', 1084},
        {u'\u3152', 10079}, {u'\u3156', 10080}, // ㅖ: P with the left Shift
        {u'\u3142', 0},                         // ㅂ, unshifted jamo: not a target
        {u'`', 192},        {u'/', 191},        {u';', 186},       {u'~', 1192},
        {u'^', 1054},       {u'&', 10055},      {u')', 10048},     {u':', 10186},
        {u'"', 10222},      {u'?', 10191},      {u'1', 49},        {u'0', 48},
        {u'9', 57}, // digits: their own keys, unshifted
        {u' ', 0},          {u'\t', 0},         {u'\0', 0},        {u'\u00e9', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetKeyCode(QChar(c.c)), c.code) << "U+" << std::hex << int(c.c);
}

// The cases sit on both sides of each band: above 10000 a code loses 10000 and takes Shift 1,
// above 1000 up to 10000 it loses 1000 and takes Shift 2, otherwise it is the key itself. So 1000
// stays key 1000 unshifted and 10000, not above its band, falls to key 9000 with Shift 2.
TEST(DecodeTarget, SplitsKeyAndShiftAtTheBoundaries) {
    struct Case {
        int code, key, shift;
    };
    const Case cases[] = {
        {65, 65, 0},   {1000, 1000, 0}, {1001, 1, 2},    {1081, 81, 2}, {10000, 9000, 2},
        {10001, 1, 1}, {10080, 80, 1},  {10191, 191, 1}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        const TargetKey t = decodeTarget(c.code);
        EXPECT_EQ(t.key, c.key) << c.code;
        EXPECT_EQ(t.shiftState, c.shift) << c.code;
    }
}

// Finger numbers run 0 to 9 from the left little finger to the right one; the thumbs, 4 and 5, own
// none of these keys.
TEST(Fingers, EachKeyHasTheFingerOfTheFingerTable) {
    const struct {
        int finger;
        std::vector<int> keys;
    } table[] = {
        {0, {'Q', 'A', 'Z', '1', 192}},
        {1, {'W', 'S', 'X', '2'}},
        {2, {'E', 'D', 'C', '3'}},
        {3, {'R', 'F', 'V', 'T', 'G', 'B', '4', '5', '6'}},
        {6, {'Y', 'H', 'N', 'U', 'J', 'M', '7'}},
        {7, {'I', 'K', '8', 188}},
        {8, {'O', 'L', '9', 190}},
        {9, {'P', '0', 219, 221, 220, 186, 222, 191, 189, 187}},
    };
    QSet<int> assigned;
    for (const auto& row : table) {
        for (int key : row.keys) {
            // The finger passed in, 5, belongs to no row of the table, so a key that fell through
            // to it could never pass as assigned.
            EXPECT_EQ(fingerOfKey(key, 5), row.finger) << key;
            assigned.insert(key);
        }
    }
    // Every other key of the drawing, and a key that is not drawn, leave the finger as it is.
    for (const KeyInfo& k : keyboardKeys()) {
        if (!assigned.contains(k.code)) {
            EXPECT_EQ(fingerOfKey(k.code, 5), 5) << k.code;
        }
    }
    // With 0 passed in, 6 and 7 still go to the index fingers of opposite hands, the boundary
    // between the halves.
    EXPECT_EQ(fingerOfKey(54, 0), 3); // 6: left index finger
    EXPECT_EQ(fingerOfKey(55, 0), 6); // 7: right index finger
    EXPECT_EQ(fingerOfKey(37, 4), 4); // an arrow key
    EXPECT_EQ(fingerOfKey(kVkShift, 8), 8);
}

// The names count the left hand from its little finger inward and the right hand from its thumb
// outward.
TEST(Fingers, TenNamedFingersWithTheirMarks) {
    const auto fingers = keyboardFingers();
    ASSERT_EQ(fingers.size(), 10u);
    EXPECT_STREQ(fingers[0].name, "LEFTHAND LAST FINGER");
    EXPECT_STREQ(fingers[1].name, "LEFTHAND 3'TH FINGER");
    EXPECT_STREQ(fingers[3].name, "LEFTHAND FIRST FINGER");
    EXPECT_STREQ(fingers[4].name, "LEFTHAND THUMB");
    EXPECT_STREQ(fingers[5].name, "RIGHTHAND THUMB");
    EXPECT_STREQ(fingers[7].name, "RIGHTHAND 2'ND FINGER");
    EXPECT_STREQ(fingers[9].name, "RIGHTHAND LAST FINGER");
    const FingerInfo& ring = fingers[8];
    // The ring finger's mark, index 8 between the right middle and little fingers, is pinned to
    // its exact rectangle.
    EXPECT_EQ(QRect(ring.left, ring.top, ring.width, ring.height), QRect(5175, 3990, 240, 210));
    // The marks lie under the keyboard, left hand left of the right hand.
    for (size_t i = 0; i + 1 < fingers.size(); ++i)
        EXPECT_LT(fingers[i].left, fingers[i + 1].left) << i;
    for (const FingerInfo& f : fingers)
        EXPECT_GT(f.top, 2985 + 390) << f.name;
}

TEST(Levels, EveryCharacterOfEveryGroupIsADrawnTargetWithAFinger) {
    // Level 6 is the largest group and level 5, with two characters, the shortest level to finish.
    const int lengths[kKeyLevelCount] = {7, 4, 12, 4, 5, 2, 42};
    const QStringList captions = keyLevelCaptions();
    ASSERT_EQ(captions.size(), kKeyLevelCount);
    EXPECT_EQ(captions.first(), QStringLiteral(" Basic sentence"));
    EXPECT_EQ(captions.last(), QStringLiteral(" Number / Code"));
    for (int level = 0; level < kKeyLevelCount; ++level) {
        const QString group = keyLevelGroup(level);
        EXPECT_EQ(group.size(), lengths[level]) << level;
        QSet<int> codes;
        for (QChar c : group) {
            const int code = GetKeyCode(c);
            ASSERT_NE(code, 0) << level << " " << c.toLatin1();
            codes.insert(code);
            const TargetKey t = decodeTarget(code);
            const KeyInfo* key = findKey(t.key);
            ASSERT_NE(key, nullptr) << code;
            EXPECT_NE(key->finger, kNoFinger) << code;
            // The Shift to hold is that of the other hand.
            if (t.shiftState != 0) {
                // Shift 1, whose picture is the left Shift, goes with a right-hand finger (5 to
                // 9), and Shift 2 with a left-hand one.
                EXPECT_EQ(t.shiftState == 1, key->finger >= 5) << code;
            }
        }
        // The set drops duplicates, so a size equal to the group's means no two characters share a
        // target code.
        EXPECT_EQ(codes.size(), group.size()) << "no target twice in level " << level;
    }
    EXPECT_TRUE(keyLevelGroup(6).startsWith(QStringLiteral("1234567890`-=")));
    EXPECT_TRUE(keyLevelGroup(-1).isEmpty());
    EXPECT_TRUE(keyLevelGroup(kWeakKeysLevel + 1).isEmpty());
}

// A level is over once the hits exceed 2 x length x Retry, and the keys left are that product plus
// one minus the hits, never below 0: for length 7 and Retry 1 that is 15. Retry 0 ends at the
// first hit, a negative Retry before any; 2 x 42 x 32767 = 2752428 needs a wider type than the
// Retry count's.
TEST(Levels, ALevelIsOverAfterTwiceItsLengthTimesTheRetryCount) {
    struct Case {
        qint32 hits;
        int length;
        qint16 recur;
        bool over;
        qint32 left; // right keys still needed
    };
    const Case cases[] = {
        {0, 7, 1, false, 15},
        {14, 7, 1, false, 1},
        {15, 7, 1, true, 0},
        {16, 7, 1, true, 0}, // after "Finish exercise of keyboard" the count goes on
        {4, 2, 1, false, 1},
        {5, 2, 1, true, 0},
        {0, 42, 1, false, 85},
        {0, 7, 0, false, 1},
        {1, 7, 0, true, 0},
        {0, 42, -1, true, 0},
        {0, 2, -32768, true, 0},
        {0, 12, 3, false, 73},
        {2752428, 42, 32767, false, 1},
        {2752429, 42, 32767, true, 0}, // 2 x 42 x 32767 does not fit 16 bits
        {0, 42, 32767, false, 2752429},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyLevelOver(c.hits, c.length, c.recur), c.over)
            << c.hits << " " << c.length << " " << c.recur;
        EXPECT_EQ(keyLevelRightKeysLeft(c.hits, c.length, c.recur), c.left)
            << c.hits << " " << c.length << " " << c.recur;
    }
}

// The position is r x length + 0.5 rounded half to even and counted from 1, so 0 and length + 1
// name no character: 0.25 x 2 + 0.5 = 1.0 gives 1, 0.5 x 2 + 0.5 = 1.5 gives 2, 0.0 x 7 + 0.5 =
// 0.5 gives 0. A fraction (i + 0.5) / length, as the drill tests use, lands on i + 1.
TEST(Levels, DrawnPositionsRoundHalfToEven) {
    struct Case {
        double r;
        int length, position;
    };
    const Case cases[] = {
        {0.0, 7, 0},                      // no character: drawn again
        {0.01, 7, 1},       {0.25, 2, 1}, // 1.0
        {0.5, 2, 2},                      // 1.5
        {0.75, 2, 2},                     // 2.0
        {0.5, 7, 4},                      // 4.0
        {3.0 / 14, 7, 2},                 // about 2.0
        {0.9, 42, 38},      {0.99, 2, 2},
        {0.99999999, 7, 8}, // 1.0 in single precision: 7.5 rounds to 8, past the group
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawKeyPosition(c.r, c.length), c.position) << c.r << " " << c.length;
}

TEST(Pictures, NamesOfKeyAndShiftPictures) {
    EXPECT_EQ(pictureName(65, 'I'), QStringLiteral("Key65I"));
    EXPECT_EQ(pictureName(8, 'P'), QStringLiteral("Key8P"));
    EXPECT_EQ(pictureName(222, 'X'), QStringLiteral("Key222X"));
    EXPECT_EQ(shiftPictureName(1), QStringLiteral("Key16LI"));
    EXPECT_EQ(shiftPictureName(2), QStringLiteral("Key16RI"));
    EXPECT_TRUE(shiftPictureName(0).isEmpty());
}

// Every pair of rectangles is compared, so an overlap names both codes; findKey must hand back the
// table's own entry.
TEST(Drawing, KeysLieApartOnThePageWithAGapBetweenTheHalves) {
    const auto keys = keyboardKeys();
    EXPECT_EQ(keys.size(), 58u);
    QSet<int> codes;
    const QRect page(0, 0, kPageWidthTw, kPageHeightTw);
    for (size_t i = 0; i < keys.size(); ++i) {
        const QRect r(keys[i].left, keys[i].top, keys[i].width, keys[i].height);
        EXPECT_TRUE(page.contains(r)) << keys[i].code;
        EXPECT_FALSE(codes.contains(keys[i].code)) << keys[i].code;
        codes.insert(keys[i].code);
        EXPECT_EQ(findKey(keys[i].code), &keys[i]);
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(
                r.intersects(QRect(keys[j].left, keys[j].top, keys[j].width, keys[j].height)))
                << keys[i].code << " " << keys[j].code;
    }
    // Plain Shift, Ctrl and Alt, the composing code 229, an arrow and the Shift-coded 1019 and
    // 10019 have no drawn key.
    for (int code : {16, 17, 18, 1019, 0, 229, 37, 10019})
        EXPECT_EQ(findKey(code), nullptr) << code;
    const KeyInfo* a = findKey('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(QRect(a->left, a->top, a->width, a->height), QRect(900, 2145, 495, 390));
    // Between 6 and 7, T and Y, G and H, B and N lies more than a key's pitch of room.
    const int pairs[][2] = {{'6', '7'}, {'T', 'Y'}, {'G', 'H'}, {'B', 'N'}};
    for (const auto& pair : pairs) {
        const KeyInfo* l = findKey(pair[0]);
        const KeyInfo* r = findKey(pair[1]);
        EXPECT_GE(r->left - (l->left + l->width), 200) << char(pair[0]);
    }
    // Both Shift keys are drawn under Shift-coded numbers, while plain 16 finds nothing.
    EXPECT_STREQ(findKey(1016)->label, "Shift");
    EXPECT_STREQ(findKey(10016)->label, "Shift");
}

} // namespace
} // namespace qs
