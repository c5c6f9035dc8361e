/*
 * On each press of V starts a routine that raises the throwing pose, creates the projectile at
 * `firepoint` half a second later and lowers the pose after another 0.3 seconds. Without an
 * animator it still throws.
 */
#include "game/enemies/ranged/key_shooter.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/enemies/shots/projectile.h"
#include "game/poses.h"

namespace game {

using namespace engine;

void Ranged::onFrame() {
    if (world().input().button("V").pressed) start(shoot());
}

Routine Ranged::shoot() {
    if (myAnim) myAnim->set(pose::Slash1, true);
    co_await seconds(0.5F);
    createAt(projectile, firepoint);
    co_await seconds(0.3F);
    if (myAnim) myAnim->set(pose::Slash1, false);
}

}  // namespace game
