#pragma once

#include "engine/core/component.h"

namespace game {

/// Lets a flying shooter drift into the nearest fighter's lane and out to where it can fire. Its brain stops it well
/// short of its slot, from where it might otherwise shoot past a fighter for ever.
class Hover : public engine::Component {
public:
    float speed = 0.3F;  ///< Slow enough for a fighter to change lanes or close in.
    float range = 3.2F;

    void listFields(engine::Fields& fields) override { fields("speed", speed)("range", range); }
    void onFrame() override;
};

}  // namespace game
