#pragma once

#include "engine/core/component.h"

namespace game {

/// Keeps its object at one place across the screen, whatever the camera does. Its height is left alone.
class ScreenAnchor : public engine::Component {
public:
    float share = 1;  ///< 0 is the left edge and 1 the right.
    float offset = 0;

    void listFields(engine::Fields& fields) override { fields("share", share)("offset", offset); }
    void onFrame() override;
};

/// Keeps its object's collider where fighters can walk, for an enemy that would otherwise stop out of their reach.
class StreetFence : public engine::Component {
public:
    // The ends of an arena; a street has none.
    float left = -engine::infinity;
    float right = engine::infinity;

    void listFields(engine::Fields& fields) override { fields("left", left)("right", right); }
    void onLateFrame() override;
};

}  // namespace game
