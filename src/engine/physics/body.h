#pragma once

#include <optional>

#include "engine/core/component.h"

namespace engine {

/// Makes the colliders of an object and its children one moving thing: they never meet each other and are no wall to
/// anyone. Nothing ever pushes a body; walls can only cut its own moves short.
class Body final : public Component {
public:
    float mass = 1;
    /// Walls stop the solid colliders of its own object, which slide along them. That also holds for position writes
    /// of up to `longestStride`; a longer one is a leap to another place.
    bool stoppedByWalls = false;
    static constexpr float longestStride = 3;

    Vec2 position() const { return object().position(); }
    /// Moves it there in this physics step, or in the next if called between two. It is drawn gliding.
    void movePosition(Vec2 target) { target_ = target; }
    /// Where the next physics step will take it, walls apart.
    Vec2 destination() const { return target_.value_or(position()); }
    /// Puts it there at once, whatever lies between.
    void teleport(Vec2 place);

    void listFields(Fields& fields) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override;

private:
    friend class Physics;
    void forgetMotion();

    std::optional<Vec2> target_;
    std::optional<Vec2> settled_;  ///< Where the last step left it.
    Vec2 lastMove_;
};

}  // namespace engine
