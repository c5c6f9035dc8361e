#pragma once

#include <optional>

#include "engine/core/agenda.h"
#include "engine/core/component.h"

namespace engine {

/// Calls by name that wait for their moment in game time.
class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock), agenda_(clock, TimeBase::Game) {}

    void add(Component& receiver, Name method, float delay, std::optional<float> period);
    /// Makes the due calls in the order in which they were asked for. Those that they ask for wait for the next frame.
    void makeDue();

private:
    struct Call {
        Ref<Component> receiver;
        Name method;
        double moment;
        std::optional<float> period;
        std::uint64_t order;
    };

    const Clock& clock_;
    Agenda<Call> agenda_;
    std::vector<Call> due_;
    std::uint64_t counter_ = 0;
};

}  // namespace engine
