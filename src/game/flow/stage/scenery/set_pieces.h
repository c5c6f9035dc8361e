#pragma once

#include "engine/core/component.h"

namespace game {

/// Plays its object's animation at its own speed, so that copies drift out of step.
class animofset : public engine::Component {
public:
    float OFFSET = 0;

    void listFields(engine::Fields& fields) override { fields("OFFSET", OFFSET); }
    void onStart() override;
};

/// A set piece that plays the variant which its scene picks.
class carguardcontrol : public engine::Component {
public:
    bool level1 = false;
    bool level2 = false;
    bool level3 = false;

    void listFields(engine::Fields& fields) override { fields("level1", level1)("level2", level2)("level3", level3); }
    void listCalls(engine::Calls& calls) override { calls("go", &carguardcontrol::go); }
    void onStart() override { callAfter("go", 0); }

    void go();
};

/// A prop that comes to life while fighter 1 is near.
class looscript : public engine::Component {
public:
    void onTriggerEnter(engine::Object& other) override { setWalking(other, true); }
    void onTriggerExit(engine::Object& other) override { setWalking(other, false); }

private:
    void setWalking(const engine::Object& visitor, bool walking);
};

/// Removes its object half a second after it starts.
class DestroyMarker : public engine::Component {
public:
    void onStart() override { start(expire()); }

private:
    engine::Routine expire();
};

/// Lets a clip remove its own object.
class selfdestruct : public engine::Component {
public:
    void listCalls(engine::Calls& calls) override { calls("destroy", &selfdestruct::destroy); }
    void destroy() { object().remove(); }
};

}  // namespace game
