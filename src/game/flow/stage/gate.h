#pragma once

#include "engine/animation/animator.h"

namespace game {

/// A stage's exit. A fighter who walks in starts the fade, and the end of the fade loads the next scene.
class Gate : public engine::Component {
public:
    int scenenumber = 0;
    engine::ObjectRef hud;
    bool isboss = false;
    engine::ObjectRef bossui;

    /// The last event of the fader's clip.
    void AnimEnd();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("AnimEnd", &Gate::AnimEnd); }
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerStay(engine::Object& other) override;

private:
    void fadeOut() const;

    engine::AnimatorRef anim;
    engine::ObjectRef black;
    engine::ObjectRef joy;
};

}  // namespace game
