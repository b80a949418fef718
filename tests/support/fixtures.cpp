/*
 * SetUp gives each test a fresh program folder and settings store, swaps the fakes into the global
 * services and frame, and saves the services it replaced; TearDown undoes these steps in reverse
 * order and restores the saved services.
 */
#include "tests/support/fixtures.h"

#include "shell/core/mainframe.h"
#include "shell/core/qstrokemain.h"

#include <QFile>
#include <sqlite3.h>

namespace qs::test {

void ServicesFixture::SetUp() {
    ASSERT_TRUE(appDir.isValid());
    ASSERT_TRUE(storeDir.isValid());
    QStrokeMain::ResetAll();
    QStrokeMain::AppPath = appDir.path();
    store = std::make_unique<SettingsStore>(storeDir.filePath(QStringLiteral("QStroke.sqlite3")));
    saved_ = services();
    services() = {&clock, &random, &dialogs, &sound, &pause, store.get()};
    setFrame(&frame);
}

void ServicesFixture::TearDown() {
    // The frame is cleared and the saved services are restored before the store is freed, so no
    // service still points at the destroyed store.
    setFrame(nullptr);
    services() = saved_;
    store.reset();
    QStrokeMain::ResetAll();
}

QString ServicesFixture::appFile(const QString& name) const {
    return appDir.filePath(name);
}

void ServicesFixture::writeAppFile(const QString& name, const QByteArray& bytes) const {
    QFile f(appFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ServicesFixture::readAppFile(const QString& name) const {
    QFile f(appFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ServicesFixture::refuseStoreWrites(const QString& key) const {
    ASSERT_TRUE(store->createNow()); // the triggers need the store's table
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store->filePath().toUtf8().constData(), &db), SQLITE_OK);
    // One trigger for inserts and one for updates, so neither a new key nor a changed value gets
    // through; key "Speed" gives refuse_Speed_INSERT and refuse_Speed_UPDATE.
    for (const char* when : {"INSERT", "UPDATE"}) {
        const QByteArray sql = QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON settings "
                                              "WHEN NEW.key = '%1' BEGIN SELECT "
                                              "RAISE(ABORT, 'refused'); END;")
                                   .arg(key, QString::fromLatin1(when))
                                   .toUtf8();
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The triggers are kept in the database file, so they outlive this connection and also bind
    // the store's own connection.
    sqlite3_close(db);
}

} // namespace qs::test
