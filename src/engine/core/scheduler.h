#pragma once

#include <map>

#include "engine/core/agenda.h"
#include "engine/core/object.h"

namespace engine {

/// Runs the routines of all objects.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);

    RoutineHandle start(const Object& owner, Routine routine);
    void stop(RoutineHandle handle);
    void endAll(const Object& owner);
    /// Resumes the routines whose waits are over, in the order in which they began to wait.
    void resumeDue();

    std::size_t size() const { return runs_.size(); }

private:
    struct Run {
        Routine routine;
        Routine::Progress progress{};
        bool executing = false;
        bool ended = false;  ///< Ended from inside itself: it goes on to its next wait.
    };
    struct Waiter {
        RoutineHandle handle;
        std::uint64_t order;
        std::uint64_t frame;
    };
    using Runs = std::map<RoutineHandle, Run>;

    void resume(Runs::iterator entry);
    void end(Runs::iterator run);

    const Clock& clock_;
    Runs runs_;
    Agenda<Waiter> inGameTime_;
    Agenda<Waiter> inRealTime_;
    std::vector<Waiter> due_;
    std::uint64_t counter_ = 0;
};

}  // namespace engine
