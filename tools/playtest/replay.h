#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/devices.h"

namespace playtest {

/// Timed input, one step to a line, with '#' before a comment. Places are pixels from the bottom left corner.
///
///     0.5 down d           2 button 0 a down     4 touch 1 200 150
///     1.5 up d             2 button 0 a up       5 lift 1
///     1.6 tap f            3 stick 0 -1 0.5      6 click 640 360
class Replay {
public:
    explicit Replay(const std::string& script);

    /// Feeds all that is due `seconds` into the run.
    void feed(engine::Devices& devices, float seconds);
    const std::vector<std::string>& badLines() const { return badLines_; }

private:
    struct Step {
        float seconds = 0;
        std::function<void(engine::Devices&)> feed;
    };

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> badLines_;
};

}  // namespace playtest
