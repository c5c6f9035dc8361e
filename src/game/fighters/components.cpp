/*
 * Enters the fighters' components in the engine's registry, each under a string that matches its
 * class name. Most calls stand alone, and two lines chain a pair of related types. The strings are
 * not tied to the types by the compiler, so renaming a class leaves its registered name as it was.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/fighters/feedback/blow_effects.h"
#include "game/fighters/feedback/feedback.h"
#include "game/fighters/feedback/object_shake.h"
#include "game/fighters/feedback/recoil.h"
#include "game/fighters/feedback/short_lived.h"
#include "game/fighters/feedback/time_bend.h"
#include "game/fighters/fighter.h"
#include "game/fighters/fighter_state.h"
#include "game/fighters/hud/headsup.h"
#include "game/fighters/hud/run_zone.h"
#include "game/fighters/picture_fence.h"
#include "game/fighters/slot_fence.h"
#include "game/fighters/sound/foley.h"
#include "game/fighters/sound/sound_manager.h"

namespace game {

void registerFighters(engine::Registry& registry) {
    registry.add<KnobDriver>("KnobDriver");
    registry.add<uicol>("uicol");
    registry.add<PlayerState>("PlayerState");
    // The second player's variants are types of their own, so each needs its own entry beside the
    // first player's.
    registry.add<PlayerState2>("PlayerState2");
    registry.add<PlayerMovement>("PlayerMovement");
    registry.add<Player2Movement>("Player2Movement");
    // `add` returns something that takes a further `add`, which lets related components share a
    // statement.
    registry.add<PictureFence>("PictureFence").add<SlotFence>("SlotFence");
    registry.add<PlayerCombat>("PlayerCombat");
    registry.add<PlayerCombat2>("PlayerCombat2");
    registry.add<HealthManager>("HealthManager");
    registry.add<p2HealthManager>("p2HealthManager");
    registry.add<Feedback>("Feedback");
    registry.add<Freezeframe>("Freezeframe");
    registry.add<CameraShaker>("CameraShaker");
    registry.add<ObjectShake>("ObjectShake");
    registry.add<BlowEffects>("BlowEffects").add<Recoil>("Recoil");
    registry.add<ShortLived>("ShortLived");
    registry.add<soundManager>("soundManager");
    registry.add<foley>("foley");
    registry.add<HeadsupScript>("HeadsupScript");
    registry.add<UiBars>("UiBars");
}

}  // namespace game
