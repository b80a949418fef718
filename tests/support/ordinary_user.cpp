/*
 * Runs the body in place when not the superuser; otherwise it forks a child that drops to the
 * ordinary user and runs the body there, and the parent waits for the child's exit code.
 */
#include "tests/support/ordinary_user.h"

#include <cerrno>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qs::test {

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
} // namespace

bool runsAsSuperuser() {
    return geteuid() == 0;
}

bool runAsOrdinaryUser(const std::function<bool()>& body) {
    if (!runsAsSuperuser())
        return body();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Groups first, then the group, then the user: afterwards none can be taken back.
        if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0 ||
            geteuid() == 0)
            _exit(2);
        // Exit code 2 above marks a failed drop and 1 a false body; the parent treats both as
        // false.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace qs::test
