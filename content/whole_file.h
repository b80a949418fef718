#pragma once
// Writing a file so that it is really on disk, or not changed at all.
#include <QByteArray>
#include <QString>

namespace qs::content {

// Replaces the file at `path` with `bytes`, or creates it. The bytes go to a temporary
// file in the same folder; every write and the close are checked, the file is synced,
// then renamed over the target, and the folder is synced so the rename itself lasts.
// Any failure before the rename (a full disk, a file-size limit, a folder that refuses
// files) removes the temporary file, leaves the target byte for byte as it was and
// returns false with the system's reason in `error`.
//
// An existing target keeps its permission bits. A symbolic link is followed and the file
// it names is replaced, the link stays. A target that is not a regular file (a folder, a
// device) or that the user may not write is refused, since renaming over it would
// replace what its permissions protect.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace qs::content
