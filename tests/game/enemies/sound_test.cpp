/*
 * Makes enemies speak, then checks the shared audio source or the clip that a group last chose.
 * Scripted random draws decide whether a sound is made and which clip it is. A sound still playing
 * carries over to the next call, so the order of calls matters.
 */
#include "engine/audio/audio_source.h"
#include "game/enemies/sound/enemy_sounds.h"
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

TEST(EnemySounds, BarksWaitForSilenceButCriesOfPainDoNot) {
    Street street;
    auto& voice = *street.put("body", {5, 0}).component<aiAudiocontroller>();
    // The 2 keeps the first bark quiet; the 3 lets the second one out, with clip 1.
    street->random().script({2, 3, 1, 4, 2});
    voice.PlayAttack();
    EXPECT_FALSE(street.get<AudioSource>("AiAudioManager").isPlaying()) << "three times in five it keeps quiet";
    voice.PlayAttack();
    // No step has passed, so the bark is still playing; both cries must choose a clip all the
    // same.
    voice.KOSound();
    voice.DamSound();
    EXPECT_EQ(voice.attackClips.previous, 1);
    EXPECT_EQ(voice.koClips.previous, 0);
    EXPECT_EQ(voice.damClips.previous, 2);
}

TEST(EnemySounds, AnAlertMayBeTheRemarkOfAFighterOfThisGame) {
    for (const int players : {1, 2}) {
        Street street(players);
        auto& voice = *street.put("body", {5, 0}).component<aiAudiocontroller>();
        street->random().script({1, 3});
        voice.AlertSound();
        const auto& remarks = street.get<AlertManager>("AiAudioManager");
        // The second draw picks clip 3, from EdClips for one fighter and from ModClips for two;
        // the other group stays at 0.
        EXPECT_EQ(remarks.EdClips.previous, players == 1 ? 3 : 0);
        EXPECT_EQ(remarks.ModClips.previous, players == 2 ? 3 : 0);
    }
}

TEST(EnemySounds, AGroupOfOneClipOrNoneDoesNotHang) {
    Street street;
    auto& voice = *street.put("body", {5, 0}, "aiAudiocontroller: {hitClips: [], koClips: [voices/punk/ko_1]}")
                       .component<aiAudiocontroller>();
    const auto& source = street.get<AudioSource>("AiAudioManager");
    voice.Hitsound();
    EXPECT_FALSE(source.isPlaying());
    voice.bossko();
    EXPECT_TRUE(source.isPlaying());
}

TEST(EnemySounds, AnAlertZoneMakesAnArrivingEnemyCallOut) {
    Street street;
    street.put("body", {20, 0}, "layer: Hazard\nCollider: {trigger: true}\nAlertenter: {}");
    // Both bodies share one place, so they overlap from the first step.
    street.put("body", {20, 0}, "tag: Vosktoid");
    street.step(3);
    EXPECT_TRUE(street.get<AudioSource>("AiAudioManager").isPlaying());
}

}  // namespace
