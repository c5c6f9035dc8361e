#include "game/specials/key_director.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

namespace {
constexpr engine::Name masterLevel = "Volume";
}

void specials::listFields(engine::Fields& fields) {
    fields("holder", holder)("offset", offset)("camSize", camSize)("isOlvak", isOlvak)("audioMixer", audioMixer);
}

void specials::listCalls(engine::Calls& calls) {
    calls("dospecial", &specials::dospecial)("doOlvak", &specials::doOlvak);
}

void specials::onStart() {
    CamSingle = staging::findRig(world(), named::SingleplayerCam);
    firepoint = findByTag(tag::Midpoint);
    level = LevelSettings::find(world());
    staging::shift(firepoint, -offset);
}

void specials::onFrame() {
    if (firepoint) firepoint->z = 0;
    level = LevelSettings::find(world());
    if (!world().input().button("N").pressed) return;
    if (CamSingle) CamSingle->damping = staging::damping;
    call(isOlvak ? engine::Name("doOlvak") : engine::Name("dospecial"));
}

engine::Routine specials::dospecial() {
    const Fighter fighter = Fighter::of(findByTag(tag::Player));
    staging::shift(firepoint, -offset);
    zoomIn();
    co_await engine::seconds(staging::leadIn);

    staging::setHeld(fighter, true);
    staging::standStill(fighter.animator);
    staging::createAt(firepoint, holder);
    co_await engine::seconds(staging::showTime);

    staging::setHeld(fighter, false);
    zoomOut();
    staging::shift(firepoint, offset);
}

engine::Routine specials::doOlvak() {
    const auto mixer = audioMixer.component<engine::AudioMixer>();
    const Fighter fighter = Fighter::of(findByTag(tag::Player));
    zoomIn();
    co_await engine::seconds(staging::leadIn);

    if (mixer) mixer->setDecibels(masterLevel, engine::Mixer::silentDecibels);
    staging::setHeld(fighter, true);
    staging::createAt(firepoint, holder);
    co_await engine::seconds(3);

    staging::setHeld(fighter, false);
    if (mixer) mixer->setDecibels(masterLevel, 0);
    zoomOut();
}

void specials::zoomIn() const { staging::zoom(level, CamSingle, &engine::CameraRig::size, camSize, 0.3F); }

void specials::zoomOut() const {
    if (level) staging::zoom(level, CamSingle, &engine::CameraRig::size, level->camSize, 1);
}

}  // namespace game
