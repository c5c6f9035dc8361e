/*
 * Keeps the kinds of component in the order they were added and remembers, per kind, which class
 * tests it passes. A test's id is its place in the kind's `answers`, so each pair is worked out
 * once.
 */
#include "engine/core/registry.h"

#include <atomic>

namespace engine {

std::size_t ClassTest::nextId() {
    static std::atomic<std::size_t> count;
    return count++;
}

bool ComponentType::passes(const ClassTest& test, const Component& example) const {
    // Tests may get their ids at any time, so `answers` grows on demand; new places start as
    // `Unknown`.
    if (test.id >= answers.size()) answers.resize(test.id + 1);
    Answer& answer = answers[test.id];
    if (answer == Answer::Unknown) answer = test.passes(example) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes;
}

Registry& Registry::add(ComponentType type) {
    assert(!find(type.name) && "two components share a name");
    type.index = types_.size();
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    return *this;
}

const ComponentType* Registry::find(Name name) const {
    for (const auto& type : types_) {
        if (type->name == name) return type.get();
    }
    return nullptr;
}

const ComponentType* Registry::find(const std::type_info& identity) const {
    for (const auto& type : types_) {
        if (*type->identity == identity) return type.get();
    }
    return nullptr;
}

}  // namespace engine
