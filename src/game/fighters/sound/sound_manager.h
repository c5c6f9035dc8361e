#pragma once

#include <array>

#include "engine/audio/audio_source.h"

namespace game {

/// A fighter's numbered sound table, played by the events of its clips.
class soundManager : public engine::Component {
public:
    int Clip = 0;         ///< An entry to play in every frame; 0 is none.
    int RandomSound = 0;  ///< The hurt cry drawn last, from 1.

    /// 1 and 2 steps, 3 jump, 4 landing, 5 to 7 punches, 8 to 10 kicks, 11 air kick, 12 air punch, 13 block,
    /// 14 a hurt cry, 15 a knock-down cry, 16 hitting the ground, 17 dash.
    void Playclip(int number);

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("Playclip", &soundManager::Playclip); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::AudioSource>("AudioSource"); }
    void onStart() override { audioSource = sibling<engine::AudioSource>(); }
    void onFrame() override { Playclip(Clip); }

private:
    engine::SoundClip choose(int number);

    engine::Ref<engine::AudioSource> audioSource;
    std::array<engine::SoundClip, 18> numbered_{};
    std::array<engine::SoundClip, 12> takeDamage{};
    std::array<engine::SoundClip, 6> Knockback{};
};

}  // namespace game
