#pragma once

#include <vector>

#include "game/fighters/fighter_combat.h"

namespace game {

/// Makes a fighter's blows, dealt and taken, seen and heard: a spark, an impact, a moment's stop and, for the heavy
/// ones, a shake and a word. It only listens; no rule of the fight depends on it.
class BlowEffects : public engine::Component {
public:
    void landed(Blow blow, const engine::Object& target);
    void glancedOff(const engine::Object& target);
    /// A blow has got through to this fighter: from `thing` if it is a shot, a beam or a car, and otherwise from a
    /// fist or foot.
    void suffered(bool knockedDown, engine::ObjectRef thing = {});
    void blocked();

    void listFields(engine::Fields& fields) override;

private:
    /// How one kind of impact looks and sounds.
    struct Look {
        engine::Template spark;
        std::vector<engine::SoundClip> sounds;
        std::vector<std::string> words;
        float stop = 0;  ///< Real seconds.
        bool shakes = false;
        int lastSound = 0;
        int lastWord = 0;

        void listFields(engine::Fields& fields);
    };

    engine::Vec2 contactWith(const engine::Object& target) const;
    engine::Vec2 sufferedAt(engine::ObjectRef thing) const;
    /// The street enemy or boss whose blow has just reached this fighter, if one can be seen striking.
    engine::ObjectRef striker() const;
    void show(Look& look, engine::Vec2 where);
    void shout(const std::string& text, engine::Vec2 where);
    engine::Routine hitStop(float realSeconds);

    Look light_;
    Look heavy_;
    Look parried_;
    Look hurt_;
    Look floored_;
    engine::Template word_;
    float height_ = 2;  ///< Of a blow above the feet, where the striker shows no fist.
    std::uint64_t lastFrame_ = 0;
};

}  // namespace game
