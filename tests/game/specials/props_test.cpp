/*
 * Checks when a breakable prop gives way and what it leaves behind. One test hits a crate more
 * often than it can take, and the other breaks many casks in each of several scenes and compares
 * the kinds dropped with a table. Both find the drops by their Item component.
 */
#include <set>

#include "game/specials/items/item.h"
#include "game/specials/props/breakable.h"
#include "specials_game.h"

namespace game {
namespace {

using testing_support::SpecialsGame;

TEST(Breakable, BreaksOnTheThirdHitAndDropsOnce) {
    SpecialsGame game;
    game.begin(1, "[{name: Crate, extends: props/crate, at: [12, -2]}]");
    Breakable& crate = game.get<Breakable>("Crate");
    crate.BasicAttackDamage();
    crate.BasicAttackDamage();
    game.run(1);
    // The third hit breaks the crate, and the fourth lands before it is gone, which must not bring
    // a second item.
    crate.BasicAttackDamage();
    crate.BasicAttackDamage();
    // The broken crate stays for a while: still there after 0.75 s, gone by 0.85 s.
    game.run(0.75F);
    EXPECT_TRUE(game.find("Crate"));
    game.run(0.1F);
    EXPECT_FALSE(game.find("Crate"));
    game.run(1);
    const auto items = game.namesWith<Item>();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(game->findByName(engine::Name(items[0]))->position(), (engine::Vec2{12, -2}));
}

// One row of the table. An empty set means that casks in that scene drop nothing.
struct Haul {
    int scene;
    std::set<std::string> items;
    int players = 1;
    bool basic = false;
};

TEST(Breakable, WhatItDropsDependsOnTheScene) {
    const std::set<std::string> late{"Modc", "Ruggers", "Kim", "Taxi"};
    const std::set<std::string> middle{"Pickup", "SmallPickup", "Geys", "Modc", "Ruggers", "Kim"};
    const std::vector<Haul> hauls{
        {4, {"Pickup", "SmallPickup", "Geys", "Modc"}},
        {5, {"Pickup", "SmallPickup", "Geys", "Modc", "Ruggers"}},
        {7, middle},
        {22, middle},
        {23, {}},
        {25, {"Pickup", "SmallPickup"}, 1, true},
        {26, late},
        {32, late},
        {34, {}},
        {35, {"CapBeer"}},
        {36, {"Shawk"}},
        {40, {"Jack"}},
        // A pair has no one-player save to go by, and no use for the call to a partner.
        {26, {"SmallPickup", "Ruggers", "Kim", "Taxi"}, 2},
    };
    for (const Haul& haul : hauls) {
        SpecialsGame game;
        game.writeStage(haul.scene);
        game.begin(haul.players);
        game->loadScene(haul.scene);
        game.run(0.2F);
        // What drops varies, so many casks are needed to see every kind. If six kinds were equally
        // likely, 80 casks would miss one about three times in a million.
        for (int count = 0; count < 80; ++count) {
            const auto cask = game->create(game->templateAt("props/cask"), {30, -3}).component<Breakable>();
            cask->basic = haul.basic;
            // One blow is then enough to break the cask.
            cask->HitNo = 1;
            cask->BasicAttackDamage();
        }
        game.run(1);
        std::set<std::string> dropped;
        // Cuts the suffix of a copy, so Kim(Clone) counts as Kim; a name without a bracket is kept
        // whole.
        for (const std::string& name : game.namesWith<Item>()) dropped.insert(name.substr(0, name.find('(')));
        EXPECT_EQ(dropped, haul.items) << "scene " << haul.scene;
    }
}

}  // namespace
}  // namespace game
