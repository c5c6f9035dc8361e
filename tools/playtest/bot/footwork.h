#pragma once

#include "engine/core/world.h"
#include "playtest/bot/hands.h"

namespace playtest {

/// How a pilot gets past a street's hazards. Each step answers whether it has taken the controls for this frame.
class Footwork {
public:
    Footwork(const engine::World& world, Hands& hands, const engine::Object& fighter)
        : world_(world), hands_(hands), fighter_(fighter) {}

    /// Sees a jump through, or changes lanes for a taxi.
    bool keepSafe() const { return finishLeap() || dodgeTraffic(); }
    /// Jumps if an open gap lies just ahead, on the way to `goalX`.
    bool leapGap(float goalX) const;

private:
    bool finishLeap() const;
    bool dodgeTraffic() const;
    /// How far along the street the nearest open gap lies; negative is to the left.
    float wayToGap() const;

    const engine::World& world_;
    Hands& hands_;
    const engine::Object& fighter_;
};

}  // namespace playtest
