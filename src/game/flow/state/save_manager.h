#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

/// The special attack that a fighter holds. Record files store the numbers.
enum class PUSTATE { NONE, MODC, GEYS, RUGGERS, KIM, CAPBEER, SHAWK, TAXI, JACK };

inline constexpr int fullHealth = 200;
inline constexpr int startingLives = 3;

/// The stored game record. There is one for the whole run: it sits on a template that nothing ever copies.
class SaveManager : public engine::Component {
public:
    static engine::Ref<SaveManager> load(engine::World& world);

    std::string playerOneName;
    std::string playerTwoName;
    int p1currentLivesSave = 0;
    int p1currentHealthSave = 0;
    PUSTATE P1currentState = PUSTATE::NONE;  ///< In either game mode.
    int p1MulticurrentLivesSave = 0;
    int p1MulticurrentHealthSave = 0;
    PUSTATE P1MulticurrentState = PUSTATE::NONE;  ///< Never read; record files keep its key.
    int p2currentLivesSave = 0;
    int p2currentHealthSave = 0;
    PUSTATE P2currentState = PUSTATE::NONE;
    int p1StageNo = 0;  ///< The scene of the one-player game.
    int p2StageNo = 0;  ///< The scene of the two-player game.
    bool P1HasDied = false;
    bool P2HasDied = false;
    int Difficulty = 0;  ///< From 0, the gentlest, to 2.

    /// The order of the fields is the order of the keys in a record file.
    void listFields(engine::Fields& fields) override;
};

}  // namespace game
