#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/fighters/hud/ui_bars.h"

namespace game {

/// The HUD: each fighter's portrait, lives, bars and combo counter. It also ends the combos, and cheers the long ones.
class HeadsupScript : public engine::Component {
public:
    std::vector<engine::SoundClip> klaps;

    void comboanim() { start(pulse(&first_)); }
    void comboanim2() { start(pulse(&second_)); }
    void findplayer();
    /// The applause. Most calls come to nothing.
    void PlayAttack();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    /// One fighter's corner of the screen.
    struct Corner {
        FighterBars bars;
        engine::Ref<engine::Text> lives;
        engine::Ref<engine::Text> count;
        engine::ObjectRef comboPanel;
        engine::ObjectRef alivePortrait;
        engine::ObjectRef deadPortrait;
        engine::AnimatorRef animator;
        bool cango = true;

        Fighter fighter;
        bool isFound = false;  ///< Stays set when the fighter is removed.
        int lastHits = 0;      ///< Stands in for the count of a fighter who has been removed.
        float timer = 0;
        int currenthits = 0;

        void follow(engine::ObjectRef body) {
            fighter = Fighter::of(body);
            isFound = static_cast<bool>(fighter);
        }
        int& hits() { return fighter.combat ? fighter.combat->hits : lastHits; }
    };

    void showFighter(Corner& corner, int lives, bool isDead);
    void runCombo(Corner& corner);
    engine::Routine pulse(Corner* corner);

    Corner first_;
    Corner second_;
    int attackClipIndex = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<StateManager> sm;
    engine::Ref<GameManager> gm;
};

}  // namespace game
