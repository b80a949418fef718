#pragma once
// Whether a character takes two bytes in CP949, the code page of the practice files.
// Double-byte characters take two columns in the fixed-pitch text rows, and the long-
// text page waits for the next character before it judges one. Answers from the
// practice-file library's CP949 table, so the pages and the files always agree.
#include <QChar>

namespace qs {

bool isDoubleByte(QChar c);

} // namespace qs
