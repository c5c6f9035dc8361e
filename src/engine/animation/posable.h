#pragma once

#include "engine/core/name.h"

namespace engine {

/// A component that a `pose` track can drive.
class Posable {
public:
    /// Shows the pose that lies `share` of the way from one named pose to another.
    /// It may come before the component's `onCreated`.
    virtual void showPose(Name from, Name to, float share) = 0;
    /// Another clip begins: a chance to blend over from what is showing.
    virtual void crossFade() {}
    virtual bool hasPose(Name /*pose*/) const { return true; }

protected:
    ~Posable() = default;
};

}  // namespace engine
