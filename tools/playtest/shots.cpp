/*
 * Takes each requested screenshot at the first look at or after its time, once, and remembers
 * which succeeded.
 */
#include "playtest/shots.h"

#include <charconv>

#include "engine/core/world.h"

namespace playtest {

Shots::Shots(const std::vector<std::string>& requests) {
    for (const std::string& request : requests) {
        Shot& shot = shots_.emplace_back(Shot{request});
        const auto [rest, error] = std::from_chars(request.data(), request.data() + request.size(), shot.seconds);
        // "2.5:a.png" gives 2.5 and "a.png". A request that does not parse keeps an empty file
        // name, by which takeDue() skips it and missed() still reports it.
        if (error == std::errc() && *rest == ':') shot.file = rest + 1;
    }
}

void Shots::takeDue(const engine::World& world, float seconds) {
    // Added-up frame times may fall a hair short: 1.9995 counts as 2.
    constexpr float rounding = 0.001F;
    for (Shot& shot : shots_) {
        if (shot.tried || shot.file.empty() || seconds < shot.seconds - rounding) continue;
        if (!screen_) screen_.emplace(world.assets());
        // Set before the writing, so a failed shot is not tried again.
        shot.tried = true;
        shot.taken = platform::writePng(screen_->render(world), shot.file);
    }
}

std::vector<std::string> Shots::missed() const {
    std::vector<std::string> requests;
    for (const Shot& shot : shots_) {
        if (!shot.taken) requests.push_back(shot.request);
    }
    return requests;
}

}  // namespace playtest
