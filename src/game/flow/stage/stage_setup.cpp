/*
 * Brings one or two fighters into a stage and ties the cameras, the HUD and StateManager to them.
 * onStart collects the managers, rigs, bounds and spawn point, then spawns for the mode that
 * GameManager holds. Health flows both ways: giveHealth hands the numbers in StateManager to new
 * fighters, and in a two-player game onFrame copies the current ones back.
 */
#include "game/flow/stage/stage_setup.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/world.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/front_end.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

namespace {

void giveHealth(engine::ObjectRef fighter, int amount) {
    if (const auto health = fighter.component<FighterHealth>()) health->CurrentHealth = amount;
}

void readHealth(engine::ObjectRef fighter, int& amount) {
    // Without a health component, amount keeps its last value, so a fighter that is gone doesn't
    // wipe the stored health.
    if (const auto health = fighter.component<FighterHealth>()) amount = health->CurrentHealth;
}

}  // namespace

void checkState::listFields(engine::Fields& fields) { fields("player", player)("p1hud", p1hud)("p2hud", p2hud); }

void checkState::listCalls(engine::Calls& calls) { calls("Find", &checkState::Find)("fade", &checkState::fade); }

void checkState::listNeeds(engine::Needs& needs) {
    needs.named(named::SpawnPoint).named(named::Bounds).named(named::LevelSettings);
    needs.filled(static_cast<bool>(player), "player");
}

void checkState::onStart() {
    const engine::ObjectRef managers = findByTag(tag::Managers);
    gm = managers.component<GameManager>();
    CamSingle = managers.child(named::SingleplayerCam);
    CamMulti = managers.child(named::MultiplayerCam);
    // Must run before spawnTwo, whose fillTargetGroup needs Targets.
    fade();
    bounds = findByName(named::Bounds);
    Spawner = findByName(named::SpawnPoint);
    sm = StateManager::find(world());

    if (gm) gm->isVideo = false;
    if (const auto pause = PauseScreen::find(world())) pause->onUI = false;
    // Needs the rigs and the bounds found above.
    Find();
    if (gm && sm) {
        if (gm->isMultiplayer) spawnTwo();
        if (gm->isSinglePlayer) spawnOne();
        sm->Player1 = p1;
        sm->Player2 = p2;
    }
    const engine::ObjectRef black = findByTag(tag::black);
    if (!black) log("null");
    black.hide();
}

void checkState::onFrame() {
    if (!gm || !sm || !gm->isMultiplayer) return;
    // Looked up anew each frame, so a group that appears late or is replaced is still filled.
    fade();
    readHealth(p1, sm->p1currentHealth);
    readHealth(p2, sm->p2currentHealth);
    fillTargetGroup();
}

void checkState::Find() {
    for (const engine::ObjectRef& camera : {CamSingle, CamMulti}) {
        if (const auto rig = camera.component<engine::CameraRig>())
            rig->confiner = bounds.component<engine::Collider>();
    }
}

void checkState::fade() { Targets = findByTag(tag::Group); }

void checkState::spawnOne() {
    p1 = Spawner ? world().create(player, Spawner->position(), Spawner->rotation()) : world().create(player);
    giveHealth(p1, sm->p1currentHealth);
    if (const auto rig = CamSingle.component<engine::CameraRig>()) rig->follow = rig->lookAt = p1;
    showMode(false);
}

void checkState::spawnTwo() {
    log("Found");
    const engine::Vec2 place = Spawner ? Spawner->position() : engine::Vec2{};
    p1 = world().create(world().resource("Player1"), place);
    // Fighter 2 stands half a unit lower on both axes: a spawn point at (3, 1) puts it at (2.5,
    // 0.5).
    p2 = world().create(world().resource("Player2"), place - engine::Vec2{0.5F, 0.5F});
    giveHealth(p1, sm->p1currentHealth);
    giveHealth(p2, sm->p2currentHealth);
    sm->IsP1Dead = sm->IsP2Dead = false;
    const engine::AnimatorRef animator = Fighter::of(p1).animator;
    animator.raise(pose::Alive);
    animator.clear(pose::Respawn);
    showMode(true);
    // Binds the bounds once more through a call queued by name, after the two-player rig has been
    // switched on.
    callAfter("Find", 0);
    fillTargetGroup();
}

void checkState::showMode(bool twoPlayers) const {
    CamSingle.setActive(!twoPlayers);
    CamMulti.setActive(twoPlayers);
    p1hud.show();
    p2hud.setActive(twoPlayers);
}

void checkState::fillTargetGroup() const {
    const auto group = Targets.component<engine::TargetGroup>();
    // onFrame comes here again and again; filling the group just while it is empty keeps the
    // fighters from being added twice.
    if (!group || !group->isEmpty()) return;
    group->add(p1, 1, 4.2F);
    group->add(p2, 1, 5);
}

}  // namespace game
