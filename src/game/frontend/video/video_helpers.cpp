/*
 * Small components around video and loading: one plays a timeline when a fighter enters its
 * trigger, some keep a video player's camera or audio source assigned, and the last creates an
 * object from an asset bundle. The camera and audio links are renewed every frame rather than set
 * once.
 */
#include "game/frontend/video/video_helpers.h"

#include "engine/animation/timeline_player.h"
#include "engine/core/world.h"
#include "engine/data/asset_bundle.h"
#include "engine/physics/collider.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {
namespace {

// Looks the camera up on every call, so a main camera that replaces another is picked up on the
// next frame.
void drawOnMainCamera(engine::Ref<engine::VideoPlayer> player) {
    if (player) player->targetCamera = player->findByTag(tag::MainCamera);
}

}  // namespace

void playvid::listNeeds(engine::Needs& needs) {
    needs.sibling<engine::Collider>("Collider").sibling<engine::TimelinePlayer>("TimelinePlayer");
    if (const auto timeline = sibling<engine::TimelinePlayer>()) timeline->listNeedsOf(needs, clip1);
}

void playvid::onStart() { vid = findByTag(tag::Vidplayer).component<engine::VideoPlayer>(); }

void playvid::onFrame() { drawOnMainCamera(vid); }

void playvid::onTriggerEnter(engine::Object& other) {
    if (!isFighter(other)) return;
    // Switched off before the timeline plays, so that a second fighter does not start it again.
    sibling<engine::Collider>().switchOff();
    if (const auto timeline = sibling<engine::TimelinePlayer>()) timeline->play(clip1);
}

void videoaudio::listNeeds(engine::Needs& needs) {
    needs.sibling<engine::VideoPlayer>("VideoPlayer").sibling<engine::AudioSource>("AudioSource");
}

void videoaudio::onFrame() {
    if (const auto vid = sibling<engine::VideoPlayer>()) vid->audioSource = sibling<engine::AudioSource>();
}

void videocameracheck::onFrame() { drawOnMainCamera(playvid); }

engine::Routine AssetBundleLoad::loadBundle() {
    engine::AssetBundle bundle(world());
    co_await bundle.load("level2");
    // The wait also ends when loading fails, so this must be checked before an asset is taken.
    if (!bundle.isLoaded()) {
        log("Failed to load AssetBundle!");
        co_return;
    }
    world().create(bundle.asset("level2Main"));
    bundle.unload();
}

}  // namespace game
