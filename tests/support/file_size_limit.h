#pragma once
// A full disk without a full disk: a child process whose file-size limit (RLIMIT_FSIZE)
// is set low sees every write past the limit fail with EFBIG, as a program on a full
// disk sees ENOSPC. SIGXFSZ is ignored in the child, so the failure is returned to the
// writer instead of ending the process. Needs no privileges.
#include <QtGlobal>
#include <functional>

namespace qs::test {

// Runs body in a forked child whose files cannot grow past `bytes`; returns body's
// result (false also when the child died). The body reports by its result only: no gtest
// assertions, and nothing but files and the program's own code.
bool runWithFileSizeLimit(qint64 bytes, const std::function<bool()>& body);

} // namespace qs::test
