// The settings store opening a file of arbitrary content. It never crashes; afterwards
// it is usable (a write reads back). A file it could not use as a store was moved aside
// unchanged, so nothing of the user's is lost; a file it kept is still a store.
#include "fuzz/fuzz_support.h"
#include "shell/core/settings.h"

#include <QDir>

using namespace qs;
using namespace qs::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    const QString folder = scratchFolder();
    const QString path = folder + QStringLiteral("/QStroke.sqlite3");
    writeFile(path, bytes);

    {
        SettingsStore store(path);
        QS_FUZZ_CHECK(store.isOpen());
        QS_FUZZ_CHECK(
            store.write(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("value")));
        QS_FUZZ_CHECK(store.read(QStringLiteral("fuzz"), QStringLiteral("key"), QString()) ==
                      QLatin1String("value"));
    }

    const QStringList aside =
        QDir(folder).entryList({QStringLiteral("QStroke.sqlite3.corrupt-*")}, QDir::Files);
    QStringList movedFiles;
    for (const QString& name : aside)
        if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm")))
            movedFiles << name;
    QS_FUZZ_CHECK(movedFiles.size() <= 1);
    if (movedFiles.size() == 1) {
        QFile moved(folder + u'/' + movedFiles.front());
        QS_FUZZ_CHECK(moved.open(QIODevice::ReadOnly));
        QS_FUZZ_CHECK(moved.readAll() == bytes);
    }

    // Reopening finds the value: whatever was kept or begun is a store now.
    SettingsStore again(path);
    QS_FUZZ_CHECK(again.read(QStringLiteral("Fuzz"), QStringLiteral("Key"), QString()) ==
                  QLatin1String("value"));
    QS_FUZZ_CHECK(QDir(folder).entryList({QStringLiteral("QStroke.sqlite3.corrupt-*")},
                                         QDir::Files) == aside);
    return 0;
}
