/*
 * Plays the quiz in which quick presses push a selector upwards and a pick takes the answer area
 * it is level with. Smash starts a quiz scene and offers two ways to steer: pressEvery sends real
 * presses, while moveTo sets the height at once. pickArea strings one round together: it waits for
 * the bar and for clicks to be allowed, moves, then picks. The tests then follow what the pick
 * sets off, which is an answer clip, a result and, after the last round, the next scene.
 */
#include "game/frontend/quiz/button_smash.h"

#include "game/frontend/quiz/speech_bubble.h"
#include "menu_game.h"

namespace {

using namespace engine;

// These are scene numbers, and a finished quiz leads to the number after its own.
constexpr int shortQuiz = 13;
constexpr int longQuiz = 31;
constexpr float floorHeight = -2;
constexpr float topBand = 1.8F;

struct Smash : testing_support::MenuGame {
    explicit Smash(int scene) {
        beginAt(scene);
        step();
    }

    game::ButtonSmash& selector() { return get<game::ButtonSmash>("Selector"); }
    float height() { return find("Selector")->position().y; }
    void moveTo(float y) {
        find("Selector")->localPosition.y = y;
        // Two frames let the selector's contacts catch up with its new height before anything is
        // picked.
        step(2);
    }
    void pick() { tap(0, Action::Kick); }
    void pickArea(const std::string& bar, const std::string& area) {
        // The previous answer may still be playing, and a pick made before CanClick is set again
        // would be lost.
        ASSERT_TRUE(runUntil([&] { return find(bar).isActive() && selector().CanClick; }, 20));
        run(1.1F);
        // The area's world height becomes the selector's local one, which fits only while the
        // selector's parent adds no offset or scale.
        moveTo(find(bar + "/" + area)->position().y);
        pick();
        step(3);
    }
    bool hears(const std::string& clip, float within) {
        // Compares the clip set on the source, not whether it is still sounding.
        return runUntil([&] { return selector().Audio->clip.string() == clip; }, within);
    }
    void pressEvery(int frames, int presses, float frameSeconds = frameTime) {
        for (int press = 0; press < presses; ++press) {
            // The button is down and up again before the frame runs, so even one frame between
            // presses gives separate pushes.
            hold(0, Action::Punch);
            letGo(0, Action::Punch);
            step(frames, frameSeconds);
        }
    }
};

TEST(ButtonSmash, EachAreaLightsAndPlaysItsAnswerAndShowsItsResult) {
    struct Pick {
        std::string area;
        std::string letter;
        std::string result;
    };
    // The order matters: it is the order of the rounds, and the position plus one is the number in
    // the clip's name.
    const std::array<std::string, 5> bars{"Easy", "Medium", "Hard", "Harder", "FinalHard"};
    const Pick wrong{"Wrong", "C", "Bad"};
    const Pick notSure{"NotSure", "B", "Meh"};
    const Pick right{"Right", "A", "Good"};
    const Pick one{"RightOne", "B", "Good"};
    const Pick two{"RightTwo", "C", "Good"};
    // Each row is one game with one pick for each bar. The letter of an area depends on the bar:
    // Wrong is A on the first and C on the next two, and Right the other way round. The last two
    // bars have three good areas, Right, RightOne and RightTwo, for A, B and C.
    const std::array<Pick, 5> games[] = {{{{"Wrong", "A", "Bad"}, wrong, wrong, right, right}},
                                         {{notSure, notSure, notSure, one, one}},
                                         {{{"Right", "C", "Good"}, right, right, two, two}}};
    for (const auto& picks : games) {
        Smash smash(longQuiz);
        for (std::size_t round = 0; round < bars.size(); ++round) {
            const Pick& pick = picks[round];
            SCOPED_TRACE(bars[round] + " " + pick.area);
            smash.pickArea(bars[round], pick.area);
            for (const std::string letter : {"A", "B", "C"}) {
                EXPECT_EQ(smash.find(join(bars[round], "/", letter, "/Lit")).isActive(), letter == pick.letter);
            }
            // The second bar with letter B gives lines/office/2b, and the reaction that follows it
            // is lines/office/2b_1. The result may show only with the reaction.
            const std::string clip =
                join("lines/office/", round + 1, std::string(1, static_cast<char>(std::tolower(pick.letter[0]))));
            EXPECT_TRUE(smash.hears(clip, 0.1F));
            EXPECT_FALSE(smash.find(pick.result).isActive());
            smash.pick();  // Ignored while the answer plays.
            EXPECT_TRUE(smash.hears(clip + "_1", 5));
            EXPECT_TRUE(smash.find(pick.result).isActive());
            // This is the fourth bar, where RightTwo alone is followed by the call.
            if (round == 3) {
                EXPECT_EQ(smash.hears("lines/office/call", 4), pick.area == "RightTwo");
            }
        }
        EXPECT_TRUE(smash.runUntil([&] { return smash->sceneIndex() == longQuiz + 1; }, 5));
    }
}

TEST(ButtonSmash, TheShortQuizEndsAfterFourAnswersWithoutACall) {
    Smash smash(shortQuiz);
    // Hands this quiz a call to play. RightTwo on the fourth bar brings the call in the long quiz,
    // but here the scene must change within seven seconds.
    smash.selector().Call = SoundClip("lines/office/call");
    for (const char* bar : {"Easy", "Medium", "Hard"}) smash.pickArea(bar, "Wrong");
    smash.pickArea("Harder", "RightTwo");
    EXPECT_TRUE(smash.runUntil([&] { return smash->sceneIndex() == shortQuiz + 1; }, 7));
}

TEST(ButtonSmash, APickThatStartsNoAnswerFreesTheSelector) {
    // The three cases leave the pick without an answer: the area is hidden, it bears a name from
    // the later bars, or the selector rests at the bottom, level with no area.
    for (const std::string over : {"nothing", "an area of another set", "the bottom stop"}) {
        SCOPED_TRACE(over);
        Smash smash(shortQuiz);
        smash.run(1);
        if (over == "nothing") smash.find("Easy/Right")->hide();
        if (over == "an area of another set") smash.find("Easy/Right")->setName("RightOne");
        if (over != "the bottom stop") smash.moveTo(topBand);
        smash.pick();
        smash.step(3);
        // A press must still lift the selector afterwards. If the failed pick had kept it locked,
        // the quiz could not go on.
        const float before = smash.height();
        smash.pressEvery(2, 1);
        EXPECT_GT(smash.height(), before);
        EXPECT_FALSE(smash.selector().HasPlayedAudio);
    }
}

TEST(ButtonSmash, FivePressesASecondReachTheTopBandWithinFiveSeconds) {
    for (const int framesPerSecond : {60, 65}) {
        Smash smash(shortQuiz);
        // These presses come too early to count, so the climb below starts from the floor.
        smash.pressEvery(6, 4);
        EXPECT_LE(smash.height(), floorHeight) << "presses count only after half a second";
        smash.run(0.2F);
        int presses = 0;
        for (; smash.height() < topBand && presses < 99; ++presses) {
            // Twelve frames at 60 a second and thirteen at 65 are both 0.2 seconds, so 25 presses
            // are five seconds. The limit of 99 ends the loop if the top is never reached.
            smash.pressEvery(framesPerSecond / 5, 1, 1.F / static_cast<float>(framesPerSecond));
        }
        EXPECT_LE(presses, 25);
    }
}

TEST(ButtonSmash, TheTopStopDropsItOntoTheBottomStopEvenThroughAStall) {
    // The second round uses frames of a whole second, in which one step of the fall could be
    // longer than the stop is thick.
    for (const float frameSeconds : {Smash::frameTime, 1.F}) {
        Smash smash(shortQuiz);
        smash.run(1);
        smash.moveTo(3.2F);
        ASSERT_TRUE(smash.selector().TopReached);
        const float before = smash.height();
        // After the top stop is reached, a press must no longer move the selector.
        smash.pressEvery(1, 1);
        EXPECT_EQ(smash.height(), before);
        smash.step(20, frameSeconds);
        EXPECT_TRUE(smash.selector().hasCollided);
        EXPECT_FALSE(smash.selector().TopReached);
        EXPECT_GT(smash.find("Glove")->position().y, floorHeight - 0.5F);
    }
}

TEST(ButtonSmash, TheOnScreenButtonsPushAndPick) {
    Smash smash(shortQuiz);
    smash.run(1);
    // Six pushes lift the selector off the bottom and level with an area, so the pick has a line
    // to show in the bubble.
    for (int press = 0; press < 6; ++press) smash.touch("Push");
    smash.touch("Pick");
    EXPECT_EQ(smash.get<game::SpeechBubble>("Bubble").text(), "Is that smell the soup or the drains?");
}

}  // namespace
