#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Every random draw of a run. One seed gives one sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to, not including, `limit`; `min` when that leaves nothing.
    int integer(int min, int limit);
    /// An index into a list; 0 for an empty one.
    template <class List>
    int index(const List& list) {
        return integer(0, static_cast<int>(list.size()));
    }
    /// From `min` to `max`, both included.
    float real(float min, float max);

    /// Makes the next draws give these values, so that a test can choose a branch.
    void script(std::vector<float> draws);

private:
    std::uint64_t next();
    float nextScripted();

    std::uint64_t state_;
    std::vector<float> scripted_;
};

}  // namespace engine
