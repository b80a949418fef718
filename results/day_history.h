#pragma once
// The day history: fourteen records of a day's average speed and accuracy per user,
// kept in the user's section of the settings store as Speed0..Speed13, Accur0..Accur13
// (record 0 the oldest, filled upwards, no gaps for days without a save) and "SDate",
// the day of the last saved record.
//
// Everything here is plain computation: the caller supplies the status bar captions,
// the running averages, today's date and a reader of the stored keys, and carries out
// the writes it gets back (in one store transaction, see day_record.h).
#include "shell/core/dates.h"
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qs {

constexpr int kDayRecords = 14;

// "Speed" / "Accur" followed by the record number 0..13, no blank.
QString speedKey(int record);
QString accurKey(int record);
inline const QString kSDateKey = QStringLiteral("SDate");

// Decimal text of a running average: "." as the decimal point in every locale, no
// exponent, no trailing zeros ("110", "122.5"); the shortest text that reads back as
// exactly the same double.
QString averageText(double value);

// Folds a shown figure into a running average: the mean of the two when the average is
// above 0, otherwise the shown text unchanged (so "97%" stays "97%"; the "%" is ignored
// when the text is read as a number).
QString foldAverage(const QString& average, const QString& shown);

// What a record stores for an average: the 16-bit integer of its numeric value, halves to
// the even neighbour (122.5 -> 122, 123.5 -> 124). A value outside the 16-bit range is
// held at the nearest end of it instead of being lost.
qint16 recordValue(const QString& average);

// The status bar captions the save reads: lblTool(0) page time, (1) speed ("150"),
// (2) accuracy ("97%").
struct StatusReadout {
    QString pageTime;
    QString speed;
    QString accuracy;
};

struct Averages {
    QString speed;
    QString accuracy;
};

// Reads a key of the user's section, giving the default when the key is missing.
using SectionReader = std::function<QString(const QString& key, const QString& defaultValue)>;

struct KeyWrite {
    QString key;
    QString value;
    bool operator==(const KeyWrite&) const = default;
};

struct DaySave {
    bool saves = false;           // false: nothing is to change, not even the averages
    Averages averages;            // the running averages after the save
    int record = 0;               // the record that receives today's values
    bool shifted = false;         // the oldest record was dropped to make room
    std::vector<KeyWrite> writes; // in the order they are to be made
};

// Computes one save of the day's record:
// - nothing when the speed or the page time caption is empty (no speed shown yet, or
//   the clock has not ticked);
// - the averages folded with the shown speed and accuracy;
// - the record: 0 for a user without "SDate"; the highest present record when "SDate"
//   is today; otherwise the next record after the highest present one, or, when all
//   fourteen are present, record 13 after moving every record one place down (the
//   oldest is dropped). An "SDate" that is not a date, or a later date than today,
//   counts as another day, so an existing record is never overwritten by mistake.
// - writes: the shift (if any), then Speed n, Accur n, then "SDate" = today.
// A record is present when its Speed key holds non-empty text.
DaySave planDaySave(const StatusReadout& status, const Averages& averages, const QDate& today,
                    const SectionReader& read);

} // namespace qs
