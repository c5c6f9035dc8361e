#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The levels of the world's `Mixer` that a component is given charge of. It sits on a template, which data names.
class AudioMixer : public Component {
public:
    std::vector<Name> exposed;

    void listFields(Fields& fields) override { fields("exposed", exposed); }

    /// A parameter that is not exposed stays as it is...
    void setDecibels(Name parameter, float decibels) const;
    /// ...and reads as 0.
    float decibels(Name parameter) const;

private:
    bool exposes(Name parameter) const;
};

}  // namespace engine
