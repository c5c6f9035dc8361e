// Where Pelktello flies, and the minions that cover him there.
#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr int waves = 3;
constexpr int hitsPerEscapePoint = 3;
/// Quirk: this is per frame, so he flies as fast as the frame rate.
constexpr float hoverStep = 0.2F;

}  // namespace

void PelktelloAIStateManager::holdFlyPoint() {
    clearPose(pose::Walking);
    if (!hasPose(pose::FlyAttack)) setPose(pose::Fly);
    hoverTowards(FlyPoint);
    myState = State::attack;
    if (!Vosktoid || !Vosktoid->waveIsGone()) return;
    // The counter is compared before it goes up. With 0, 1 and 2 a wave is sent; when the third is
    // gone it reads 3, and the cover ends.
    if (NoOfSpawn++ < waves) {
        Vosktoid->spawner3();
    } else {
        isVosktoidDead = true;
    }
}

// Three hits make him invulnerable and send him to the next point; only on arrival can he be hurt
// and attack again. After the third point `pointNo` reaches 3 and wraps to 0.
void PelktelloAIStateManager::escape() {
    const bool isBeaten = health().CurrentHealth <= 0;
    if (!isBeaten && noOfHits >= hitsPerEscapePoint) {
        health().Invulnarable = true;
        noOfHits = 0;
        ++pointNo;
    } else if (!isBeaten) {
        if (pointNo >= 3) pointNo = 0;
        const ObjectRef point = entry<ObjectRef>({EscapePoint1, EscapePoint2, EscapePoint3}, pointNo);
        hoverTowards(point);
        // Positions are compared exactly, so this relies on moveTowards() ending on the point
        // itself.
        if (point && object().position() == point->position() && object().z == point->z) {
            health().Invulnarable = false;
            myState = State::attack;
        }
    }
    if (Vosktoid && Vosktoid->waveIsGone()) Vosktoid->spawner3();
}

void PelktelloAIStateManager::hoverTowards(ObjectRef point) const {
    // The step does not scale with frame time, so without this check he would drift on while time
    // stands still.
    if (!point || frameTime() == 0) return;
    object().setPosition(moveTowards(object().position(), point->position(), hoverStep));
    object().z = 0;
}

Routine PelktelloAIStateManager::TranslatePoint() {
    co_await seconds(1);
    if (!PointManager) co_return;
    PointManager->setPosition(PointManager->position() - Vec2{0, 1});
    PointManager->z = 0;
}

}  // namespace game
