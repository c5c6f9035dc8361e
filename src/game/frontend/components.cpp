/*
 * Enters the front end's components into the registry, pairing each type with a name. The name is
 * a plain string, so renaming a class does not change it; both have to be edited together if they
 * are to stay equal.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/frontend/menu/level_unlocks.h"
#include "game/frontend/menu/markers.h"
#include "game/frontend/menu/scene_loaders.h"
#include "game/frontend/menu/title_menu.h"
#include "game/frontend/menu/ui_reset.h"
#include "game/frontend/music/checkpoint.h"
#include "game/frontend/music/scene_music.h"
#include "game/frontend/music/small_sounds.h"
#include "game/frontend/pause/pause_button.h"
#include "game/frontend/quiz/conversation.h"
#include "game/frontend/quiz/dialog_manager.h"
#include "game/frontend/quiz/dialogue_quiz.h"
#include "game/frontend/quiz/smash_dressing.h"
#include "game/frontend/settings/settings_panels.h"
#include "game/frontend/shown_for_players.h"
#include "game/frontend/ui_sprite_animation.h"
#include "game/frontend/video/boss_intro.h"
#include "game/frontend/video/video_helpers.h"
#include "game/frontend/video/video_scene.h"

namespace game {

void registerFrontend(engine::Registry& registry) {
    registry.add<MainMenuSettings>("MainMenuSettings").add<Settings>("Settings").add<rate>("rate");

    // checkpoint sets the track flags on a musicController and asks it to play, so it does nothing
    // in a scene where none can be found.
    registry.add<musicController>("musicController").add<music>("music").add<checkpoint>("checkpoint");
    registry.add<keepaudio>("keepaudio").add<vibratescript>("vibratescript").add<popsounds>("popsounds");

    // TitleMenu also needs a GameLauncher beside it, which this function does not register.
    registry.add<UiReset>("UiReset").add<TitleMenu>("TitleMenu");
    // These three work together: save tells savegame which levels to store, and unlockStatus polls
    // savegame's flags to open the buttons. Without a savegame the other two do nothing.
    registry.add<savegame>("savegame").add<save>("save").add<unlockStatus>("unlockStatus");
    registry.add<LevelLoader>("LevelLoader").add<LevelSelect>("LevelSelect").add<transload>("transload");
    registry.add<ProgressManager>("ProgressManager").add<asd>("asd").add<hudtrue>("hudtrue");
    // This victory is an empty marker; VictoryWatcher is what runs the end of a fight.
    registry.add<Clistener>("Clistener").add<victory>("victory").add<test>("test");

    registry.add<MobliePause>("MobliePause").add<PauseMenu>("PauseMenu").add<pauseenable>("pauseenable");
    registry.add<uispriteanim>("uispriteanim").add<ShownForPlayers>("ShownForPlayers");

    // Here load is a component type, unrelated to the static function SaveManager::load.
    registry.add<load>("load").add<SkipProgress>("SkipProgress").add<VideoStart>("VideoStart");
    registry.add<playvid>("playvid").add<videoaudio>("videoaudio").add<videocameracheck>("videocameracheck");
    registry.add<AssetBundleLoad>("AssetBundleLoad");

    registry.add<TimelinePOPO>("TimelinePOPO").add<TimelineShawk>("TimelineShawk");
    registry.add<ButtonSmash>("ButtonSmash").add<DialogManager>("DialogManager");
    registry.add<SelectorLook>("SelectorLook").add<LiftBlack>("LiftBlack");
    registry.add<Conversation>("Conversation").add<Prompt>("Prompt").add<SpeechBubble>("SpeechBubble");
}

}  // namespace game
