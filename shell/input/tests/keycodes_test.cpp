#include "shell/input/keycodes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace qs;

static VKey vk(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    return toVKey(e);
}

TEST(KeyCodes, LettersDigitsAndEditingKeys) {
    EXPECT_EQ(vk(Qt::Key_A).code, 65);
    EXPECT_EQ(vk(Qt::Key_Z).code, 90);
    EXPECT_EQ(vk(Qt::Key_5).code, 53);
    EXPECT_EQ(vk(Qt::Key_Return).code, 13);
    EXPECT_EQ(vk(Qt::Key_Enter).code, 13);
    EXPECT_EQ(vk(Qt::Key_Home).code, 36);
    EXPECT_EQ(vk(Qt::Key_Insert).code, 45);
}

TEST(KeyCodes, ShiftedSymbolsMapBackToTheirKey) {
    EXPECT_EQ(vk(Qt::Key_Colon, Qt::ShiftModifier).code, 186);
    EXPECT_EQ(vk(Qt::Key_Semicolon, Qt::ShiftModifier).code, 186);
    EXPECT_EQ(vk(Qt::Key_Exclam, Qt::ShiftModifier).code, 49);
    const VKey backtab = vk(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(backtab.code, 9);
    EXPECT_EQ(backtab.shift, kShift);
}

TEST(KeyCodes, ModifierMask) {
    EXPECT_EQ(vk(Qt::Key_V, Qt::ControlModifier).shift, kCtrl);
    EXPECT_EQ(vk(Qt::Key_Insert, Qt::ShiftModifier).shift, kShift);
    EXPECT_EQ(vk(Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier).shift,
              kShift | kCtrl | kAlt);
}
