#include "content/program_folder.h"

#include "content/practice_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace qs::content {

namespace {

// Whether this process may create and replace files in `folder` (access() asks the kernel,
// which also knows read-only mounts).
bool writableFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    return !path.isEmpty() && ::access(path.constData(), W_OK | X_OK) == 0;
}

QStringList practiceFilesIn(const QString& folder) {
    QStringList names;
    if (folder.isEmpty())
        return names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (isPracticeFileName(e.fileName()))
            names << e.fileName();
    }
    return names;
}

// Copies `from` to `to` unless a file of that name exists in any letter case; false with
// `error` set when the copy failed. `copied` tells whether a file was written.
bool seedOne(const QString& from, const QString& folder, const QString& name, bool& copied,
             QString& error) {
    copied = false;
    if (!findFile(folder, name).isEmpty())
        return true; // the user's own (or an earlier copy): never replaced
    const QString target = QDir(folder).filePath(name);
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part); // a remnant of a start killed while copying
    QFile source(from);
    if (!source.copy(part)) {
        error = QStringLiteral("%1: %2").arg(name, source.errorString());
        QFile::remove(part);
        return false;
    }
    // The installed files may be read-only; the user's copy is the user's to add to.
    QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::ReadOwner |
                                    QFileDevice::WriteOwner);
    // rename() never replaces an existing file: a file that appeared meanwhile stays.
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        if (!findFile(folder, name).isEmpty())
            return true;
        error = QStringLiteral("%1: cannot be put in place").arg(name);
        return false;
    }
    copied = true;
    return true;
}

} // namespace

bool isPracticeFileName(const QString& name) {
    return name.size() > 4 && (name.endsWith(QLatin1String(".qsd"), Qt::CaseInsensitive) ||
                               name.endsWith(QLatin1String(".qsl"), Qt::CaseInsensitive));
}

ProgramFolder resolveProgramFolder(const QString& executableDir, const QString& installedDir,
                                   const QString& dataHome) {
    ProgramFolder result;
    const QStringList besideExecutable = practiceFilesIn(executableDir);
    if (!besideExecutable.isEmpty() && writableFolder(executableDir)) {
        result.path = QDir::cleanPath(executableDir);
        return result;
    }
    const QStringList installed = practiceFilesIn(installedDir);
    if (!installed.isEmpty())
        result.seededFrom = QDir::cleanPath(installedDir);
    else if (!besideExecutable.isEmpty())
        result.seededFrom = QDir::cleanPath(executableDir);
    const QStringList& sources = installed.isEmpty() ? besideExecutable : installed;

    const QString userFolder = QDir::cleanPath(QDir(dataHome).filePath(kUserFolderName));
    if (dataHome.isEmpty() || !QDir().mkpath(userFolder) || !writableFolder(userFolder)) {
        result.path =
            result.seededFrom.isEmpty() ? QDir::cleanPath(executableDir) : result.seededFrom;
        result.error = QStringLiteral("The folder %1 cannot be created or written to.")
                           .arg(QDir::toNativeSeparators(userFolder));
        return result;
    }
    result.path = userFolder;
    result.userCopy = true;
    QStringList failures;
    for (const QString& name : sources) {
        bool copied = false;
        QString error;
        if (!seedOne(QDir(result.seededFrom).filePath(name), userFolder, name, copied, error))
            failures << error;
        else if (copied)
            result.copied << name;
    }
    if (!failures.isEmpty())
        result.error =
            QStringLiteral("Some practice files could not be copied to %1: %2")
                .arg(QDir::toNativeSeparators(userFolder), failures.join(QStringLiteral("; ")));
    return result;
}

} // namespace qs::content
