/*
 * Wears a street prop down blow by blow and puts an item in its place. Every blow starts shake(),
 * and one that brings the count to HitNo also starts shatter(), which waits out the break, removes
 * the prop and calls drop(). There climbLadder() may first overwrite randomNumber to suit the
 * saved stage, and chooseItem() then turns that number into a template, so the two must run in
 * this order.
 */
#include "game/specials/props/breakable.h"

#include "engine/core/world.h"
#include "game/flow/state/game_manager.h"
#include "game/poses.h"
#include "game/specials/props/drop_ladder.h"

namespace game {

namespace {

constexpr engine::Name bigMeal = "Pickup";
constexpr engine::Name smallMeal = "SmallPickup";

// The array follows the order of Drop from GeysDrop on, so the distance from GeysDrop is the
// index: TaxiDrop is 6, GeysDrop 2, and slot 4 holds TAXI. Nothing and HealthDrop lie below the
// range and give NONE.
PUSTATE specialOf(int drop) {
    using enum PUSTATE;
    constexpr std::array specials{GEYS, MODC, RUGGERS, KIM, TAXI, CAPBEER, JACK, SHAWK};
    return drop >= GeysDrop && drop <= ShawkDrop ? specials.at(static_cast<std::size_t>(drop - GeysDrop)) : NONE;
}

}  // namespace

void Breakable::listFields(engine::Fields& fields) {
    fields("HitNo", HitNo)("NoOfHit", NoOfHit)("basic", basic)("randomNumber", randomNumber)("PO", PO);
    items_.listAmong(fields);
}

void Breakable::listNeeds(engine::Needs& needs) { needs.filled(static_cast<bool>(PO), "PO"); }

void Breakable::onStart() {
    Anim = sibling<engine::Animator>();
    audioS = sibling<engine::AudioSource>();
    Save = SaveManager::load(world());
}

void Breakable::BasicAttackDamage() {
    if (audioS) audioS->play();
    start(shake());
    if (++NoOfHit >= HitNo) start(shatter());
}

engine::Routine Breakable::shake() {
    Anim.clear(pose::Hit);  // So that each blow of a quick combo rocks it afresh.
    Anim.raise(pose::Hit);
    co_await engine::seconds(0.3F);
    Anim.clear(pose::Hit);
}

engine::Routine Breakable::shatter() {
    Anim.raise(pose::Destroy);
    co_await engine::seconds(0.8F);
    object().remove();  // Ends any second shatter, so a prop drops once.
    drop();
}

void Breakable::drop() {
    const auto gm = GameManager::find(world());
    const bool twoPlayers = gm && gm->isMultiplayer;
    // Without a save, randomNumber keeps the value that the prop's data gave it.
    if (Save) climbLadder(twoPlayers ? Save->p2StageNo : Save->p1StageNo);
    const engine::Template item = chooseItem(twoPlayers);
    if (!item || !PO) return;
    // Compares templates, not numbers, because a basic prop gives food whatever its number says.
    // Food keeps its template's rotation.
    const bool isSpecial = item == items_[specialOf(randomNumber)];
    world().create(item, PO->position(), isSpecial ? PO->rotation() : item->rotation());
}

void Breakable::climbLadder(int scene) {
    for (const DropRung& rung : dropLadder) {
        if (scene < rung.firstScene || scene > rung.lastScene) continue;
        // The upper bound is exclusive, hence the + 1: scenes 2 to 4 draw from integer(1, 4),
        // which is 1, 2 or 3.
        randomNumber = rung.least == rung.most ? rung.least : random().integer(rung.least, rung.most + 1);
        if (!rung.logLine.empty()) log(rung.logLine);
    }
}

engine::Template Breakable::chooseItem(bool twoPlayers) {
    // Draws 1 or 2, so half of these meals are big.
    if (basic || randomNumber == HealthDrop) return world().resource(random().integer(1, 3) == 1 ? bigMeal : smallMeal);
    // That special calls the other fighter, who in a two-player game is already here.
    if (randomNumber == ModcDrop && twoPlayers) return world().resource(smallMeal);
    return items_[specialOf(randomNumber)];
}

}  // namespace game
