#pragma once
// File permissions do not bind the superuser, and CI runs the tests as root. A check that
// needs a write to be refused by permissions runs its body through here: as the superuser
// it runs in a child process that has become the ordinary user "nobody" (uid and gid
// 65534), otherwise it runs right here. The body must touch nothing but files (no widgets,
// no gtest assertions: it reports by its result), and the files it needs must be
// reachable by that user.
#include <functional>

namespace qs::test {

// The body's result; false also when the child could not drop its privileges or died.
bool runAsOrdinaryUser(const std::function<bool()>& body);

// True when runAsOrdinaryUser will use a child process.
bool runsAsSuperuser();

} // namespace qs::test
