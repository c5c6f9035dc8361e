#pragma once

#include "engine/core/random.h"
#include "engine/data/node.h"

namespace playtest {

/// Spoils YAML and JSON texts at random. Most changes keep the text well formed, so that they get past the parser.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// Takes the pieces of a text as material to graft into others.
    void learn(const std::string& text);
    /// Takes a component's fields, as a map of their defaults, to try those too that no file sets.
    void learnComponent(const std::string& name, const std::string& fields);
    /// Changes a few values, keys and branches.
    std::string spoilTree(const std::string& text);
    /// Flips, cuts, repeats or inserts a few bytes.
    std::string spoilBytes(std::string bytes);

    bool oneIn(int chances) { return random_.integer(0, chances) == 0; }
    template <class List>
    const auto& pick(const List& list) {
        return list[below(std::size(list))];
    }

private:
    std::size_t below(std::size_t limit) {
        return static_cast<std::size_t>(random_.integer(0, static_cast<int>(limit)));
    }
    bool spoilComponent(engine::Node& root);
    void spoilBranch(engine::Node& branch);
    void spoilValue(engine::Node& value);

    engine::Random random_;
    std::vector<engine::Node> material_;
    std::vector<engine::Node> components_;
};

}  // namespace playtest
