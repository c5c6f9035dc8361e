#pragma once

#include "engine/core/component.h"

namespace game {

/// A trip wire: the first fighter to walk in brings `tospawn` onto the street.
class rangespawn : public engine::Component {
public:
    engine::Template tospawn;
    engine::ObjectRef spawnpoint;
    bool canspawn = true;

    void listFields(engine::Fields& fields) override {
        fields("tospawn", tospawn)("spawnpoint", spawnpoint)("canspawn", canspawn);
    }
    void listNeeds(engine::Needs& needs) override;
    void onTriggerEnter(engine::Object& other) override;
};

}  // namespace game
