#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace playtest {

/// Work that runs in a copy of this process, so that it can crash or be killed. It never outlives its parent.
class Child {
public:
    /// The work answers whether all went well. It counts as hung after so many seconds of processor time, a measure
    /// that a busy machine does not stretch.
    Child(const std::function<bool()>& work, int mostProcessorSeconds);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill(); }

    /// Waits for the end, and answers what went wrong; empty if nothing did.
    std::string wait();
    void kill();

private:
    pid_t id_ = 0;
};

}  // namespace playtest
