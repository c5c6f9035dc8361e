#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace game {

/// Draws an entry other than the one at `previous`, and remembers its index there.
/// A lone entry is picked again and again; an empty list gives an empty entry.
template <class Entry>
Entry pickNoRepeat(engine::Random& random, const std::vector<Entry>& entries, int& previous) {
    int index = 0;
    if (entries.size() > 1) {
        index = random.index(entries);
        while (index == previous) index = random.index(entries);
    }
    previous = index;
    return engine::entry(entries, index);
}

}  // namespace game
