#include "game/specials/special_sequence.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/fighters/feedback/time_bend.h"
#include "game/names.h"
#include "game/poses.h"

namespace game {

using engine::CameraRig;
using enum PUSTATE;

namespace {

constexpr std::array summoningOrder{CAPBEER, KIM, RUGGERS, GEYS, SHAWK, TAXI, MODC, JACK};

/// What one summoning borrows from the stage and from the other fighter.
struct Loan {
    engine::Ref<GameManager> gm;
    engine::Ref<LevelSettings> level;
    staging::Rig rig;
    engine::ObjectRef midpoint;
    float offset = 0;
    engine::Ref<SpecialSequence> partner;

    void take(float camSize) const {
        staging::shift(midpoint, -offset);
        if (partner) partner->canspecial = false;
        if (gm->isSinglePlayer) staging::zoom(level, rig, &CameraRig::size, camSize, 0.3F);
        if (gm->isMultiplayer) staging::zoom(level, rig, &CameraRig::minSize, camSize, 0.4F);
    }

    void giveBack() const {
        staging::shift(midpoint, offset);
        if (partner) partner->canspecial = true;
        if (!gm || !level) return;
        if (gm->isSinglePlayer) staging::zoom(level, rig, &CameraRig::size, level->camSize, 1);
        if (gm->isMultiplayer) staging::zoom(level, rig, &CameraRig::minSize, level->minortho, 0.4F);
    }
};

}  // namespace

void SpecialSequence::listFields(engine::Fields& fields) {
    effects_.listAmong(fields);
    fields("camSize", camSize)("offset", offset)("playerID", playerID)("canspecial", canspecial);
}

void SpecialSequence::listNeeds(engine::Needs& needs) { needs.sibling<pickupManager>("pickupManager"); }

void SpecialSequence::onStart() {
    canspecial = true;
    gm = GameManager::find(world());
    myanim = sibling<engine::Animator>();
}

void SpecialSequence::onFrame() {
    // The end of a pause or of a jump switches the movement on, and the fighter would glide about in mid-summons.
    rooted_.switchOff();
    if (!findStage()) return;
    CamSingle->damping = MultiCam->damping = staging::damping;
    if (!world().input().player(playerID).pressed(engine::Action::Special) || !canspecial || isOutOfLives()) return;
    if (screenHoldsTime(world())) return;  // A pad's Special button is also the one that backs out of a menu.
    // Quirk: with nothing held, the button now stays dead until an item, the partner or the next stage revives it.
    canspecial = false;
    start(dospecial());
}

bool SpecialSequence::findStage() {
    firepoint = findByTag(tag::Midpoint);
    if (firepoint) firepoint->z = 0;
    pkman = sibling<pickupManager>();
    level = LevelSettings::find(world());
    CamSingle = staging::findRig(world(), named::SingleplayerCam);
    MultiCam = staging::findRig(world(), named::MultiplayerCam);
    return gm && firepoint && level && CamSingle && MultiCam;
}

bool SpecialSequence::isOutOfLives() const {
    const auto state = StateManager::find(world());
    return state && (*state).*side_.isDead;
}

engine::Routine SpecialSequence::dospecial() {
    // Quirk: a special picked up meanwhile follows at once, without a press, if it comes later in the order.
    for (const PUSTATE special : summoningOrder) {
        if (gm && pkman && pkman->currentState == special) co_await summon(special);
    }
}

engine::Routine SpecialSequence::summon(PUSTATE special) {
    const Fighter fighter = Fighter::of(findByTag(side_.tag));
    const engine::ObjectRef partner = gm->isMultiplayer ? findByTag(side_.partnerTag) : nullptr;
    const Loan loan{.gm = gm,
                    .level = level,
                    .rig = gm->isMultiplayer ? MultiCam : CamSingle,
                    .midpoint = firepoint,
                    .offset = offset,
                    .partner = partner.component<SpecialSequence>()};
    loan.take(camSize);
    // A fighter who loses the last life now is removed in mid-summons, and the partner plays on.
    const engine::Finally repay([loan] { loan.giveBack(); });
    myanim.raise(pose::Summon);
    co_await engine::seconds(staging::leadIn);

    staging::setHeld(fighter, true);
    rooted_ = fighter.movement;
    staging::standStill(myanim);
    staging::createAt(firepoint, effects_[special]);
    co_await engine::seconds(staging::showTime);

    rooted_ = {};
    staging::setHeld(fighter, false);
    myanim.clear(pose::Summon);
    canspecial = true;
}

}  // namespace game
