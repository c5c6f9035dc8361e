/*
 * Plays for one or two players by turning the state of the world into input for the next frame.
 * act() surveys the world once, lets the pilots decide from that survey, adds what videos and
 * quizzes ask for, and finally applies the hands' choices to the devices. Clicks take a shorter
 * way, straight to the mouse.
 */
#include "playtest/bot/bot.h"

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "game/flow/state/game_manager.h"
#include "playtest/bot/quiz_player.h"

namespace playtest {

using namespace engine;

Bot::Bot(World& world, int players, std::uint64_t seed) : world_(world) {
    for (int player = 0; player < players; ++player) pilots_.emplace_back(world, player, seed);
}

void Bot::act() {
    const auto mode = game::GameManager::find(world_);
    // While a Retry control is usable, click() answers true even between clicks, so no pilot
    // decides anything until it is gone.
    if (!click("Retry")) {
        const Survey survey(world_);
        pilots_.front().act(survey, {});
        // The second pilot goes after the first, because it is told which foe the first has
        // chosen.
        if (pilots_.size() > 1) pilots_.back().act(survey, pilots_.front().foe());
        if (mode && mode->isVideo) pilots_[0].hands().hold(Key::Space);
        if (const Name answer = nextQuizAnswer(world_); !answer.empty()) click(answer);
        playSmashQuiz(world_, pilots_[0].hands());
    }
    for (Pilot& pilot : pilots_) pilot.hands().apply();
}

bool Bot::click(Name control) {
    const auto& controls = world_.ui().usableControls();
    const auto found =
        std::ranges::find_if(controls, [&](auto& some) { return some && some->object().name() == control; });
    if (found == controls.end()) return false;
    // Clicks are at least 0.3 seconds apart, in real time so that a slowed or stopped game clock
    // does not hold them up.
    if (world_.clock().reached(nextClick_, TimeBase::Real)) {
        Devices& devices = world_.input().devices();
        devices.moveMouse((*found)->object().position());
        devices.setMouseButton(true);
        devices.setMouseButton(false);
        nextClick_ = world_.clock().realTime() + 0.3;
    }
    return true;
}

std::string Bot::waitingFor() const {
    const Survey survey(world_);
    std::string text;
    for (const Survey::Target& foe : survey.foes) {
        text += join(foe.object->name(), " with ", foe.health, " health at (", foe.at.x, ", ", foe.at.y, ")",
                     foe.open ? "; " : ", out of harm's way; ");
    }
    // Without foes the text depends on the gate: either the bot is on its way there, or it has
    // nothing to go for yet.
    return text.empty() ? (survey.gate ? "the way to the gate" : "a foe or a gate") : text;
}

}  // namespace playtest
