/*
 * Runs a quiz of questions over looping timelines. After the opening clip, startloop shows the
 * panel of the question that is due and enables its opening button; answer then hides the panel,
 * loops the response and marks which question is due next. The isDue flags carry the progress
 * between these calls, and the variant supplies the rules, buttons and next scene that differ.
 */
#include "game/frontend/quiz/dialogue_quiz.h"

#include "engine/core/world.h"
#include "game/tags.h"

namespace game {

using namespace dialogue;

namespace {

/// What the data calls the parts of a question.
struct QuestionFields {
    std::string_view panel;
    std::string_view isDue;
    std::string_view activated;
    std::array<std::string_view, choiceCount> responses;
    std::array<std::string_view, choiceCount> buttons;
};

constexpr std::array<QuestionFields, questionCount> questionFields{{
    {"q1", "Question1", "activated", {"clip3", "clip4", "clip5"}, {"q1start", "q1bstart", "q1cstart"}},
    {"q2", "Question2", "activatedpart2", {"p2clip1", "p2clip2", "p2clip3"}, {"q2start", "q2bstart", "q2cstart"}},
    {"q3", "Question3", "activatedpart3", {"p3clip1", "p3clip2", "p3clip3"}, {"q3start", "q3bstart", "q3cstart"}},
    {"q4", "Question4", "activatedpart4", {"p4clip1", "p4clip2", "p4clip3"}, {}},
}};
constexpr std::size_t lastQuestion = questionCount - 1;

void setInteractable(engine::Ref<engine::Button> button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void DialogueQuiz::listFields(engine::Fields& fields) {
    fields("clip1", clip1)("clip2", clip2)("VP", VP)("videoHolder", videoHolder)("PopoYes", PopoYes)("PopoNo", PopoNo);
    for (std::size_t index = 0; index < questionCount; ++index) {
        Question& question = questions[index];
        const QuestionFields& names = questionFields[index];
        // The last question's buttons are named by the variant, which is why its row in the table
        // has none.
        const auto& buttonNames = index == lastQuestion ? variant_->lastButtons : names.buttons;
        fields(names.panel, question.panel)(names.isDue, question.isDue)(names.activated, question.activated);
        for (std::size_t choice = 0; choice < choiceCount; ++choice) {
            fields(names.responses[choice], question.responses[choice])(buttonNames[choice], question.buttons[choice]);
        }
    }
}

void DialogueQuiz::listCalls(engine::Calls& calls) {
    calls("startloop", &DialogueQuiz::startloop)("Loadlevel", &DialogueQuiz::Loadlevel);
    listAnswers(calls, std::make_index_sequence<answerCount>());
}

void DialogueQuiz::listNeeds(engine::Needs& needs) {
    // startloop passes over questions that are not due, so without this flag the quiz would have
    // no first question to show.
    needs.sibling<engine::TimelinePlayer>("TimelinePlayer").filled(questions.front().isDue, "Question1");
    const engine::Ref<engine::TimelinePlayer> player = sibling<engine::TimelinePlayer>();
    if (!player) return;
    player->listNeedsOf(needs, clip1);
    player->listNeedsOf(needs, clip2);
    for (const Question& question : questions) {
        for (const engine::TimelineAsset& response : question.responses) player->listNeedsOf(needs, response);
    }
}

void DialogueQuiz::onCreated() {
    black = findByTag(tag::black);
    black.hide();
}

void DialogueQuiz::onStart() {
    for (std::size_t index = 0; index < questionCount; ++index) {
        if (questions[index].panel) questions[index].panel->hideAtOnce();
        // Only the opener is disabled here; startloop enables it when its question comes up.
        setInteractable(opener(index), false);
    }
    mydirector = sibling<engine::TimelinePlayer>();
    if (mydirector) mydirector->play(clip1);
}

void DialogueQuiz::startloop() {
    for (std::size_t index = 0; index < questionCount; ++index) {
        Question& question = questions[index];
        if (!question.isDue) continue;
        if (question.panel) question.panel->showAtOnce();
        loop(clip2);
        // The opener is enabled only the first time, so a repeated call does not bring back a
        // button that an answer has greyed out.
        if (!std::exchange(question.activated, true)) setInteractable(opener(index), true);
    }
}

void DialogueQuiz::Loadlevel() {
    black.show();
    loadScene(variant_->nextScene);
}

void DialogueQuiz::answer(std::size_t index) {
    // Answers are numbered through all questions. With three choices each, index 7 is question 2
    // and choice 1, both counted from 0.
    const Rule& rule = ruleFor(index);
    const Question& question = questions[index / choiceCount];
    if (question.panel) question.panel->hideAtOnce();
    for (std::size_t choice = 0; choice < choiceCount; ++choice) {
        // One bit for each choice, the lowest for the first: a mask of 5 greys out choices 0 and
        // 2.
        if ((rule.greysOut >> choice & 1U) != 0) setInteractable(question.buttons[choice], false);
    }
    if (VP && rule.video != Video::Keep) VP->setClip(rule.video == Video::Yes ? PopoYes : PopoNo);
    loop(question.responses[index % choiceCount]);
    // Here questions count from 1. A leadsTo of 3 clears questions 1 and 2, makes 3 due and leaves
    // later ones alone; 0 changes nothing.
    for (std::size_t number = 1; number <= rule.leadsTo; ++number) questions[number - 1].isDue = number == rule.leadsTo;
}

const Rule& DialogueQuiz::ruleFor(std::size_t index) const {
    // The variant lists only its departures from officerRules, matched by the answer they name.
    // The base table is indexed directly, so its rows must stay in answer order, question by
    // question.
    const auto different = std::ranges::find(variant_->differences, officerRules[index].answer, &Rule::answer);
    return different != variant_->differences.end() ? *different : officerRules[index];
}

engine::Ref<engine::Button> DialogueQuiz::opener(std::size_t question) const {
    // The first button opens a question, except in the last one, where the variant chooses.
    return questions[question].buttons[question == lastQuestion ? variant_->lastOpener : 0];
}

void DialogueQuiz::loop(engine::TimelineAsset timeline) const {
    // Empty until onStart has found the player, and it stays so if there is none.
    if (!mydirector) return;
    mydirector->play(timeline);
    mydirector->wrap = engine::TimelinePlayer::Wrap::Loop;
}

}  // namespace game
