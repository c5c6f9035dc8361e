/*
 * Moves each listed record between memory and its file when the component is switched on or off.
 * Both events share one walk over the list and differ only in the transfer function passed in.
 */
#include "game/flow/state/record_keeper.h"

#include "engine/storage/record.h"

namespace game {

void persistSO::listFields(engine::Fields& fields) {
    fields("persisterName", persisterName)("objectsToPersist", objectsToPersist);
}

void persistSO::onSwitchedOn() { forEachRecord(engine::loadRecord); }

void persistSO::onSwitchedOff() { forEachRecord(engine::saveRecord); }

void persistSO::forEachRecord(void (*transfer)(engine::Component&, const std::string&)) const {
    for (std::size_t index = 0; index < objectsToPersist.size(); ++index) {
        const engine::Template& holder = objectsToPersist[index];
        // A skipped entry still uses up its index, so the file names after it do not shift.
        if (!holder || holder->components().empty()) continue;
        // The position in the list is part of the name: with persisterName "a", the second
        // template uses "a_1.pso". Reordering the list pairs records with other files.
        transfer(*holder->components().front(), engine::join(persisterName, "_", index, ".pso"));
    }
}

}  // namespace game
