// Pelktello's volley and his homing marker, each on foot and in the air.
#include <array>

#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

namespace {

/// The orders in which the muzzles may fire.
constexpr std::array<std::array<int, 5>, 3> firingOrders{{{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {4, 5, 2, 3, 1}}};

}  // namespace

void PelktelloAIStateManager::attackAtRange() {
    // Quirk: this runs in every frame, so the guard that a shot raises is down again in the next one.
    health().Invulnarable = false;
    if (!std::exchange(CanTrow, false)) return;
    if (random().integer(0, 2) == 0) {
        start(FlyMode ? Targetshoot() : shoot());
    } else {
        start(FlyMode ? TargetRange() : Rangeshoot());
    }
}

Routine PelktelloAIStateManager::shoot() {
    poseForShot(false);
    co_await seconds(0.7F);
    co_await volley();
    co_await restAfterShot(false);
}

Routine PelktelloAIStateManager::Rangeshoot() {
    poseForShot(false);
    co_await seconds(0.8F);
    createAt(Target, object());
    co_await seconds(0.3F);
    co_await restAfterShot(false);
}

Routine PelktelloAIStateManager::Targetshoot() {
    poseForShot(true);
    co_await volley();
    co_await seconds(0.3F);
    co_await restAfterShot(true);
}

Routine PelktelloAIStateManager::TargetRange() {
    poseForShot(true);
    co_await seconds(0.4F);
    createAt(Target, TargetPoint);
    co_await seconds(0.3F);
    co_await restAfterShot(true);
}

void PelktelloAIStateManager::poseForShot(bool flying) const {
    health().Invulnarable = true;
    flying ? clearPose(pose::Fly) : clearPoses({pose::Slash1, pose::Slash2});
    setPose(flying ? pose::FlyAttack : pose::Slash3);
}

Routine PelktelloAIStateManager::volley() {
    const std::vector muzzles{projPoint1, projPoint2, projPoint3, projPoint4, projPoint5};
    const auto& order = firingOrders.at(static_cast<std::size_t>(random().index(firingOrders)));
    for (const int muzzle : order) {
        createAt(projectile, entry(muzzles, muzzle - 1));
        if (muzzle != order.back()) co_await seconds(0.1F);
    }
}

Routine PelktelloAIStateManager::restAfterShot(bool flying) {
    clearPose(flying ? pose::FlyAttack : pose::Slash3);
    if (flying) setPose(pose::Fly);
    health().Invulnarable = false;
    co_await seconds(5);
    CanTrow = true;
}

}  // namespace game
