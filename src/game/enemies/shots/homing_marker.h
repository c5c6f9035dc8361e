#pragma once

#include "engine/core/component.h"

namespace game {

/// A mark on the ground that slides after the nearer fighter for `time` seconds and then disappears.
class HomingMarker : public engine::Component {
public:
    float speed = 0;
    float time = 0;

    /// The fighter that it follows, and where that fighter stands.
    engine::ObjectRef targetobject;
    engine::Vec2 target;

    void listFields(engine::Fields& fields) override { fields("speed", speed)("time", time); }
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

protected:
    /// Runs when its time is up, just before it is removed.
    virtual void release() {}

private:
    void destroy();
    void destroyall() { object().remove(); }
};

/// The marker that calls a projectile down where it ends.
class Target : public HomingMarker {
public:
    engine::Template bottle;
    engine::ObjectRef bottlepos;

    void listFields(engine::Fields& fields) override;

protected:
    void release() override;
};

}  // namespace game
