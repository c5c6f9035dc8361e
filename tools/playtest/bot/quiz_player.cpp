/*
 * Answers both kinds of quiz and measures how far they have come. For a dialogue quiz it only
 * names a button, which the caller has to click, while the smash quiz is played through the hands.
 * Nothing is remembered between calls: the state is read afresh from the world each time.
 */
#include "playtest/bot/quiz_player.h"

#include "engine/physics/collider.h"
#include "game/frontend/quiz/button_smash.h"
#include "game/frontend/quiz/dialogue_quiz.h"
#include "game/tags.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int framesPerPress = 12;

/// The last of them, which where all three are right is the one with the phone call.
Ref<Collider> rightArea(const World& world) {
    Ref<Collider> best;
    for (const game::smash::Area& area : game::smash::areas) {
        const ObjectRef found = world.findByName(area.name);
        if (area.verdict == game::smash::Verdict::Right && found && found->hasTag(game::tag::Answers)) {
            best = found.component<Collider>();
        }
    }
    return best;
}

}  // namespace

Name nextQuizAnswer(const World& world) {
    Name next;
    world.each<game::DialogueQuiz>([&](const game::DialogueQuiz& quiz) {
        for (const auto& question : quiz.questions) {
            for (const Ref<Button>& button : question.buttons) {
                if (next.empty() && button && button->isRunning() && button->interactable) {
                    next = button->object().name();
                }
            }
        }
    });
    return next;
}

void playSmashQuiz(const World& world, Hands& hands) {
    if (world.clock().frame() % framesPerPress != 0) return;
    world.each<game::ButtonSmash>([&](const game::ButtonSmash& selector) {
        const Ref<Collider> area = rightArea(world);
        if (!area || !selector.CanClick) return;
        // Within a third of the height from the centre counts as on target. In an area 3 high,
        // Punch is tapped while the selector is more than 1 below the centre and Kick once it is
        // nearer; at 1 or more above, nothing is tapped.
        const float reach = area->bounds().size().y / 3;
        const float below = area->bounds().centre().y - selector.object().position().y;
        if (below > -reach) hands.tap(below > reach ? Action::Punch : Action::Kick);
    });
}

int quizProgress(const World& world) {
    int steps = 0;
    world.each<game::ButtonSmash>([&](const game::ButtonSmash& selector) { steps += selector.NoOfAnswers; });
    world.each<game::DialogueQuiz>([&](const game::DialogueQuiz& quiz) {
        for (const auto& question : quiz.questions) {
            if (!question.activated) continue;
            ++steps;
            // A button that can no longer be pressed counts as an answer given, so an activated
            // question with one such button adds 2.
            for (const Ref<Button>& button : question.buttons) steps += button && !button->interactable ? 1 : 0;
        }
    });
    return steps;
}

}  // namespace playtest
