/*
 * Registers the component types of the final fight, each under a string that repeats its class
 * name letter for letter. The order of the calls is the order in which components take their step,
 * so it is part of the behaviour. After the phase chain and the spawner come four bodies, each
 * with the same eight roles in the same order, and then what belongs to no body.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/bosses/common/minion_spawner.h"
#include "game/bosses/final/finale.h"
#include "game/bosses/final/first_form.h"
#include "game/bosses/final/halves.h"
#include "game/bosses/final/landlord_attack.h"
#include "game/bosses/final/landlord_movement.h"
#include "game/bosses/final/landlord_senses.h"
#include "game/bosses/final/last_form.h"
#include "game/bosses/final/phase_chain.h"

namespace game {

// The phase chain comes first, so that a body which is about to change form takes no further step.
void registerFinalBoss(engine::Registry& registry) {
    registry.add<MegaMindHolderScript>("MegaMindHolderScript");
    // The first form's brain finds this component through its base, `MinionSpawner`, and calls a
    // new pair whenever the last one is gone.
    registry.add<MegaMindSpawn>("MegaMindSpawn");

    // The first form. In each body the checks and distances come ahead of the movement and the
    // health, then the brain, and the attack last.
    registry.add<MegaMindAIMovementChecks>("MegaMindAIMovementChecks");
    registry.add<MegaMindAIPlayerInRadius>("MegaMindAIPlayerInRadius");
    registry.add<MegaMindAIDistanceFromPlayer>("MegaMindAIDistanceFromPlayer");
    registry.add<MegaMindAIChecks>("MegaMindAIChecks");
    registry.add<MegaMindAiMovement>("MegaMindAiMovement");
    registry.add<MegaMindHealthManager>("MegaMindHealthManager");
    // The brain writes `DescideNo` and `Invulnarable` after the movement and the health have had
    // their turn in the frame. Moving it up would change when they see those values.
    registry.add<MegaMindAIStateManager>("MegaMindAIStateManager");
    registry.add<MegaMindAIAttack>("MegaMindAIAttack");

    registry.add<MegaMind2TopAIMovementChecks>("MegaMind2TopAIMovementChecks");
    registry.add<MegaMind2TopAIPlayerInRadius>("MegaMind2TopAIPlayerInRadius");
    registry.add<MegaMind2TopAIDistanceFromPlayer>("MegaMind2TopAIDistanceFromPlayer");
    registry.add<MegaMind2TopAIChecks>("MegaMind2TopAIChecks");
    registry.add<MegaMind2TopAiMovement>("MegaMind2TopAiMovement");
    registry.add<MegaMind2TopHealthManager>("MegaMind2TopHealthManager");
    registry.add<MegaMind2TopAIStateManager>("MegaMind2TopAIStateManager");
    registry.add<MegaMind2TopAIAttack>("MegaMind2TopAIAttack");

    registry.add<MegaMind2BottomAIMovementChecks>("MegaMind2BottomAIMovementChecks");
    registry.add<MegaMind2BottomAIPlayerInRadius>("MegaMind2BottomAIPlayerInRadius");
    registry.add<MegaMind2BottomAIDistanceFromPlayer>("MegaMind2BottomAIDistanceFromPlayer");
    registry.add<MegaMind2BottomAIChecks>("MegaMind2BottomAIChecks");
    registry.add<MegaMind2BottomAiMovement>("MegaMind2BottomAiMovement");
    registry.add<MegaMind2BottomHealthManager>("MegaMind2BottomHealthManager");
    registry.add<MegaMind2BottomAIStateManager>("MegaMind2BottomAIStateManager");
    registry.add<MegaMind2BottomAIAttack>("MegaMind2BottomAIAttack");

    // The class names here put `Phase3` in the middle and write `AIPhase3Movement` where the other
    // bodies have `AiMovement`, so a string copied from a group above needs more than a new
    // prefix.
    registry.add<MegaMindAIPhase3MovementChecks>("MegaMindAIPhase3MovementChecks");
    registry.add<MegaMindAIPhase3PlayerInRadius>("MegaMindAIPhase3PlayerInRadius");
    registry.add<MegaMindAIPhase3DistanceFromPlayer>("MegaMindAIPhase3DistanceFromPlayer");
    registry.add<MegaMindAIPhase3Checks>("MegaMindAIPhase3Checks");
    registry.add<MegaMindAIPhase3Movement>("MegaMindAIPhase3Movement");
    registry.add<MegaMindAIPhase3HealthManager>("MegaMindAIPhase3HealthManager");
    registry.add<MegaMindAIPhase3StateManager>("MegaMindAIPhase3StateManager");
    registry.add<MegaMindAIPhase3Attack>("MegaMindAIPhase3Attack");

    registry.add<MegaMindUi>("MegaMindUi");
    registry.add<MegaMind2Ui>("MegaMind2Ui");
    registry.add<MegaMind3Ui>("MegaMind3Ui");
    // This and `MegamindDeath` watch a `Boss` reference and begin their closing sweep when it is
    // empty. Being last, they look after the bodies have taken their step.
    registry.add<MegaMindWaveSpawner>("MegaMindWaveSpawner");
    registry.add<MegamindDeath>("MegamindDeath");
}

}  // namespace game
