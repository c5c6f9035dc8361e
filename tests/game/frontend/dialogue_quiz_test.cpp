/*
 * Plays two quiz scenes, 12 and 27, from the first question to the next scene and checks which
 * answers grey out, which clip is set and where each ending leads. Talk starts a scene through
 * MenuGame and boils the screen down to short strings that can be compared with a table of turns.
 * A turn has to begin with question(), because it waits until the answers can be pressed. The
 * later tests answer with keys and a second pad, switch between input devices and pause in the
 * middle of a line.
 */
#include "game/frontend/quiz/dialogue_quiz.h"

#include "engine/ui/graphics.h"
#include "game/frontend/quiz/speech_bubble.h"
#include "menu_game.h"

namespace {

using namespace engine;

constexpr int roadblock = 12;
constexpr int den = 27;

struct Talk : testing_support::MenuGame {
    explicit Talk(int scene, int players = 1) {
        beginAt(scene, players);
        step();
    }

    game::DialogueQuiz& quiz() { return get<game::DialogueQuiz>("Quiz"); }
    /// Waits until a question can be answered; answers the numbers of those that are showing.
    std::string question() {
        // A control with the focus is the sign that answers are accepted. The result of the wait
        // is dropped, so a question that never comes shows up only in the string returned.
        runUntil([&] { return !focus().empty(); }, 20);
        std::string showing;
        for (const std::string number : {"1", "2", "3", "4"}) {
            if (find(join("Question ", number)).isActive()) showing += number;
        }
        return showing;
    }
    // The letters come in the order A, B, C, not in the order of pressing: C and then B gives
    // "BC".
    std::string greyed(const std::string& question) {
        std::string letters;
        for (const std::string letter : {"A", "B", "C"}) {
            if (!get<Button>(join("Question ", question, "/", letter)).interactable) letters += letter;
        }
        return letters;
    }
};

struct Turn {
    std::string question;
    std::string button;
    std::string greyedAfter;
    std::string video;
};

struct Case {
    int scene;
    int nextScene;
    std::string videos;
    std::vector<Turn> turns;  ///< Every bad answer before the good one.
    // Each one is the last turn of a game of its own, since the scene is left after it.
    std::vector<Turn> endings;
};

// The greyed letters are spelled out for each turn because they don't follow from the button
// pressed: in scene 12 answer A to question 4 greys B, and in scene 27 answer A to question 1
// leaves just the earlier BC.
const Case cases[] = {
    {roadblock,
     13,
     "quiz/officer_",
     {{"1", "A", "A", "no"},
      {"1", "B", "AB", "no"},
      {"1", "C", "ABC", "no"},
      {"2", "A", "A", "no"},
      {"2", "B", "AB", "no"},
      {"2", "C", "ABC", "no"},
      {"3", "B", "B", "no"},
      {"3", "A", "AB", "no"},
      {"3", "C", "ABC", "no"}},
     {{"4", "A", "B", "yes"}, {"4", "B", "B", "yes"}, {"4", "C", "BC", "yes"}}},
    {den,
     28,
     "quiz/loan_shark_",
     {{"1", "C", "C", "no"},
      {"1", "B", "BC", "no"},
      {"1", "A", "BC", "no"},
      {"2", "A", "A", "no"},
      {"2", "C", "AC", "no"},
      {"2", "B", "ABC", "no"},
      {"3", "A", "A", "no"},
      {"3", "B", "AB", "no"},
      {"3", "C", "ABC", "yes"}},
     {{"4", "A", "A", "no"}, {"4", "B", "B", "no"}, {"4", "C", "C", "no"}}},
};

TEST(DialogueQuiz, BadAnswersGreyOutAndGoodOnesLeadOnToEveryEnding) {
    for (const Case& some : cases) {
        for (const Turn& ending : some.endings) {
            Talk talk(some.scene);
            std::vector<Turn> turns = some.turns;
            turns.push_back(ending);
            for (const Turn& turn : turns) {
                SCOPED_TRACE(join("scene ", some.scene, ", answer ", turn.question, turn.button));
                // Two questions showing at once would give "12", so this also proves that the
                // others are hidden.
                ASSERT_EQ(talk.question(), turn.question);
                talk.touch(join("Question ", turn.question, "/", turn.button));
                EXPECT_EQ(talk.greyed(turn.question), turn.greyedAfter);
                EXPECT_EQ(talk.quiz().VP->clip.string(), some.videos + turn.video);
            }
            // Directly after the last answer Black must still be off; the change of scene comes
            // later, within the wait.
            EXPECT_FALSE(talk.find("Black").isActive());
            EXPECT_TRUE(talk.runUntil([&] { return talk->sceneIndex() == some.nextScene; }, 20));
        }
    }
}

TEST(DialogueQuiz, TheFocusPassesOverAGreyedAnswerAndTheQuestionIsAskedAgain) {
    Talk talk(roadblock, 2);
    ASSERT_EQ(talk.question(), "1");
    const std::string asked = talk.get<game::SpeechBubble>("Bubble").text();
    talk.press(Key::Enter);
    EXPECT_NE(talk.get<game::SpeechBubble>("Bubble").text(), asked);
    EXPECT_TRUE(talk.runUntil([&] { return talk.quiz().VP->isPlaying(); }, 10));

    ASSERT_EQ(talk.question(), "1");
    EXPECT_EQ(talk.get<game::SpeechBubble>("Bubble").text(), asked);
    // A is greyed by now, so the focus starts on B. One step to the right reaches C, the good
    // answer to question 1, and question 2 follows.
    EXPECT_EQ(talk.focus(), "B");
    talk.press(PadButton::Right, 1);
    talk.press(PadButton::A, 1);
    EXPECT_EQ(talk.question(), "2");
}

TEST(DialogueQuiz, TheQuestionSaysHowToAnswerWithTheDeviceInUse) {
    for (const int scene : {roadblock, den}) {
        Talk talk(scene);
        ASSERT_TRUE(talk.find("Question 1/Hint"));
        // Joins the names of the visible texts, so "Key" alone also means that the hints for pad
        // and touch are hidden.
        const auto shown = [&] {
            std::string names;
            talk.find("Question 1/Hint")->walk([&](const Object& part) {
                if (part.component<Text>() && !isVeiled(part)) names += part.name().text();
            });
            return names;
        };
        EXPECT_EQ(shown(), "") << "before the question is asked";
        ASSERT_EQ(talk.question(), "1");
        EXPECT_EQ(shown(), "Key");
        talk.press(PadButton::Right);
        EXPECT_EQ(shown(), "Pad");
        // Touches a bare position instead of using touch(), which would press a control. Only the
        // device in use should change, so question 1 must still be there afterwards.
        talk.devices().setTouch(0, {1150, 560});
        talk.devices().liftTouch(0);
        talk.run(0.25F);
        EXPECT_EQ(shown(), "Touch");
        EXPECT_EQ(talk.question(), "1");
    }
}

TEST(DialogueQuiz, APauseHoldsTheLineOnScreen) {
    Talk talk(den);
    talk.run(1);
    const std::string line = talk.get<game::SpeechBubble>("Bubble").text();
    ASSERT_FALSE(line.empty());
    talk.press(Key::Escape);
    // As long as question() allows for a whole question to come up, so a line that ran on during
    // the pause would be gone.
    talk.run(20);
    talk.press(Key::Escape);
    EXPECT_EQ(talk.get<game::SpeechBubble>("Bubble").text(), line);
    EXPECT_EQ(talk.question(), "1");
}

}  // namespace
