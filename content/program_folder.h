#pragma once
// Which folder is the program folder (AppPath), the one folder the practice readers and the
// editor use. Run from where it was built, the program keeps its practice files beside the
// executable and writes there. Installed, that folder is read-only, so each user practises
// on a copy of the installed files in the user's own data folder; the editor then adds to
// that copy and the installed files never change.
#include <QString>
#include <QStringList>

namespace qs::content {

// The user's copy lives in this folder under the user's data home ($XDG_DATA_HOME, by
// default ~/.local/share).
inline const QString kUserFolderName = QStringLiteral("QStroke");

// True for the names of practice files: "*.qsd" and "*.qsl" in any letter case.
bool isPracticeFileName(const QString& name);

struct ProgramFolder {
    QString path;          // the program folder
    bool userCopy = false; // path is the user's copy (seeded from `seededFrom`)
    QString seededFrom;    // where missing files are copied from; empty: nothing to copy
    QStringList copied;    // names copied into the user's copy at this start
    QString error;         // why the user's copy could not be made or filled; empty when fine
};

// The rule, decided at every start:
//  - practice files beside the executable in a folder this user may write to: that folder;
//  - otherwise the user's copy `dataHome`/QStroke, created when missing. Every practice file
//    of the installed folder `installedDir` (or, when that holds none, of the executable's
//    folder) that the copy lacks is copied in; a file the user already has, under any letter
//    case, is never replaced. So the first start seeds the copy, and files a newer
//    installation brings are added later without touching the user's own.
//  - when the user's copy cannot be created, the folder the files come from (read-only;
//    practice works, the editor's writes are refused with their usual messages), and
//    `error` says why.
// A copy is written under a temporary name and renamed into place only when whole, so a
// start that is killed midway never leaves a cut file that would then count as the user's.
ProgramFolder resolveProgramFolder(const QString& executableDir, const QString& installedDir,
                                   const QString& dataHome);

} // namespace qs::content
