#include "assets/resources.h"

#include <gtest/gtest.h>

TEST(Resources, BitmapsAreFoundWithoutRegardToCase) {
    const QPixmap icon = qs::loadBitmap(QStringLiteral("APPICON"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(qs::bitmapPath(QStringLiteral("appicon")), qs::bitmapPath(QStringLiteral("AppIcon")));
    EXPECT_TRUE(qs::loadBitmap(QStringLiteral("NoSuchPicture")).isNull());
}
