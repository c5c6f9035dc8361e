#include "game/flow/stage/hazards/knock_down.h"

#include "game/enemies/street/street_health.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {

void knockDownFighter(engine::ObjectRef fighter) {
    if (const auto health = fighter.component<FighterHealth>()) health->KnockBackAttack();
}

void knockDownStreetEnemy(engine::ObjectRef enemy) {
    const auto health = enemy.component<aiHealthManager>();
    if (health && enemy->hasTag(tag::Enemy)) health->KnockBackAttack();
}

engine::Routine warn(engine::ObjectRef sign) {
    sign.show();
    co_await engine::seconds(1.5F);
    sign.hide();
}

}  // namespace game
