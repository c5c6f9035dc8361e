#pragma once

#include "engine/core/component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Clips of one kind, of which the same never plays twice running.
struct SoundGroup {
    std::vector<engine::SoundClip> clips;
    int previous = 0;
};

/// The fighters' remarks on a new enemy. It sits on the object tagged "AiAudioManager", beside the shared source.
class AlertManager : public engine::Component {
public:
    /// For a one-player and for a two-player game.
    SoundGroup EdClips;
    SoundGroup ModClips;
    bool ismp = false;

    void listFields(engine::Fields& fields) override;
    void onFrame() override;

    void AlertSound();
};

/// An enemy's voice. All enemies share one audio source, and most barks wait for silence there and come only now and
/// then, so that a crowd does not turn into a din.
class aiAudiocontroller : public engine::Component {
public:
    SoundGroup attackClips;
    SoundGroup hitClips;
    SoundGroup damClips;
    SoundGroup koClips;
    SoundGroup alertClips;
    SoundGroup preattackClips;
    engine::SoundClip Alwaysplay1;
    engine::SoundClip Alwaysplay2;
    engine::SoundClip Alwaysplay3;
    engine::SoundClip Alwaysplay4;
    /// Plays some sounds more quietly.
    bool iskim = false;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;

    /// Its own alert, or a fighter's remark.
    void AlertSound();
    void AlertSoundHigh();
    void PlayAttack();
    void Hitsound() { playFrom(hitClips, 0.4F); }
    void DamSound();
    void KOSound();
    void bossko() { playFrom(koClips, barkVolume); }
    void PreAttack() { playFrom(preattackClips, iskim ? 0.3F : 0.6F); }
    void alwaysPlay1() { playClip(Alwaysplay1, iskim ? 0.2F : barkVolume); }
    void alwaysPlay2() { playClip(Alwaysplay2, iskim ? 0.3F : barkVolume); }
    void alwaysPlay3() { playClip(Alwaysplay3, 1); }
    void alwaysPlay4() { playClip(Alwaysplay4, 0.3F); }

private:
    static constexpr float barkVolume = 0.7F;

    /// True two times in five.
    bool feelsLikeIt() const { return random().integer(0, 5) >= 3; }
    void playFrom(SoundGroup& group, float volume);
    void playClip(engine::SoundClip clip, float volume) const;
};

/// A stretch of street in which every arriving enemy announces itself.
class Alertenter : public engine::Component {
public:
    bool hasentered = false;

    void listFields(engine::Fields& fields) override { fields("hasentered", hasentered); }
    void onTriggerEnter(engine::Object& other) override;

private:
    void alert(const engine::Object& enemy);
};

}  // namespace game
