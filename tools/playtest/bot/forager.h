#pragma once

#include <map>

#include "playtest/bot/survey.h"

namespace playtest {

/// One pilot's eye for items and for the moment to use a special.
class Forager {
public:
    /// Where an item lies that is worth fetching now. Call it once a frame: one that has been chased for too long is
    /// given up for good.
    std::optional<engine::Vec2> errand(const engine::Object& fighter, const Survey& survey);
    /// It holds a special, may use it, and is crowded by foes whom it would hit.
    static bool wantsSpecial(const engine::Object& fighter, const Survey& survey);

private:
    std::map<std::uint64_t, float> secondsChased_;  ///< By the item's age, which no other object shares.
};

}  // namespace playtest
