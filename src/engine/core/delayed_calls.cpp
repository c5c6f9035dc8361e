/*
 * Queues calls by moment and makes the due ones by name, skipping receivers that are gone.
 */
#include "engine/core/delayed_calls.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace engine {

void DelayedCalls::add(Component& receiver, Name method, float delay, std::optional<float> period) {
    const double moment = clock_.time() + delay;
    agenda_.add(moment, {receiver, method, moment, period, ++counter_});
}

void DelayedCalls::makeDue() {
    agenda_.takeDue(due_);
    // The agenda yields them by moment, so the counter restores the order of asking.
    std::sort(due_.begin(), due_.end(), [](const Call& a, const Call& b) { return a.order < b.order; });
    for (Call& call : due_) {
        if (!call.receiver) continue;
        if (!call.receiver->call(call.method)) {
            call.receiver->world().log().warn(join(call.receiver->type().name, " lists no call named ", call.method));
        } else if (call.period) {
            // Counts from the planned moment, so lateness does not add up: 2 with period 0.5 gives
            // 2.5, even at 2.1.
            call.moment += *call.period;
            agenda_.add(call.moment, call);
        }
    }
    due_.clear();
}

}  // namespace engine
