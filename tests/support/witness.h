/*
 * Supplies a component that writes down what the engine tells its object, and a registry that
 * holds the engine's components plus this one. Engine callbacks turn into short lines such as
 * "enter Door", which pass through note() into `seen`, and a test empties that list with take()
 * between checks.
 */
#pragma once

#include <utility>

#include "support/tiny_world.h"

namespace testing_support {

using Lines = std::vector<std::string>;

/// Notes the events, contacts and sightings that reach its object, and offers fields for tracks to drive.
struct Witness : engine::Component {
    engine::Color color;
    std::string text;
    Lines seen;
    /// Runs with each line, for tests of what a handler may do.
    std::function<void(const std::string&)> react;

    Lines take() { return std::exchange(seen, {}); }
    void note(const std::string& line) {
        // The line is stored before `react` runs, so the handler finds it last in `seen` and may
        // even call take().
        seen.push_back(line);
        if (react) react(line);
    }

    void listFields(engine::Fields& fields) override { fields("color", color)("text", text); }
    void listCalls(engine::Calls& calls) override { calls("Note", &Witness::note); }
    void onTriggerEnter(engine::Object& other) override { note("enter " + other.name().string()); }
    void onTriggerStay(engine::Object& other) override { note("stay " + other.name().string()); }
    void onTriggerExit(engine::Object& other) override { note("exit " + other.name().string()); }
    void onCollisionEnter(engine::Object& other) override { note("bump " + other.name().string()); }
    void onCollisionExit(engine::Object& other) override { note("part " + other.name().string()); }
    void onVisible() override {
        // Sightings are noted only on request, so that tests of contacts and events need not
        // expect these lines.
        if (watchesView) note("visible");
    }
    void onInvisible() override {
        if (watchesView) note("invisible");
    }

    bool watchesView = false;
};

// Built once and shared, since TinyWorld holds its registry by reference, which must outlive the
// world.
inline const engine::Registry& componentsWithWitness() {
    static const engine::Registry registry = [] {
        engine::Registry all;
        engine::registerEngine(all);
        all.add<Witness>("Witness");
        return all;
    }();
    return registry;
}

}  // namespace testing_support
