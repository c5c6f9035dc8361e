#include "game/flow/stage/hazards/knock_down.h"

#include "game/enemies/street/street_health.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {

void knockDownFighter(engine::ObjectRef fighter, const engine::Object& hazard) {
    if (const auto health = fighter.component<FighterHealth>()) health->knockedDownBy(hazard);
}

void knockDownStreetEnemy(engine::ObjectRef enemy) {
    const auto health = enemy.component<aiHealthManager>();
    if (health && enemy->hasTag(tag::Enemy)) health->KnockBackAttack();
}

engine::Routine warn(engine::ObjectRef sign) {
    sign.show();
    // A hazard that is switched off in mid-warning must not come back with the sign still up.
    const engine::Finally takeDown([sign] { sign.hide(); });
    co_await engine::seconds(1.5F);
}

}  // namespace game
