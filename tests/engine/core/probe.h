/*
 * Provides components that record their own life, and a world that knows them. A scene or a test
 * sets a Probe's fields, the engine calls its hooks, and each hook adds a line to the debug log,
 * which the test takes from the world and compares. The two function fields let a test act from
 * within a hook, at the very moment the engine is calling it.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/tiny_world.h"

namespace testing_support {

/// Writes each of its hooks to the debug log as "object:hook", and does there whatever the test asks.
struct Probe : engine::Component {
    int number = 0;
    engine::ObjectRef other;
    engine::Ref<Probe> partner;
    engine::Template spawns;
    // Off by default, so that the lines of every frame do not bury those of creation, start and
    // switching off.
    bool steps = false;
    std::function<void()> whenStarted;
    std::function<void()> whenSwitchedOff;

    void listFields(engine::Fields& fields) override {
        fields("number", number)("other", other)("partner", partner)("spawns", spawns)("steps", steps);
    }
    void listCalls(engine::Calls& calls) override { calls("ping", &Probe::ping)("take", &Probe::take); }

    void onCreated() override { note("created"); }
    void onStart() override {
        note("start");
        // The line is written first, so whatever the test's function causes is logged after it.
        if (whenStarted) whenStarted();
    }
    void onSwitchedOff() override {
        note("off");
        if (whenSwitchedOff) whenSwitchedOff();
    }
    void onPhysicsStep() override { noteStep("physics"); }
    void onFrame() override { noteStep("frame"); }
    void onLateFrame() override { noteStep("late"); }

    void ping() { note("ping"); }
    void take(int value) { note(engine::join("take ", value)); }
    void note(std::string_view what) const { log(object().name(), ":", what); }
    void noteStep(std::string_view what) const {
        if (steps) note(what);
    }
};

// The same hooks under a second type, to show the order between types.
struct LaterProbe : Probe {};
struct Keeper : engine::Kept<Keeper> {};

/// A tiny world of probes.
struct ProbeWorld : TinyWorld {
    ProbeWorld() : TinyWorld(registry()) {}

    // Leaves the log empty, so the next call returns just what came later.
    std::vector<std::string> takeLines() { return std::exchange(debugLines, {}); }
    Probe& probe(std::string_view name) { return get<Probe>(name); }

    static const engine::Registry& registry() {
        // Built once, on first use, and shared by the worlds of all tests. It is static because it
        // is needed before the base class exists.
        static const engine::Registry all = [] {
            engine::Registry types;
            engine::registerEngine(types);
            // Probe is added before LaterProbe, and the tests expect steps in that order.
            types.add<Keeper>("Keeper").add<Probe>("Probe").add<LaterProbe>("LaterProbe");
            return types;
        }();
        return all;
    }
};

}  // namespace testing_support
