/*
 * Draws each fighter's corner from two sources: lives and death flags come from the state manager,
 * while bars and hits come from the fighter. It also writes back, ending a combo by zeroing the
 * fighter's own hit counter. `onStart` finds the managers and books `findplayer` for a moment
 * later; until that finds a fighter, a corner shows only portraits and lives. The "go" pulse runs
 * beside the frame updates as a routine.
 */
#include "game/fighters/hud/headsup.h"

#include "game/no_repeat_pick.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

namespace {
constexpr float comboLength = 3;
constexpr int cheeredHits = 10;
constexpr int mostHits = 100;
}  // namespace

void HeadsupScript::listFields(engine::Fields& fields) {
    fields("p1hpSlider", first_.bars.health)("p2hpSlider", second_.bars.health);
    fields("p1stamina", first_.bars.stamina)("p2stamina", second_.bars.stamina);
    fields("p1", first_.lives)("p2", second_.lives);
    fields("combop1", first_.count)("combop2", second_.count);
    fields("p1combo", first_.comboPanel)("p2combo", second_.comboPanel);
    fields("Eddyalive", first_.alivePortrait)("Modalive", second_.alivePortrait);
    fields("Eddydead", first_.deadPortrait)("Moddead", second_.deadPortrait);
    fields("myanim", first_.animator)("myanim2", second_.animator);
    fields("cango", first_.cango)("cango2", second_.cango)("klaps", klaps);
}

void HeadsupScript::listCalls(engine::Calls& calls) { calls("findplayer", &HeadsupScript::findplayer); }

void HeadsupScript::listNeeds(engine::Needs& needs) { needs.tagged(tag::AiAudioManager); }

void HeadsupScript::onStart() {
    sm = StateManager::find(world());
    gm = GameManager::find(world());
    audioSource = findByTag(tag::AiAudioManager).component<engine::AudioSource>();
    callAfter("findplayer", 0.2F);
}

// Looks once for the fighters the mode calls for. One that spawns later stays unfound until this
// is called again.
void HeadsupScript::findplayer() {
    if (!gm) return;
    if (gm->isMultiplayer || gm->isSinglePlayer) first_.follow(findByTag(tag::Player));
    if (gm->isMultiplayer) second_.follow(findByTag(tag::Player2));
}

void HeadsupScript::onFrame() {
    if (!sm || !gm) return;
    showFighter(first_, sm->p1currentLives, sm->IsP1Dead);
    if (gm->isSinglePlayer) second_.deadPortrait.hide();
    if (gm->isMultiplayer) showFighter(second_, sm->p2currentLives, sm->IsP2Dead);
}

// A dead fighter shows 0 lives whatever the manager holds, and the hit count keeps its last text.
// The bars and the combo go on being updated.
void HeadsupScript::showFighter(Corner& corner, int lives, bool isDead) {
    corner.alivePortrait.setActive(!isDead);
    corner.deadPortrait.setActive(isDead);
    if (corner.lives) corner.lives->text = std::to_string(isDead ? 0 : lives);
    if (!corner.isFound) return;
    if (corner.count && !isDead) corner.count->text = std::to_string(corner.hits());
    corner.bars.show(corner.fighter);
    runCombo(corner);
}

/// Quirk: new hits do not stretch a combo, but one that lands just as the time runs out keeps it open for good.
void HeadsupScript::runCombo(Corner& corner) {
    // A reference, so the zeroes written below reach the fighter's counter, or `lastHits` once the
    // fighter is gone. A count of exactly 1 enters neither branch: the panel and timer stay as
    // they are.
    int& hits = corner.hits();
    if (corner.comboPanel && hits <= 0) {
        corner.comboPanel.hide();
        corner.timer = 0;
    } else if (corner.comboPanel && hits > 1) {
        corner.comboPanel.show();
        corner.timer += frameTime();
        if (corner.timer >= 1 && corner.timer <= comboLength) corner.currenthits = hits;
        // Say `currenthits` is 5 when the timer passes 3. If the count is still 5, the combo ends.
        // If a sixth hit lands in that frame, 5 and 6 differ, and they keep differing because
        // copying stops after 3.
        if (corner.timer >= comboLength && corner.currenthits == hits) {
            corner.timer = 0;
            hits = 0;
        }
    }
    if (hits >= mostHits) hits = 0;
    // Holds in every frame the count stays at 10, so the applause gets many tries, not one.
    if (hits == cheeredHits) PlayAttack();
    corner.lastHits = hits;
}

void HeadsupScript::PlayAttack() {
    // The upper bound is left out, as `soundManager::choose` also relies on, so one roll in five
    // passes. The `isPlaying` test keeps cheers from piling up.
    if (!audioSource || audioSource->isPlaying() || random().integer(0, 5) != 4) return;
    audioSource->playOneShot(pickNoRepeat(random(), klaps, attackClipIndex));
}

engine::Routine HeadsupScript::pulse(Corner* corner) {
    // Taking `cango` makes a second pulse leave at once while the first still runs.
    if (!std::exchange(corner->cango, false)) co_return;
    corner->animator.raise(pose::go);
    // Pausing hides the HUD, which must not leave the pulse stuck.
    const engine::Finally settle([self = engine::Ref<HeadsupScript>(this), corner] {
        // `corner` points into this component, so it may be touched only while the component
        // exists.
        if (!self) return;
        corner->animator.clear(pose::go);
        corner->cango = true;
    });
    co_await engine::seconds(0.6F);
}

}  // namespace game
