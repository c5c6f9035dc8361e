#pragma once

#include "engine/animation/clip.h"

namespace engine {

class Assets;

/// `{clip: getUp, when: [GetUp, not Dead], then: idle, finish: true}`
struct AnimationState {
    struct Condition {
        Name boolean;
        bool wanted = true;
    };

    Name clip;
    std::vector<Condition> when;
    Name then;            ///< Plays once `clip` has ended, for as long as the state lasts.
    bool finish = false;  ///< `clip` plays to its end even if the booleans drop, unless an earlier state wins.
};

/// A file of assets/animation: states, the most urgent first, and their clips.
struct Animation {
    std::vector<AnimationState> states;
    std::vector<Clip> clips;

    static Animation load(Assets& assets, Name name);
    const Clip* clip(Name name) const;
};

}  // namespace engine
