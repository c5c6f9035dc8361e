/*
 * Runs coroutines as map entries keyed by the owner's age and a rising number, so one owner's runs
 * lie side by side. `start` runs a routine to its first wait at once, `resume` files that wait in
 * the agenda of its time base, and `resumeDue` picks it up again. A run stopped while it waits is
 * destroyed on the spot; one stopped from inside itself is only marked, and goes at its next wait.
 */
#include "engine/core/scheduler.h"

namespace engine {

Scheduler::Scheduler(const Clock& clock)
    : clock_(clock), inGameTime_(clock, TimeBase::Game), inRealTime_(clock, TimeBase::Real) {}

RoutineHandle Scheduler::start(const Object& owner, Routine routine) {
    const RoutineHandle handle{owner.age(), ++counter_};
    if (!owner.isActive()) return handle;
    const auto entry = runs_.emplace(handle, Run{std::move(routine)}).first;
    Run& run = entry->second;
    // The address stays good because map entries do not move; child routines are handed the same
    // pointer.
    run.routine.frame_.promise().progress = &run.progress;
    run.progress.resumePoint = run.routine.frame_;
    // An owner on its way out still gets the routine's opening part, up to the first wait.
    run.ended = owner.isBeingRemoved();
    resume(entry);
    return handle;
}

void Scheduler::resume(Runs::iterator entry) {
    Run& run = entry->second;
    run.executing = true;
    run.progress.resumePoint.resume();
    run.executing = false;
    if (run.ended || run.routine.frame_.done()) return end(entry);

    const Wait wait = run.progress.wait;
    auto& agenda = wait.base == TimeBase::Game ? inGameTime_ : inRealTime_;
    const float length = wait.length > 0 ? wait.length : 0;  // Also turns "not a number" into one frame.
    agenda.add(clock_.now(wait.base) + length, {entry->first, ++counter_, clock_.frame()});
}

void Scheduler::end(Runs::iterator run) {
    if (run->second.executing) {
        run->second.ended = true;
    } else {
        // Out of the map first: the routine's locals may start or stop others as they go.
        const auto finished = runs_.extract(run);
    }
}

void Scheduler::stop(RoutineHandle handle) {
    if (const auto run = runs_.find(handle); run != runs_.end()) end(run);
}

void Scheduler::endAll(const Object& owner) {
    // Runs that a dying routine's locals start get a higher number than `last` and so are spared.
    const RoutineHandle last{owner.age(), counter_};
    for (auto run = runs_.upper_bound({owner.age(), 0}); run != runs_.end() && !(last < run->first);) {
        const RoutineHandle handle = run->first;
        end(run);
        // Looked up afresh, since ending one run may have erased its neighbours.
        run = runs_.upper_bound(handle);
    }
}

void Scheduler::resumeDue() {
    inGameTime_.takeDue(due_);
    inRealTime_.takeDue(due_);
    std::sort(due_.begin(), due_.end(), [](const Waiter& a, const Waiter& b) { return a.order < b.order; });
    // A wait that began in this frame, however short, lasts until the next.
    const auto fresh =
        std::find_if(due_.begin(), due_.end(), [this](const Waiter& waiter) { return waiter.frame == clock_.frame(); });
    for (auto waiter = due_.begin(); waiter != fresh; ++waiter) {
        if (const auto run = runs_.find(waiter->handle); run != runs_.end()) resume(run);
    }
    due_.erase(due_.begin(), fresh);
}

}  // namespace engine
