#pragma once

#include "engine/render/sprite.h"

namespace game {

/// Makes the foreground see-through while a fighter stands in its trigger.
class fadefg : public engine::Component {
public:
    std::vector<engine::ObjectRef> Foregrounds;
    bool p1entered = false;
    bool p2entered = false;

    void onStart() override;
    void onTriggerEnter(engine::Object& other) override { noteVisit(other, true); }
    void onTriggerExit(engine::Object& other) override { noteVisit(other, false); }

private:
    void noteVisit(const engine::Object& visitor, bool inside);
};

/// A patch of ground that glows red while a fighter stands on it.
class stopfade : public engine::Component {
public:
    float fadeAmount = 0;
    bool exit = false;
    engine::Ref<engine::Sprite> sRender;

    void onStart() override;
    void onFrame() override;
    void onTriggerStay(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

private:
    void glowBy(float change);
};

}  // namespace game
