#pragma once
// What a typist chose for the "My weak keys" levels, kept in their own section of the
// settings store beside the keys the program has always kept there: the keys they ticked
// to drill, and their target speed.
#include "keyboard/adaptive/weak_keys.h"

#include <QString>
#include <span>
#include <vector>

namespace qs::adaptive {

// Keys of the user's section: "WeakKeys" holds the ticked keys as decimal key codes
// separated by blanks ("81 80"), "TargetSpeed" the target in keys per minute.
inline const QString kTickedKeysSetting = QStringLiteral("WeakKeys");
inline const QString kTargetSpeedSetting = QStringLiteral("TargetSpeed");

// The ticked keys of user slot userNo, in the order stored; none for no user (0) or
// nothing stored. Anything that is not a key code is skipped.
std::vector<int> readTickedKeys(int userNo);
// Stores them; nothing for no user.
void writeTickedKeys(int userNo, std::span<const int> keys);

// The user's target speed, kDefaultTargetSpeed when none is stored or it is not a
// number from 10 to 1000.
double readTargetSpeed(int userNo);
void writeTargetSpeed(int userNo, double keysPerMinute);

// The user's ticked keys and target speed, with no history: what the weak-key levels know
// until the key statistics are read in.
Typist storedChoices(int userNo);

} // namespace qs::adaptive
