#pragma once

#include <array>
#include <span>

#include "engine/core/name.h"

/// What each answer of a dialogue quiz does. The officer's quiz is told in full, the loan shark's by its differences.
namespace game::dialogue {

inline constexpr std::size_t questionCount = 4;
inline constexpr std::size_t choiceCount = 3;
inline constexpr std::size_t answerCount = questionCount * choiceCount;

/// A set of one question's buttons.
enum Buttons : unsigned { A = 1, B = 2, C = 4 };
enum class Video { Keep, Yes, No };
inline constexpr std::size_t sameQuestion = 0;

struct Rule {
    engine::Name answer;
    unsigned greysOut;
    Video video;
    std::size_t leadsTo;  ///< The question, from 1, whose flag is set; those before it are cleared.
};

/// Question by question, in the order of the buttons.
inline constexpr std::array<Rule, answerCount> officerRules{{
    {"answer1", A, Video::No, sameQuestion},
    {"answer2", B, Video::Keep, sameQuestion},
    {"answer3", C, Video::Keep, 2},
    {"p2answer1", A, Video::Keep, 2},
    {"p2answer2", B, Video::Keep, 2},
    {"p2answer3", C, Video::Keep, 3},
    {"p3answer1", A, Video::Keep, 3},
    {"p3answer2", B, Video::Keep, 3},
    {"p3answer3", C, Video::Keep, 4},
    // Quirk: the last answers point back at question 3, so their timelines must leave the scene rather than ask again.
    {"p4answer1", B, Video::Yes, 3},
    {"p4answer2", B, Video::Yes, 3},
    {"p4answer3", B | C, Video::Yes, 3},
}};

inline constexpr Rule loanSharkDifferences[] = {
    {"answer1", B, Video::Keep, 2},             //
    {"answer2", B, Video::Keep, sameQuestion},  //
    {"answer3", C, Video::No, sameQuestion},    //
    {"p2answer2", B, Video::Keep, 3},           //
    {"p2answer3", C, Video::Keep, 2},           //
    {"p3answer3", C, Video::Yes, 4},            //
    {"p4answer1", A, Video::No, 3},             //
    {"p4answer2", B, Video::No, 3},             //
    {"p4answer3", C, Video::No, 3},
};

struct Variant {
    int nextScene;
    std::span<const Rule> differences;
    std::array<std::string_view, choiceCount> lastButtons;  ///< What the data calls the buttons of question 4.
    std::size_t lastOpener;  ///< Which of them is `q4start`, the one that waits for the question to be asked.
};

inline constexpr Variant officer{13, {}, {"q4tart", "q4start", "q4cstart"}, 1};
inline constexpr Variant loanShark{28, loanSharkDifferences, {"q4start", "q4bstart", "q4cstart"}, 0};

}  // namespace game::dialogue
