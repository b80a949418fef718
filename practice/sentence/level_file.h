#pragma once
// Reading a short-sentence level file: CP949 text, lines ended by CR (a LF right after
// the CR belongs to the line end; a lone LF stays inside the line), a last line without
// a line end still read, a file ending in CR LF having no empty line after it.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qs {

// The entries of the level file at path, at most maxLines, each exactly as read (empty
// lines and blanks kept). Empty when no file of that name exists (the name matched
// without regard to letter case) or when it cannot be read.
using LevelReader = std::function<std::optional<QStringList>(const QString& path, int maxLines)>;

std::optional<QStringList> readLevelFile(const QString& path, int maxLines);

// Splits decoded text into lines by the rule above.
QStringList splitCrLines(const QString& text, int maxLines);

// Decodes CP949 bytes; a byte sequence that is not CP949 becomes U+FFFD.
QString decodeCp949(const QByteArray& bytes);

} // namespace qs
