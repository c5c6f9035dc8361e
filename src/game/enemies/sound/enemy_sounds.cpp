/*
 * Plays enemy barks and the fighters' remarks through one shared audio source. `Alertenter` asks
 * an arriving enemy's voice for an alert, and that voice either plays its own clip or passes the
 * turn to `AlertManager`. Callers decide whether to wait for silence; `playClip` itself does not.
 */
#include "game/enemies/sound/enemy_sounds.h"

#include "engine/audio/audio_source.h"
#include "game/flow/state/game_manager.h"
#include "game/no_repeat_pick.h"
#include "game/tags.h"

namespace game {

using namespace engine;

namespace {

Ref<AudioSource> sharedSource(const Component& asker) {
    return asker.findByTag(tag::AiAudioManager).component<AudioSource>();
}

// A missing source counts as busy, so callers that wait for silence need no check of their own.
bool isIdle(Ref<AudioSource> source) { return source && !source->isPlaying(); }

}  // namespace

void AlertManager::listFields(Fields& fields) {
    fields("EdClips", EdClips.clips)("edClipIndex", EdClips.previous);
    fields("ModClips", ModClips.clips)("modClipIndex", ModClips.previous);
}

void AlertManager::onFrame() {
    const auto gm = GameManager::find(world());
    // Without a game manager the game counts as one-player, which selects `EdClips`.
    ismp = gm && gm->isMultiplayer;
}

void AlertManager::AlertSound() {
    const auto source = sharedSource(*this);
    // Taken by reference, so that the pick works with the group's own `previous` and not with a
    // copy's.
    SoundGroup& lines = ismp ? ModClips : EdClips;
    if (isIdle(source)) source->playOneShot(pickNoRepeat(random(), lines.clips, lines.previous), 0.6F);
}

void aiAudiocontroller::listFields(Fields& fields) {
    fields("attackClips", attackClips.clips)("attackClipIndex", attackClips.previous);
    fields("hitClips", hitClips.clips)("hitClipIndex", hitClips.previous);
    fields("damClips", damClips.clips)("damClipIndex", damClips.previous);
    fields("koClips", koClips.clips)("koClipIndex", koClips.previous);
    fields("alertClips", alertClips.clips)("alertClipIndex", alertClips.previous);
    fields("preattackClips", preattackClips.clips)("preattackClipIndex", preattackClips.previous);
    fields("Alwaysplay1", Alwaysplay1)("Alwaysplay2", Alwaysplay2)("Alwaysplay3", Alwaysplay3);
    fields("Alwaysplay4", Alwaysplay4)("iskim", iskim);
}

void aiAudiocontroller::listCalls(Calls& calls) {
    using Self = aiAudiocontroller;
    calls("AlertSound", &Self::AlertSound)("AlertSoundHigh", &Self::AlertSoundHigh)("PlayAttack", &Self::PlayAttack);
    calls("Hitsound", &Self::Hitsound)("DamSound", &Self::DamSound)("KOSound", &Self::KOSound);
    calls("bossko", &Self::bossko)("PreAttack", &Self::PreAttack);
    calls("alwaysPlay1", &Self::alwaysPlay1)("alwaysPlay2", &Self::alwaysPlay2);
    calls("alwaysPlay3", &Self::alwaysPlay3)("alwaysPlay4", &Self::alwaysPlay4);
}

void aiAudiocontroller::AlertSound() {
    if (!isIdle(sharedSource(*this))) return;
    // The draw runs from 0 to 4, as in `feelsLikeIt`: 2, 3 and 4 play the enemy's own alert, while
    // 0 and 1 leave it to a fighter's remark.
    if (random().integer(0, 5) >= 2) return playFrom(alertClips, barkVolume);
    Ref<AlertManager> AM = findByTag(tag::AiAudioManager).component<AlertManager>();
    // The manager beside the shared source comes first; one on the enemy itself is only a
    // fallback.
    if (!AM) AM = sibling<AlertManager>();
    if (AM) AM->AlertSound();
}

void aiAudiocontroller::AlertSoundHigh() {
    if (isIdle(sharedSource(*this))) playFrom(alertClips, 1);
}

void aiAudiocontroller::PlayAttack() {
    if (isIdle(sharedSource(*this)) && feelsLikeIt()) playFrom(attackClips, barkVolume);
}

void aiAudiocontroller::DamSound() {
    // Does not wait for silence, unlike the attack and knockout barks, so a cry of pain can sound
    // over another clip.
    if (feelsLikeIt()) playFrom(damClips, barkVolume);
}

void aiAudiocontroller::KOSound() {
    if (isIdle(sharedSource(*this)) && feelsLikeIt()) playFrom(koClips, barkVolume);
}

void aiAudiocontroller::playFrom(SoundGroup& group, float volume) {
    // Each group remembers its own last pick, so a bark of one kind does not affect what may
    // follow in another.
    playClip(pickNoRepeat(random(), group.clips, group.previous), volume);
}

void aiAudiocontroller::playClip(SoundClip clip, float volume) const {
    // Checks only that there is a source. Calls that come here directly, such as `bossko`, sound
    // over whatever is playing.
    if (const auto source = sharedSource(*this)) source->playOneShot(clip, volume);
}

void Alertenter::onTriggerEnter(Object& other) {
    // When several enemies arrive together, the first alert to play usually keeps the source busy
    // and the others stay silent.
    for (const Name alerted : {tag::Enemy, tag::Range, tag::Kim, tag::Boss, tag::Vosktoid}) {
        if (other.hasTag(alerted)) alert(other);
    }
    // Quirk: a minion is asked twice, though the second time nearly always finds the source busy.
    if (other.hasTag(tag::Vosktoid)) alert(other);
}

void Alertenter::alert(const Object& enemy) {
    log("Entered");
    // Raised before the voice is looked up, so an enemy without one also marks the stretch as
    // entered. Nothing in this class lowers it again.
    hasentered = true;
    const auto aiaudio = enemy.component<aiAudiocontroller>();
    aiaudio ? aiaudio->AlertSound() : log("No Component");
}

}  // namespace game
