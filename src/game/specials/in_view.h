#pragma once

#include "engine/camera/view.h"
#include "engine/core/world.h"

namespace game {

/// Keeps its object in the middle of the picture's bottom edge, so that an effect plays where the players are
/// looking, however far along the street they are from the Midpoint.
class InView : public engine::Component {
public:
    void onLateFrame() override {
        const engine::Rect picture = world().view().rect();
        object().setPosition({picture.centre().x, picture.min.y});
    }
};

}  // namespace game
