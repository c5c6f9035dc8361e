/*
 * Holds a boss fight back behind a video. Creation hides the stage and looks up the game manager,
 * the video object and the music; the start holds the boss and schedules `find`, which freezes the
 * fighters and plays the video. `EndReached` then brings the stage back and frees everyone, called
 * by the video player or by `find` itself when nothing plays. `playing_` is true between those
 * two, and tells the frame update whether to keep the fighters frozen.
 */
#include "game/frontend/video/boss_intro.h"

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/tags.h"

namespace game {

namespace {
constexpr float kimWalkingSpeed = 6;
}

void VideoStart::listFields(engine::Fields& fields) {
    fields("vid", vid)("videoname", videoname)("Hud", Hud)("BossUI", BossUI)("joy", joy)("render", render);
    fields("black", black)("solidfg", solidfg)("Kimbossdelay", Kimbossdelay)("BOSS", BOSS);
    fields("Eddybossdelay", Eddybossdelay)("Eddy", Eddy)("lastboss", lastboss)("endboss", endboss)("idorvs", idorvs);
}

void VideoStart::listCalls(engine::Calls& calls) {
    calls("find", &VideoStart::find)("EndReached", &VideoStart::EndReached);
}

void VideoStart::listNeeds(engine::Needs& needs) {
    needs.tagged(tag::Vidplayer).filled(!vid.empty(), "vid").filled(!videoname.empty(), "videoname");
    const std::string file = "streaming/" + videoname;
    needs.that(videoname.empty() || world().assets().files().exists(file), "the file " + file);
    needs.filled(!Kimbossdelay || BOSS, "BOSS").filled(!Eddybossdelay || Eddy, "Eddy");
    needs.filled(!lastboss || endboss, "endboss");
}

void VideoStart::onCreated() {
    setStageShown(false);
    black.hide();
    GM = GameManager::find(world());
    videoHolder = findByTag(tag::Vidplayer);
    musicvol = findByTag(tag::Music).component<engine::AudioSource>();
}

void VideoStart::onStart() {
    callAfter("find", 0.2F);
    setBossFree(false);
}

void VideoStart::onFrame() {
    // Resuming from a pause switches their movement on, and they would walk about unseen behind the video.
    if (playing_) return setFightersFree(false);
    // A fighter that turns up later, in place of another, is not left frozen.
    if (hasPlayers(2) && !p2.movement) p2 = setFighterFree(tag::Player2, true);
    if (hasPlayers(1) && !p1.movement) p1 = setFighterFree(tag::Player, true);
}

void VideoStart::find() {
    // Set before anything else, because `EndReached` may run before this method returns and its
    // false must be the last value written.
    playing_ = true;
    setFightersFree(false);
    if (GM) GM->isVideo = true;
    if (musicvol) musicvol->volume = 0.5F;
    Hud.hide();

    const engine::Ref<engine::VideoPlayer> playvid = videoHolder.component<engine::VideoPlayer>();
    if (playvid) {
        playvid->targetCamera = findByTag(tag::MainCamera);
        if (GM && GM->isSinglePlayer) {
            playvid->setClip(vid);
        } else {
            // Without a game manager the file plays as well, not just in a game for two.
            playvid->setPath(videoname);
        }
        playvid->callAtEnd(*this, "EndReached");
        playvid->play();
    }
    // Only the end frees the fighters, so a video that cannot even start counts as ended.
    if (!playvid || !playvid->isPlaying()) EndReached();
}

void VideoStart::EndReached() {
    playing_ = false;
    if (GM) GM->isVideo = false;
    videoHolder.hide();
    solidfg.hide();
    setStageShown(true);
    if (musicvol) musicvol->volume = 1;
    setBossFree(true);
    setFightersFree(true);
}

/// At least so many.
bool VideoStart::hasPlayers(int count) const { return GM && (GM->isMultiplayer || (GM->isSinglePlayer && count == 1)); }

// Returns what it found, so that the caller can keep it and the frame update can tell from an
// empty movement that it has to look again.
Fighter VideoStart::setFighterFree(engine::Name fighterTag, bool free) const {
    const Fighter fighter = Fighter::of(findByTag(fighterTag));
    fighter.movement.setEnabled(free);
    fighter.combat.setEnabled(free);
    return fighter;
}

// In a game for two both conditions hold, as `hasPlayers(1)` is true there too. Without a game
// manager neither does, and no fighter is touched.
void VideoStart::setFightersFree(bool free) {
    if (hasPlayers(1)) p1 = setFighterFree(tag::Player, free);
    if (hasPlayers(2)) p2 = setFighterFree(tag::Player2, free);
}

// The flags are tested separately, so more than one boss can be held at once. `BOSS` stays active
// and merely has no speed, and being freed gives it the fixed walking speed, whatever it had
// before; the others are switched off as whole objects.
void VideoStart::setBossFree(bool free) const {
    if (Kimbossdelay && BOSS) BOSS->moveSpeed = free ? kimWalkingSpeed : 0;
    if (Eddybossdelay) Eddy.setActive(free);
    if (lastboss) {
        endboss.setActive(free);
        idorvs.setActive(free);
    }
}

void VideoStart::setStageShown(bool shown) const {
    Hud.setActive(shown);
    BossUI.setActive(shown);
    joy.setActive(shown);
    render.component<engine::Sprite>().setEnabled(shown);
}

}  // namespace game
