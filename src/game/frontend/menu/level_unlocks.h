#pragma once

#include <array>

#include "engine/ui/buttons.h"

namespace game {

inline constexpr int levelCount = 7;

/// Holds which levels are open, and stores those that have been reached.
class savegame : public engine::Kept<savegame> {
public:
    /// The one on the object tagged "SaveMan".
    static engine::Ref<savegame> find(const engine::World& world);

    std::array<bool, levelCount> levels{};  ///< "Level1" to "Level7".
    bool unlock = false;                    ///< While set, reaching a level stores nothing.

    void Checkforsave();
    /// Stores every level up to this one as reached.
    void saveLevel(int last);

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

private:
    template <int Last>
    void SaveLevel() {
        saveLevel(Last);
    }
};

/// Stores the level that its video scene opens: "vid1" opens level 2, and so on.
class save : public engine::Component {
public:
    std::array<bool, levelCount - 1> videos{};

    void listFields(engine::Fields& fields) override;
    void onStart() override;
};

/// Opens the level buttons as the holder's flags allow. It never closes one.
class unlockStatus : public engine::Component {
public:
    std::array<engine::Ref<engine::Button>, levelCount> buttons;  ///< "Level1" to "Level7".

    void check();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("check", &unlockStatus::check); }
    void onStart() override;

private:
    void openButtons(std::size_t count) const;

    engine::Ref<savegame> saver;
};

/// A note of progress that a scene may carry. Nothing reads it.
class ProgressManager : public engine::Component {
public:
    std::array<bool, levelCount> levels{};

    void listFields(engine::Fields& fields) override;
};

}  // namespace game
