/*
 * Moves a stage from one section to the next. A spawner's end report calls endreach, which hides
 * the sections whose spawner is complete, opens the one after and starts the "GO" routine. Opening
 * a section also arms a drop in its spawner and hands its collider to the camera rig of the
 * running mode.
 */
#include "game/flow/stage/sections/stage_manager.h"

#include "engine/camera/camera_rig.h"
#include "engine/ui/widget.h"
#include "game/enemies/sound/enemy_sounds.h"
#include "game/flow/stage/sections/section_spawners.h"
#include "game/flow/state/camera_rigs.h"
#include "game/flow/state/save_manager.h"
#include "game/names.h"

namespace game {

using engine::entry;

void stageManager::listFields(engine::Fields& fields) {
    fields("stage", stage)("bounds", bounds)("GateObject", GateObject)("transLevel", transLevel);
}

void stageManager::listNeeds(engine::Needs& needs) {
    needs.named(named::GO).filled(bool(GateObject), "GateObject");
    // With transLevel set, openSection is not called, so bounds are not read and their count
    // doesn't matter.
    needs.that(transLevel || bounds.size() == stage.size(), "as many bounds as sections");
}

void stageManager::onStart() {
    Save = SaveManager::load(world());
    go = findByName(named::GO).component<engine::Canvas>();
    gateCol = GateObject.component<engine::Collider>();
    for (std::size_t index = 0; index < stage.size(); ++index) stage[index].setActive(index == 0);
}

void stageManager::endreach() {
    closeBeatenSections();
    // "GO" also shows after the last section.
    if (!transLevel) start(gotime());
}

void stageManager::closeBeatenSections() {
    for (int index = 0; index < std::ssize(stage); ++index) {
        // A section that holds a SingleStageSpawner but no StageSpawner is passed over here.
        const auto spawner = entry(stage, index).componentInChildren<StageSpawner>();
        if (!spawner || !spawner->isComplete) continue;
        entry(stage, index).hide();
        gateCol.switchOn();  // Quirk: the first section opens the gate, so each later one needs a wall of its own.
        // With three sections, beating index 0 opens 1, and beating index 2 opens none, since 3 <
        // 3 fails.
        if (!transLevel && index + 1 < std::ssize(stage)) openSection(index + 1);
    }
}

void stageManager::openSection(int index) {
    entry(stage, index).show();
    if (const auto spawner = entry(stage, index).componentInChildren<StageSpawner>()) spawner->ActivateDrop = true;
    const auto rig = findModeRig(world());
    const auto confiner = entry(bounds, index).component<engine::Collider>();
    if (rig && confiner) rig->confiner = confiner;
}

engine::Routine stageManager::gotime() {
    co_await engine::nextFrame();
    go.switchOn();
    if (const auto sounds = sibling<aiAudiocontroller>()) sounds->bossko();
    co_await engine::seconds(3);
    go.switchOff();
}

}  // namespace game
