#pragma once

#include "engine/ui/widget.h"
#include "game/tags.h"

namespace game {

/// Takes its part of the screen away once the victory banner is up, so that no empty bar spoils the moment.
class GoneAtVictory : public engine::Widget {
public:
    bool veils() const override { return static_cast<bool>(findByTag(tag::Victory)); }
};

}  // namespace game
