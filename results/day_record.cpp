#include "results/day_record.h"

#include "results/day_history.h"
#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"

namespace qs {

DaySaveOutcome saveDayRecord() {
    MainFrame* frame = qs::frame();
    Clock* clock = services().clock;
    SettingsStore* store = services().settings;
    if (!frame)
        return DaySaveOutcome::NotStored;
    PracticeSession& session = frame->session();
    // Figures already folded stay out: showing the results again, or closing the program
    // after it, without typing in between leaves the day's average where it is.
    if (!session.unfolded())
        return DaySaveOutcome::NothingToSave;
    const StatusReadout status{frame->toolCaption(0), session.speed(), session.accuracy()};
    if (status.speed.isEmpty() || status.pageTime.isEmpty())
        return DaySaveOutcome::NothingToSave;
    // Nobody signed in (slot 0): there is no section to save into.
    if (!clock || !store || QStrokeMain::UserNo < 1)
        return DaySaveOutcome::NotStored;

    const QDate today = dayOfDateTime(clock->now());
    const QString section = userSection(QStrokeMain::UserNo);
    const Averages before{QStrokeMain::AvgSpeed, QStrokeMain::AvgAccuracy};
    DaySave plan;
    // Reads and writes inside the transaction, so another copy's save cannot slip in
    // between what this one read and what it writes.
    const bool committed = store->transaction([&] {
        plan = planDaySave(status, before, today, [&](const QString& key, const QString& def) {
            return store->read(section, key, def);
        });
        for (const KeyWrite& w : plan.writes)
            if (!store->write(section, w.key, w.value))
                return false;
        return true;
    });
    if (!committed || !plan.saves)
        return DaySaveOutcome::NotStored;
    QStrokeMain::AvgSpeed = plan.averages.speed;
    QStrokeMain::AvgAccuracy = plan.averages.accuracy;
    session.markFolded();
    return DaySaveOutcome::Saved;
}

} // namespace qs

void QStrokeMain::SaveDayRecord() {
    qs::saveDayRecord();
}
