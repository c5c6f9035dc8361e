#pragma once

#include <utility>

#include "engine/animation/timeline_player.h"
#include "engine/ui/buttons.h"
#include "engine/ui/panel.h"
#include "engine/video/video_player.h"
#include "game/frontend/quiz/dialogue_rules.h"

namespace game {

/// A conversation of four questions. Each answer plays a timeline, whose last signal asks the same question again,
/// asks the next one, or leaves the scene.
class DialogueQuiz : public engine::Component {
public:
    struct Question {
        engine::Ref<engine::Panel> panel;
        std::array<engine::Ref<engine::Button>, dialogue::choiceCount> buttons;
        std::array<engine::TimelineAsset, dialogue::choiceCount> responses;
        bool isDue = false;  ///< The next `startloop` shows it.
        bool activated = false;
    };

    engine::Ref<engine::TimelinePlayer> mydirector;
    engine::TimelineAsset clip1;  ///< The opening.
    engine::TimelineAsset clip2;  ///< Loops while a question is showing.
    std::array<Question, dialogue::questionCount> questions;
    engine::Ref<engine::VideoPlayer> VP;
    engine::ObjectRef videoHolder;
    engine::VideoClip PopoYes;
    engine::VideoClip PopoNo;
    engine::ObjectRef black;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onStart() override;

    void startloop();
    void Loadlevel();

protected:
    explicit DialogueQuiz(const dialogue::Variant& variant) : variant_(&variant) {}

private:
    template <std::size_t... Index>
    void listAnswers(engine::Calls& calls, std::index_sequence<Index...> /*answers*/) {
        (calls(dialogue::officerRules[Index].answer, &DialogueQuiz::answerCall<Index>), ...);
    }
    template <std::size_t Index>
    void answerCall() {
        answer(Index);
    }
    void answer(std::size_t index);
    const dialogue::Rule& ruleFor(std::size_t index) const;
    /// The button that is locked until its question is first asked.
    engine::Ref<engine::Button> opener(std::size_t question) const;
    void loop(engine::TimelineAsset timeline) const;

    const dialogue::Variant* variant_;
};

/// The traffic officer at the roadblock.
struct TimelinePOPO : DialogueQuiz {
    TimelinePOPO() : DialogueQuiz(dialogue::officer) {}
};

/// The loan shark in his den.
struct TimelineShawk : DialogueQuiz {
    TimelineShawk() : DialogueQuiz(dialogue::loanShark) {}
};

}  // namespace game
