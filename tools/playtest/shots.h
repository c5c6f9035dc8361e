#pragma once

#include "platform/graphics/offscreen.h"

namespace playtest {

/// The screenshots that a run has been asked for, each as "SECONDS:FILE.png".
class Shots {
public:
    explicit Shots(const std::vector<std::string>& requests);

    /// Takes those that are due `seconds` into the run.
    void takeDue(const engine::World& world, float seconds);
    /// The requests that were malformed, could not be written or have not come due.
    std::vector<std::string> missed() const;

private:
    struct Shot {
        std::string request;
        float seconds = 0;
        std::string file;
        bool tried = false;
        bool taken = false;
    };

    std::vector<Shot> shots_;
    std::optional<platform::Offscreen> screen_;
};

}  // namespace playtest
