#include "game/frontend/music/scene_music.h"

namespace game {

void music::listFields(engine::Fields& fields) {
    flags.listCommonFlags(fields);
    fields("bossmusic", flags.BassTrack)("undergroundmusic", flags.Underground)("dialogue", flags.Dialogue);
    fields("isboss", isboss);
}

void music::listNeeds(engine::Needs& needs) {
    needs.that(flags != MusicFlags{}, "the flag of a track, such as level1 or bossmusic, or cutscene for silence");
}

void music::onCreated() {
    const engine::Ref<musicController> mus = musicController::find(world());
    if (!mus) return;
    // Quirk: while the player still thinks it is in the menu, this starts the menu's track instead of the scene's.
    flags.isMenu = mus->isMenu;
    mus->flags() = flags;
    mus->PlayMusic();
}

}  // namespace game
