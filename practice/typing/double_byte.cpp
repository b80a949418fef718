/*
 * A one-line wrapper that returns content::isDoubleByte unchanged.
 */
#include "practice/typing/double_byte.h"

#include "content/practice_files.h"

namespace qs {

bool isDoubleByte(QChar c) {
    return content::isDoubleByte(c);
}

} // namespace qs
