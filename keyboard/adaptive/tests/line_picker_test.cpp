// The lines of the short-sentence "My weak keys" level: the keys a line is typed with
// (Korean through the two-set keys), the pick on a small fixture of English and Korean
// lines, and the draw from the pick.
#include "keyboard/adaptive/line_picker.h"

#include <gtest/gtest.h>

#include <vector>

namespace qs::adaptive {
namespace {

TEST(LinePicker, KeysOfALine) {
    struct Case {
        QString line;
        std::vector<int> keys;
    } cases[] = {
        {QStringLiteral("Hi, yo!"), {72, 73, 188, 89, 79, 49}},
        // 닭: ㄷ E, ㅏ K, ㄺ F R.  ㄲ and ㅆ are Shift on R and T: the same physical keys.
        {QStringLiteral("닭"), {69, 75, 70, 82}},
        {QStringLiteral("ㄲ았"), {82, 68, 75, 84}},
        // 와: ㅇ D, ㅘ H K (a vowel typed with two keys).
        {QStringLiteral("와 1"), {68, 72, 75, 49}},
        {QStringLiteral("\t é€ "), {}},
    };
    for (const Case& c : cases) {
        std::vector<int> keys;
        appendLineKeys(c.line, keys);
        EXPECT_EQ(keys, c.keys) << c.line.toStdString();
    }
}

// Focus Q and Z. Keys and focus keys per line in the comments.
const std::vector<QString> kMaterial = {
    QStringLiteral("quiz"),         // 0: 4 keys, 2 focus
    QStringLiteral("hello world"),  // 1: 10, 0
    QStringLiteral("바보"),         // 2: ㅂ Q ㅏ K ㅂ Q ㅗ H: 4, 2
    QStringLiteral("the lazy dog"), // 3: 10, 1
    QStringLiteral("apples"),       // 4: 6, 0
    QStringLiteral("쿠키"),         // 5: ㅋ Z ㅜ N ㅋ Z ㅣ L: 4, 2
    QStringLiteral("  sun  "),      // 6: 3, 0
    QStringLiteral("mango"),        // 7: 5, 0
    QStringLiteral("zoo"),          // 8: 3, 1
};

TEST(LinePicker, PicksTheDensestRealLinesThatKeepThreeTimesTheShare) {
    const std::vector<int> focus = {81, 90};
    struct Case {
        const char* name;
        std::vector<QString> material;
        std::vector<int> focus;
        std::vector<int> picked;
        double ratio;
    } cases[] = {
        // Material share 8 / 49. The three lines of share 1/2 give 3.06 times that;
        // adding "zoo" (7 / 15) would fall under 3.
        {"English and Korean", kMaterial, focus, {0, 2, 5}, 0.5 / (8.0 / 49)},
        // Only Korean carries the focus key ㅠ (B): the one Korean line is picked.
        {"a key only Hangul types here",
         {QStringLiteral("hello"), QStringLiteral("유리"), QStringLiteral("cat")},
         {66},
         {1},
         (1.0 / 4) / (1.0 / 12)},
        // Three times the share is out of reach when the focus is most of the material:
        // the densest lines are taken.
        {"ratio out of reach",
         {QStringLiteral("aa"), QStringLiteral("ab"), QStringLiteral("aaa")},
         {65},
         {0, 2},
         1.0 / (6.0 / 7)},
        {"no line holds a focus key", kMaterial, {192}, {}, 0.0},
        {"no focus", kMaterial, {}, {}, 0.0},
    };
    for (const Case& c : cases) {
        const LinePick pick = pickFocusLines(c.material, c.focus);
        EXPECT_EQ(pick.lines, c.picked) << c.name;
        EXPECT_NEAR(pick.ratio(), c.ratio, 1e-9) << c.name;
    }
    EXPECT_GE(pickFocusLines(kMaterial, focus).ratio(), kWantedFocusRatio);
}

TEST(LinePicker, DrawIsUniformAndNeverRepeatsTheLastLine) {
    struct Case {
        int count, last;
        double r;
        int line;
    } cases[] = {
        {0, -1, 0.5, -1}, {1, 0, 0.9, 0},  {3, -1, 0.0, 0}, {3, -1, 0.5, 1},
        {3, -1, 0.99, 2}, {3, 1, 0.0, 0},  {3, 1, 0.49, 0}, {3, 1, 0.5, 2},
        {3, 1, 0.99, 2},  {3, 2, 0.99, 1}, {3, 0, 1.0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawLine(c.count, c.last, [&] { return c.r; }), c.line)
            << c.count << " " << c.last << " " << c.r;
}

} // namespace
} // namespace qs::adaptive
