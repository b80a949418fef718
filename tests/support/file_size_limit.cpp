/*
 * Forks a child that lowers its own file-size limit, runs the body there and reports by exit code;
 * the parent waits, retrying when a signal interrupts the wait, and maps exit code 0 to true.
 */
#include "tests/support/file_size_limit.h"

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qs::test {

bool runWithFileSizeLimit(qint64 bytes, const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        // Only the soft limit is lowered; the hard limit stays as it was read.
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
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
