#pragma once

#include <queue>
#include <vector>

#include "engine/core/clock.h"

namespace engine {

/// Things that wait for a moment on one time base. Those that are not due cost nothing.
template <class Item>
class Agenda {
public:
    Agenda(const Clock& clock, TimeBase base) : clock_(clock), base_(base) {}

    void add(double moment, Item item) { waiting_.push({moment, std::move(item)}); }

    /// Moves all that is due to the end of `due`.
    void takeDue(std::vector<Item>& due) {
        for (; !waiting_.empty() && clock_.reached(waiting_.top().moment, base_); waiting_.pop()) {
            due.push_back(waiting_.top().item);
        }
    }

private:
    struct Entry {
        double moment;
        Item item;
        bool operator<(const Entry& other) const { return moment > other.moment; }
    };

    const Clock& clock_;
    TimeBase base_;
    std::priority_queue<Entry> waiting_;
};

}  // namespace engine
