// Child process for the settings store tests: writes to a store file the way a second
// copy of the program would, and reports on stdout after every write that returned.
//
//   qs_settings_writer <file> keys <section> <count>
//       writes "k<i>" = "v<i>" and "Shared"/"Last" = "<section>:<i>" for i < count;
//       prints i + 1 after each pair has been written.
//   qs_settings_writer <file> batches <section> <count>
//       writes "b<i>_0" .. "b<i>_4" = "<i>" in one transaction for i < count;
//       prints i + 1 after each transaction has committed.
//   qs_settings_writer <file> increment <count>
//       count times, in one transaction each: reads "Counter"/"N", writes it plus one.
// Exit code 0 when every write succeeded, 1 when one failed, 2 when the store did not
// open, 3 on bad arguments.
#include "shell/core/convert.h"
#include "shell/core/services.h"
#include "shell/core/settings.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4)
        return 3;
    qs::SettingsStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.isOpen())
        return 2;
    // Several writers on a loaded machine: each waits as long as it takes.
    store.setLockWait(60000);
    qs::services().settings = &store;
    const std::string mode = argv[2];

    if (mode == "keys" && argc == 5) {
        const QString section = QString::fromLocal8Bit(argv[3]);
        const long count = std::strtol(argv[4], nullptr, 10);
        for (long i = 0; i < count; ++i) {
            const QString n = qs::Str(i);
            if (!store.write(section, QStringLiteral("k") + n, QStringLiteral("v") + n))
                return 1;
            WriteSetting(QStringLiteral("Shared"), QStringLiteral("Last"), section + u':' + n);
            std::printf("%ld\n", i + 1);
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == "batches" && argc == 5) {
        const QString section = QString::fromLocal8Bit(argv[3]);
        const long count = std::strtol(argv[4], nullptr, 10);
        for (long i = 0; i < count; ++i) {
            const bool committed = store.transaction([&] {
                for (int j = 0; j < 5; ++j)
                    if (!store.write(section, QStringLiteral("b%1_%2").arg(i).arg(j), qs::Str(i)))
                        return false;
                return true;
            });
            if (!committed)
                return 1;
            std::printf("%ld\n", i + 1);
            std::fflush(stdout);
        }
        return 0;
    }
    if (mode == "increment" && argc == 4) {
        const long count = std::strtol(argv[3], nullptr, 10);
        for (long i = 0; i < count; ++i) {
            const bool committed = store.transaction([&] {
                const double n = qs::Val(ReadSetting(QStringLiteral("Counter"), QStringLiteral("N"),
                                                     QStringLiteral("0")));
                return store.write(QStringLiteral("Counter"), QStringLiteral("N"),
                                   qs::Str(qint64(n) + 1));
            });
            if (!committed)
                return 1;
        }
        return 0;
    }
    return 3;
}
