#pragma once

#include "engine/core/world.h"
#include "playtest/bot/hands.h"

namespace playtest {

/// The answer button to try next in a dialogue quiz; empty while no question is showing. It simply takes the first
/// that is left, and so hears the bad answers too.
engine::Name nextQuizAnswer(const engine::World& world);

/// In a button-smash quiz, taps the selector up to a right answer at a human's pace and picks it.
void playSmashQuiz(const engine::World& world, Hands& hands);

/// A number that grows with every answer given in a quiz of either kind.
int quizProgress(const engine::World& world);

}  // namespace playtest
