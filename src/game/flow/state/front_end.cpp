/*
 * Looks up the pause menu by tag and the music player by name, through abstract classes, so that
 * callers needn't know the concrete ones.
 */
#include "game/flow/state/front_end.h"

#include "engine/core/world.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

engine::Ref<PauseScreen> PauseScreen::find(const engine::World& world) {
    return world.findByTag(tag::Pausemenu).component<PauseScreen>();
}

engine::Ref<MusicPlayer> MusicPlayer::find(const engine::World& world) {
    return world.findByName(named::MusicManager).component<MusicPlayer>();
}

}  // namespace game
