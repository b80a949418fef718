// The typist's choices in the settings store: ticked keys and target speed read back as
// written, what is not a key or a sensible speed is ignored, and no user keeps nothing.
#include "keyboard/adaptive/weak_keys_settings.h"
#include "shell/core/settings.h"
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>

namespace qs::adaptive {
namespace {

using WeakKeysSettings = test::ServicesFixture;

TEST_F(WeakKeysSettings, TickedKeysAndSpeedReadBackPerUser) {
    const std::vector<int> ticked = {81, 80, 186};
    writeTickedKeys(3, ticked);
    writeTargetSpeed(3, 240);
    EXPECT_EQ(readTickedKeys(3), ticked);
    EXPECT_EQ(readTargetSpeed(3), 240);
    EXPECT_EQ(ReadSetting(QStringLiteral("user3"), QStringLiteral("WeakKeys"), {}),
              QStringLiteral("81 80 186"));
    // Another user has chosen nothing.
    EXPECT_TRUE(readTickedKeys(4).empty());
    EXPECT_EQ(readTargetSpeed(4), kDefaultTargetSpeed);
    // Unticking every key leaves none.
    writeTickedKeys(3, {});
    EXPECT_TRUE(readTickedKeys(3).empty());
    const Typist t = storedChoices(3);
    EXPECT_TRUE(t.history.empty());
    EXPECT_EQ(t.targetSpeed, 240);
}

TEST_F(WeakKeysSettings, WhatIsNotAKeyOrASpeedIsIgnored) {
    struct Case {
        const char* keys;
        std::vector<int> ticked;
        const char* speed;
        double target;
    } cases[] = {
        {"81  x 80 -3 300 0", {81, 80}, "abc", kDefaultTargetSpeed},
        {"", {}, "9", kDefaultTargetSpeed},
        {" 65 ", {65}, "1000", 1000},
        {"65,66", {}, "1001", kDefaultTargetSpeed},
    };
    for (const Case& c : cases) {
        WriteSetting(QStringLiteral("user1"), kTickedKeysSetting, QString::fromLatin1(c.keys));
        WriteSetting(QStringLiteral("user1"), kTargetSpeedSetting, QString::fromLatin1(c.speed));
        EXPECT_EQ(readTickedKeys(1), c.ticked) << c.keys;
        EXPECT_EQ(readTargetSpeed(1), c.target) << c.speed;
    }
    // No user signed in: nothing is read or written.
    writeTickedKeys(0, std::vector<int>{65});
    EXPECT_TRUE(readTickedKeys(0).empty());
    EXPECT_EQ(ReadSetting(QStringLiteral("user0"), kTickedKeysSetting, QStringLiteral("-")),
              QStringLiteral("-"));
}

} // namespace
} // namespace qs::adaptive
