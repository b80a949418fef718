/*
 * Builds the texts the user is told about the settings store from a StoreHealth.
 * storeOpeningMessage chooses a text by the state found when the store was opened.
 * storeWriteMessage names the file, the write failure and what was not stored, turning each
 * section/key name into a user-facing group through describeKey and dropping repeats in
 * describeStoredKeys. writesWereExpectedToFail lets a caller skip the write message when the
 * opening message already said nothing can be kept. No state is kept between calls.
 */
#include "shell/core/store_message.h"

#include <QRegularExpression>

namespace qs {

namespace {

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Splits at the first slash and compares both halves in lower case, so "USER3/Speed4" gives
// section "user3" and key "speed4". With no slash, indexOf gives -1, and both halves are then the
// whole text.
QString describeKey(const QString& sectionAndKey) {
    const qsizetype slash = sectionAndKey.indexOf(u'/');
    const QString section = sectionAndKey.left(slash).toLower();
    const QString key = sectionAndKey.mid(slash + 1).toLower();
    if (section == QLatin1String("config"))
        return QStringLiteral("the options");
    if (section == QLatin1String("currentuser"))
        return QStringLiteral("who signed in last");
    // Only the sections user1 to user8 count as user sections; "user9" or "user10" end as "other
    // settings".
    static const QRegularExpression user(QStringLiteral("^user[1-8]$"));
    if (user.match(section).hasMatch()) {
        if (key == QLatin1String("selpan") || key == QLatin1String("sellevel"))
            return QStringLiteral("the mode and level last used");
        // "Speed0".."Speed13", "Accur0".."Accur13" and "SDate" are the daily history;
        // "Speed" and "Accur" alone belong to adding and deleting users, like "Name".
        const bool daySlot = key.size() > 5 && (key.startsWith(QLatin1String("speed")) ||
                                                key.startsWith(QLatin1String("accur")));
        if (daySlot || key == QLatin1String("sdate"))
            return QStringLiteral("today's results");
        return QStringLiteral("the list of users");
    }
    if (section.startsWith(QLatin1String("score")))
        return QStringLiteral("the score board");
    return QStringLiteral("other settings");
}

} // namespace

QStringList describeStoredKeys(const QStringList& notStored) {
    // For example "user1/Speed0", "user1/Accur0", "Config/Sound" give "today's results", "the
    // options": the second key repeats the first description and is dropped.
    QStringList out;
    for (const QString& k : notStored) {
        const QString d = describeKey(k);
        if (!out.contains(d))
            out.append(d);
    }
    return out;
}

bool writesWereExpectedToFail(const StoreHealth& health) {
    return health.state == StoreState::ReadOnly || health.state == StoreState::Unavailable;
}

QString storeOpeningMessage(const StoreHealth& health) {
    const QString file = quoted(health.path);
    switch (health.state) {
    case StoreState::Usable:
        return {};
    case StoreState::ReadOnly:
        return QStringLiteral("Options and results cannot be kept: the settings file %1 can "
                              "only be read (%2).\r\nThe program works as usual, but nothing "
                              "changed or practised in this run is kept.")
            .arg(file, health.reason);
    case StoreState::Unavailable:
        return QStringLiteral("Options and results cannot be kept: the settings file %1 "
                              "cannot be opened (%2).\r\nThe program works as usual, but "
                              "without the users, options and results stored before, and "
                              "nothing of this run is kept.")
            .arg(file, health.reason);
    case StoreState::MovedAside:
        // Names the file the old store was kept as; health.reason is not part of this text.
        return QStringLiteral("The settings file %1 could not be used. It was kept as %2 and "
                              "a fresh one was begun: users, options, results and the score "
                              "board start anew.")
            .arg(file, quoted(health.keptName));
    }
    // Reached only for a state value that none of the cases names, and it gives no text.
    return {};
}

QString storeWriteMessage(const StoreHealth& health) {
    if (health.notStored.isEmpty())
        return {};
    QString why = health.writeFailure;
    // The lock note is added only when writeFailure does not already speak of a lock, so it is not
    // said twice.
    if (health.locked && !why.contains(QLatin1String("locked")))
        why += QStringLiteral("; it was also locked by another program");
    // The third argument joins the groups with commas, as in "the options, today's results".
    return QStringLiteral("Not stored in the settings file %1 (%2): %3.\r\nThe program goes "
                          "on; what was not stored is lost when it ends.")
        .arg(quoted(health.path), why,
             describeStoredKeys(health.notStored).join(QStringLiteral(", ")));
}

} // namespace qs
