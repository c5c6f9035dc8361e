/*
 * Follows a run frame by frame: it adds up game time, damage and retries, and measures how long
 * there has been no progress. A look has to follow each frame, because frame times are added per
 * call and changes are found by comparing with what an earlier look stored. A scene load has its
 * cause judged and starts health, distance and idle time afresh.
 */
#include "playtest/tally.h"

#include "game/fighters/fighter.h"
#include "game/flow/state/game_over_screen.h"
#include "game/tags.h"
#include "playtest/bot/quiz_player.h"
#include "playtest/bot/survey.h"

namespace playtest {
namespace {

constexpr std::array fighterTags{game::tag::Player, game::tag::Player2};

}  // namespace

void Tally::look(const engine::World& world) {
    gameSeconds += world.clock().frameTime();
    // In real time, so that a time scale stuck at 0 is a stall too.
    idleSeconds_ += world.clock().realFrameTime();
    if (std::exchange(sceneLoads_, world.sceneLoads()) != world.sceneLoads()) {
        lastSceneLeft_ = std::exchange(scene_, world.sceneIndex());
        // gameWasOver_ still tells of the look before, as it is renewed only after this.
        lastDeparture_ = judgeLoad(world, lastSceneLeft_, gameWasOver_);
        retries += lastDeparture_ == Departure::Retry ? 1 : 0;
        health_ = {};
        farthest_ = 0;
        idleSeconds_ = 0;
    }
    const auto gameOver = game::GameOverScreen::find(world);
    gameWasOver_ = gameOver && gameOver->isOpen();
    countDamage(world);
    if (world.clock().frame() % 10 == 0 && seesProgress(world)) idleSeconds_ = 0;
}

void Tally::countDamage(const engine::World& world) {
    for (std::size_t index = 0; index < fighterTags.size(); ++index) {
        const auto health = world.findByTag(fighterTags[index]).component<game::FighterHealth>();
        if (!health) continue;
        const int now = std::clamp(health->CurrentHealth, 0, game::fullHealth);
        // A fall from 3 to 1 adds 2 and healing adds 0; after a load the stored 0 makes the first
        // look add nothing.
        damageTaken += std::max(std::exchange(health_[index], now) - now, 0);
    }
}

/// Progress is ground gained, a change in the foes' health or an answer in a quiz.
bool Tally::seesProgress(const engine::World& world) {
    int foeHealth = 0;
    for (const Survey::Target& foe : Survey(world).foes) foeHealth += foe.health;
    bool progress = std::exchange(foeHealth_, foeHealth) != foeHealth;
    const int quizSteps = quizProgress(world);
    if (std::exchange(quizSteps_, quizSteps) < quizSteps) progress = true;
    for (const engine::Name tag : fighterTags) {
        // Both fighters share one mark, and x has to pass it by more than 1: after 5, 5.9 is no
        // progress and 6.1 is.
        if (const engine::ObjectRef fighter = world.findByTag(tag); fighter && fighter->position().x > farthest_ + 1) {
            farthest_ = fighter->position().x;
            progress = true;
        }
    }
    return progress;
}

}  // namespace playtest
