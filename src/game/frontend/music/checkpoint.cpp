/*
 * Starts a scene's track from a table and may show a banner. The flags are set first and PlayMusic
 * reads them at once, so a later change of flags by the controller's onFrame does not alter what
 * is already playing.
 */
#include "game/frontend/music/checkpoint.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/fighters/sound/foley.h"
#include "game/frontend/music/music_controller.h"
#include "game/poses.h"

namespace game {
namespace {

struct Row {
    int scene;
    MusicFlags::Flag track;
    // The number of leading entries in the controller's track table to clear: 8 covers all levels,
    // 7 leaves level8 alone.
    int levelsCleared;
    bool banner;
};

constexpr Row rows[] = {
    {2, &MusicFlags::level1, 8, false},  {5, &MusicFlags::level1, 7, true},       {8, &MusicFlags::level2, 8, false},
    {9, &MusicFlags::level2, 7, true},   {11, &MusicFlags::level2, 7, true},      {14, &MusicFlags::level3, 8, false},
    {16, &MusicFlags::level3, 7, true},  {18, &MusicFlags::level3, 7, true},      {21, &MusicFlags::level4, 8, false},
    {23, &MusicFlags::level5, 8, false}, {25, &MusicFlags::Underground, 7, true}, {29, &MusicFlags::level6, 8, false},
    {31, &MusicFlags::level7, 8, false}, {33, &MusicFlags::level7, 8, true},      {37, &MusicFlags::level8, 7, true},
};

}  // namespace

void checkpoint::onStart() {
    const Row* row = std::ranges::find(rows, world().sceneIndex(), &Row::scene);
    const engine::Ref<musicController> music = musicController::find(world());
    // A scene that is not in the table gets neither music nor banner.
    if (row == std::end(rows) || !music) return;

    // Both must be clear, or PlayMusic would choose the menu music or fall silent.
    music->isMenu = false;
    music->cutscene = false;
    // Clearing has to come before setting: in scene 2 it also wipes level1, which the next line
    // sets again.
    music->clearLevels(row->levelsCleared);
    music->flags().*row->track = true;
    music->PlayMusic();
    if (row->banner) {
        start(reached());
    } else {
        log("Level2");
    }
}

// The banner appears three seconds after the start and goes two seconds later.
engine::Routine checkpoint::reached() {
    const engine::AnimatorRef anim = sibling<engine::Animator>();
    co_await engine::seconds(3);
    if (const engine::Ref<foley> sound = sibling<foley>()) sound->alwaysPlay6();
    cp.switchOn();
    anim.raise(pose::go);
    co_await engine::seconds(2);
    anim.clear(pose::go);
    cp.switchOff();
}

}  // namespace game
