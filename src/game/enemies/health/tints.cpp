// The hit flash, the low-health pulse and the blink before removal. They overlap freely: the last tint wins.
#include "engine/render/sprite.h"
#include "game/enemies/health/enemy_health.h"

namespace game {

using namespace engine;

namespace {

constexpr Color warningRed = Color::bytes(198, 56, 44);

}  // namespace

// Colours the first sprite found on the object or below it, and does nothing if there is none.
void EnemyHealth::tint(Color color) const {
    if (const auto enemySprite = object().componentInChildren<Sprite>()) enemySprite->color = color;
}

Routine EnemyHealth::damColor(Color color) {
    tint(color);
    co_await seconds(0.05F);
    tint(white);
}

void EnemyHealth::StartDamFlash() { Damflash = start(damColorDeath()); }

// A pulse stopped midway never reaches the line that raises canEnter, so onFrame does not start
// another one. The exchange leaves an empty handle behind.
void EnemyHealth::StopDamFlash() { stop(std::exchange(Damflash, {})); }

Routine EnemyHealth::damColorDeath() {
    co_await pulse(white);
    canEnter = true;
}

Routine EnemyHealth::pulse(Color base) {
    // Three red beats of 0.1 s with rests of 0.1, 0.1 and 2 s make a cycle of 2.5 s.
    for (const float rest : {0.1F, 0.1F, 2.F}) {
        tint(warningRed);
        co_await seconds(0.1F);
        tint(base);
        co_await seconds(rest);
    }
}

Routine EnemyHealth::flash() {
    for (int step = 0; step < 7; ++step) {
        // Even steps are transparent and odd ones opaque, so the seven steps end on transparent
        // and the tint after the loop has to bring the sprite back.
        tint(white.withAlpha(static_cast<float>(step % 2)));
        co_await seconds(0.02F);
    }
    tint(white);
}

}  // namespace game
