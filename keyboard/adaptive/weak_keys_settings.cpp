/*
 * Reads and writes a typist's ticked keys and target speed in their user section of the settings
 * store. Only slots 1 to 8 are used: for any other slot, reads return empty or default values and
 * writes do nothing.
 */
#include "keyboard/adaptive/weak_keys_settings.h"

#include "keyboard/adaptive/key_confidence.h"
#include "shell/core/settings.h"

#include <QStringList>

namespace qs::adaptive {

namespace {

// Bounds for an accepted stored target speed, in keys per minute.
constexpr double kSlowestTarget = 10.0;
constexpr double kFastestTarget = 1000.0;

bool isUser(int userNo) {
    return userNo >= 1 && userNo <= 8;
}

} // namespace

std::vector<int> readTickedKeys(int userNo) {
    std::vector<int> keys;
    if (!isUser(userNo))
        return keys;
    const QString stored = ReadSetting(userSection(userNo), kTickedKeysSetting, QString());
    // Runs of blanks are skipped, so "81  80" still gives two keys.
    for (const QString& part : stored.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int key = part.toInt(&ok);
        // Entries outside 1..255, such as "0" or "300", are dropped.
        if (ok && key > 0 && key < 256)
            keys.push_back(key);
    }
    return keys;
}

void writeTickedKeys(int userNo, std::span<const int> keys) {
    if (!isUser(userNo))
        return;
    QStringList parts;
    for (int key : keys)
        parts << QString::number(key);
    // Keys are not checked on write; readTickedKeys drops bad ones later.
    WriteSetting(userSection(userNo), kTickedKeysSetting, parts.join(u' '));
}

double readTargetSpeed(int userNo) {
    if (!isUser(userNo))
        return kDefaultTargetSpeed;
    bool ok = false;
    const double speed =
        ReadSetting(userSection(userNo), kTargetSpeedSetting, QString()).toDouble(&ok);
    return ok && speed >= kSlowestTarget && speed <= kFastestTarget ? speed : kDefaultTargetSpeed;
}

void writeTargetSpeed(int userNo, double keysPerMinute) {
    // No range check here; readTargetSpeed falls back to the default for an out-of-range value.
    if (isUser(userNo))
        WriteSetting(userSection(userNo), kTargetSpeedSetting, QString::number(keysPerMinute));
}

Typist storedChoices(int userNo) {
    Typist t;
    t.ticked = readTickedKeys(userNo);
    t.targetSpeed = readTargetSpeed(userNo);
    return t;
}

} // namespace qs::adaptive
