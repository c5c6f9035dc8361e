#include "game/frontend/video/video_scene.h"

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "game/flow/stage/gate.h"
#include "game/frontend/music/music_controller.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

void load::listFields(engine::Fields& fields) {
    fields("scenenumber", scenenumber)("gateObj", gateObj)("videotime", videotime)("VideoName", VideoName);
    fields("noOfClicks", noOfClicks)("Video", Video)("firstvid", firstvid)("holdtime", holdtime);
}

void load::listCalls(engine::Calls& calls) {
    calls("OnTouchDown", &load::OnTouchDown)("OnTouchUp", &load::OnTouchUp)("find", &load::find);
}

void load::listNeeds(engine::Needs& needs) {
    if (const engine::Ref<Gate> exit = gateObj.component<Gate>()) {
        needs.that(exit->scenenumber == scenenumber, "a gate that leads to the same scene, as either may load first");
    }
    if (Video && Video->clip) {
        const float length = Video->length();
        needs.that(std::abs(videotime - length) < 1, engine::join("a videotime near its video's length, ", length));
    }
    const std::string second = "streaming/" + VideoName + ".mp4";
    needs.that(!firstvid || world().assets().files().exists(second), "the file " + second);
}

void load::onStart() {
    noOfClicks = 0;
    start(firstvid ? Loadleveltime() : Loadlevel());
    gate = findByName(named::GateToNextLevel).componentInChildren<engine::Animator>();
    canvas = findByName(named::PressButton);
    gm = GameManager::find(world());
    gateObj.hide();
    callAfter("find", 0.5F);
    silenceMusic();
    if (gm) gm->isVideo = true;
    black = findByTag(tag::black);
    black.hide();
}

void load::silenceMusic() const {
    const engine::Ref<musicController> music = musicController::find(world());
    if (!music) return;
    music->cutscene = true;
    music->isMenu = false;
    music->clearLevels(7);
    music->PlayMusic();
}

void load::find() {
    if (!gm || !gm->isMultiplayer) return;
    multifade = findByTag(tag::Fade);
    multifade.hide();
}

void load::onFrame() {
    countHold();
    if (holdtime <= holdToSkip || !skipLimit_.allows(world().clock())) return;
    // Quirk: this repeats while the hold lasts, so one hold skips both videos of a scene.
    if (!firstvid) {
        start(skipped());
    } else {
        start(noOfClicks == 0 ? skipper() : Instruct());
    }
}

void load::countHold() {
    const engine::Input& input = world().input();
    const engine::ButtonState key = input.button(engine::virtual_button::Space);
    if (key.held) OnTouchDown();
    if (key.released) OnTouchUp();

    if (input.touches().empty()) return;
    const engine::TouchPhase phase = input.touches().front().phase;
    if (phase == engine::TouchPhase::Stationary) OnTouchDown();
    if (phase == engine::TouchPhase::Ended) OnTouchUp();
}

engine::Routine load::Loadlevel() {
    gateObj.show();
    co_await engine::seconds(videotime);
    black.show();
    canvas.hide();
    co_await engine::seconds(1);
    multifade.show();
    co_await engine::seconds(0.1F);
    leave();
}

engine::Routine load::Loadleveltime() {
    gateObj.show();
    co_await engine::seconds(videotime);
    // A skip may have started the second video already; starting it again would cut its end off.
    if (noOfClicks == 0) start(skipper());
}

engine::Routine load::skipper() {
    if (Video) {
        Video->setPath(VideoName + ".mp4");
        Video->play();
    }
    noOfClicks = 1;
    co_await engine::seconds(1);
    multifade.show();
    co_await engine::seconds(Video ? Video->length() : 0);
    start(skipped());
}

engine::Routine load::skipped() {
    fadeOut();
    co_await engine::seconds(0.1F);
    leave();
}

engine::Routine load::Instruct() {
    fadeOut();
    co_await engine::seconds(1);
    multifade.show();
    co_await engine::seconds(1);
    leave();
}

void load::fadeOut() const {
    gateObj.show();
    gate.clear(pose::fader);
    canvas.hide();
    black.show();
}

void load::leave() const {
    if (gm) gm->isMenu = false;
    loadScene(scenenumber);
}

void SkipProgress::onFrame() {
    const engine::Ref<engine::Image> bar = sibling<engine::Image>();
    if (bar && scene) bar->share = scene->holdtime / load::holdToSkip;
}

}  // namespace game
