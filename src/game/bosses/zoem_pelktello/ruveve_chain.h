#pragma once

#include <array>

#include "engine/core/component.h"

namespace game {

/// Ruveve is five street enemies, one at a time: when a form is nearly beaten it falls, and the next one appears at its
/// fifth child. Hidden forms are judged by the `CurrentHealth` that the scene gives them.
class RuveveSpawn : public engine::Component {
public:
    engine::ObjectRef Ruveve;
    engine::ObjectRef Ruveve2;
    engine::ObjectRef Ruveve3;
    engine::ObjectRef Ruveve4;
    engine::ObjectRef Ruveve5;

    /// Hand-overs started so far.
    int NoOfRespawn = 0;
    // The hand-over to that form has been started.
    bool hasinstRuveve2 = false;
    bool hasinstRuveve3 = false;
    bool hasinstRuveve4 = false;
    bool hasinstRuveve5 = false;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    /// One change of form.
    struct Link {
        engine::ObjectRef from;
        engine::ObjectRef to;
        bool& started;
    };

    std::array<Link, 4> links();
    static engine::Routine handOver(engine::ObjectRef from, engine::ObjectRef to);
};

}  // namespace game
