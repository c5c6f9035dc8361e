/*
 * Gathers the keys asked for in a frame; apply then sends on only those that changed and empties
 * the list for the next frame.
 */
#include "playtest/bot/hands.h"

#include <utility>

#include "engine/input/layout.h"

namespace playtest {

using namespace engine;

void Hands::hold(Action action, float value) { hold(layout::keyFor(player_, action, value)); }

void Hands::steer(Vec2 direction) {
    if (direction.x != 0) hold(Action::Horizontal, direction.x);
    if (direction.y != 0) hold(Action::Vertical, direction.y);
}

void Hands::tap(Action action) {
    const Key key = layout::keyFor(player_, action);
    // A key that is down is let go first, so tapping in every frame presses in every other one.
    wanted_[key] = !down_[key];
}

void Hands::apply() {
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        const Key key{index};
        if (wanted_[key] != down_[key]) devices_.setKey(key, wanted_[key]);
    }
    down_ = std::exchange(wanted_, {});
}

}  // namespace playtest
