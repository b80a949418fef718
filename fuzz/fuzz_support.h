#pragma once
// Shared bits of the fuzz targets: a scratch folder per process and a check that
// stops the run with a message (libFuzzer then saves the input as a crash).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#define QS_FUZZ_CHECK(cond)                                                                        \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace qs::fuzz {

// An empty folder of this process, emptied again on every call.
inline QString scratchFolder() {
    // In memory when possible: the store fsyncs every commit.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/qs-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/qs-fuzz-XXXXXX"));
    QS_FUZZ_CHECK(dir.isValid());
    QDir d(dir.path());
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QS_FUZZ_CHECK(d.remove(name));
    return dir.path();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QS_FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QS_FUZZ_CHECK(f.write(bytes) == bytes.size());
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace qs::fuzz
