/*
 * Forks the process, runs the work in the copy under limits, and puts the way it ended into words
 * for the parent.
 */
#include "playtest/stress/child.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace playtest {
namespace {

void limit(int resource, rlim_t most) {
    // The hard limit lies one above the soft one, so that spent processor time first brings
    // SIGXCPU, which wait() reads as hung, and not SIGKILL.
    const rlimit both{most, most + 1};
    setrlimit(resource, &both);
}

[[noreturn]] void liveAsChild(const std::function<bool()>& work, int mostProcessorSeconds) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    limit(RLIMIT_CPU, static_cast<rlim_t>(mostProcessorSeconds));
    limit(RLIMIT_CORE, 0);
#ifndef __SANITIZE_ADDRESS__  // The sanitizer reserves terabytes, and has a limit of its own.
    limit(RLIMIT_DATA, rlim_t{2} << 30U);
#endif
    const bool ok = work();
    std::fflush(stdout);
    // Skips the exit handlers and static destructors copied from the parent, hence the flush by
    // hand.
    _exit(ok ? 0 : 1);
}

}  // namespace

Child::Child(const std::function<bool()>& work, int mostProcessorSeconds) {
    std::fflush(stdout);  // Or both would print what is waiting there.
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) liveAsChild(work, mostProcessorSeconds);
}

std::string Child::wait() {
    int status = 0;
    // Clearing the id makes a second wait answer empty at once, and keeps kill() from hitting a
    // later process with the same number.
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status, 0);
    if (!WIFSIGNALED(status)) return WEXITSTATUS(status) == 0 ? "" : "failed";
    return WTERMSIG(status) == SIGXCPU ? "hung" : std::string("crashed: ") + strsignal(WTERMSIG(status));
}

void Child::kill() {
    if (id_ > 0) ::kill(id_, SIGKILL);
    // Collects the killed child, which would otherwise stay as a zombie.
    wait();
}

}  // namespace playtest
