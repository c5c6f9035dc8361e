/*
 * Stores which levels have been reached and opens their buttons. A save component passes the level
 * of its video scene to savegame, which writes it to the bool store; savegame refreshes its own
 * flags once a second, and unlockStatus polls those flags at the same pace. One table of level
 * names serves as field names and store keys, so changing a name also changes where progress is
 * kept.
 */
#include "game/frontend/menu/level_unlocks.h"

#include "engine/core/world.h"
#include "engine/storage/bool_store.h"
#include "game/tags.h"

namespace game {
namespace {

/// The names of the fields and the keys of the store alike.
constexpr std::array<std::string_view, levelCount> levelNames{"Level1", "Level2", "Level3", "Level4",
                                                              "Level5", "Level6", "Level7"};
// There is one fewer than the levels because each video opens the level after it, and level 1
// needs none.
constexpr std::array<std::string_view, levelCount - 1> videoNames{"vid1", "vid2", "vid3", "vid4", "vid5", "vid6"};
constexpr float checkPeriod = 1;

// Names and values share Count, so arrays of different lengths do not compile.
template <class Value, std::size_t Count>
void listEach(engine::Fields& fields, const std::array<std::string_view, Count>& names,
              std::array<Value, Count>& values) {
    for (std::size_t index = 0; index < Count; ++index) fields(names[index], values[index]);
}

}  // namespace

engine::Ref<savegame> savegame::find(const engine::World& world) {
    return world.findByTag(tag::SaveMan).component<savegame>();
}

void savegame::listFields(engine::Fields& fields) {
    listEach(fields, levelNames, levels);
    fields("unlock", unlock);
}

void savegame::listCalls(engine::Calls& calls) {
    calls("Checkforsave", &savegame::Checkforsave);
    // Each instantiation passes its own number on, so "SaveLevel3" stores Level1 to Level3.
    calls("SaveLevel2", &savegame::SaveLevel<2>)("SaveLevel3", &savegame::SaveLevel<3>);
    calls("SaveLevel4", &savegame::SaveLevel<4>)("SaveLevel5", &savegame::SaveLevel<5>);
    calls("SaveLevel6", &savegame::SaveLevel<6>)("SaveLevel7", &savegame::SaveLevel<7>);
}

void savegame::onStart() {
    // Checkforsave reads this key back, so it has to be set before the first check.
    world().boolStore().set(levelNames[0], true);
    callRepeating("Checkforsave", checkPeriod, checkPeriod);
}

void savegame::Checkforsave() {
    // Quirk: every level is open from the first check on, whatever has been reached.
    levels.fill(true);
    levels[0] = world().boolStore().get(levelNames[0]);
}

void savegame::saveLevel(int last) {
    if (unlock) return;
    // The count must lie between 0 and levelCount, since the span does not check it.
    for (const std::string_view key : std::span(levelNames).first(static_cast<std::size_t>(last))) {
        world().boolStore().set(key, true);
    }
}

void save::listFields(engine::Fields& fields) { listEach(fields, videoNames, videos); }

void save::onStart() {
    const engine::Ref<savegame> saver = savegame::find(world());
    for (std::size_t index = 0; saver && index < videos.size(); ++index) {
        // The index counts from 0 and the first video opens level 2, so "vid1" gives 0 + 2 = 2 and
        // "vid6" gives 7.
        if (videos[index]) saver->saveLevel(static_cast<int>(index) + 2);
    }
}

void unlockStatus::listFields(engine::Fields& fields) { listEach(fields, levelNames, buttons); }

void unlockStatus::onStart() {
    saver = savegame::find(world());
    if (!saver) return;
    // The first button opens at once instead of waiting for the first check, which is why check
    // starts at index 1.
    openButtons(1);
    callRepeating("check", checkPeriod, checkPeriod);
}

void unlockStatus::check() {
    for (std::size_t index = 1; saver && index < levelCount; ++index) {
        // A set flag opens the earlier buttons too: Level3, at index 2, opens the first three even
        // if Level2's flag is clear.
        if (saver->levels[index]) openButtons(index + 1);
    }
}

void unlockStatus::openButtons(std::size_t count) const {
    for (const engine::Ref<engine::Button>& button : std::span(buttons).first(count)) {
        if (button) button->interactable = true;
    }
}

void ProgressManager::listFields(engine::Fields& fields) { listEach(fields, levelNames, levels); }

}  // namespace game
