#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "engine/video/video_player.h"
#include "game/flow/state/game_manager.h"
#include "game/start_limit.h"

namespace game {

/// Runs a video scene: silences the music, lets one or two videos play, and loads the next scene. Holding the space
/// bar, a pad's A or a finger skips ahead.
class load : public engine::Component {
public:
    static constexpr float holdToSkip = 2;

    int scenenumber = 0;
    engine::ObjectRef gateObj;
    float videotime = 0;    ///< How long the first video gets.
    std::string VideoName;  ///< The second video: a file of assets/streaming, without its extension.
    int noOfClicks = 0;     ///< 1 once the second video has been set up.
    engine::Ref<engine::VideoPlayer> Video;
    bool firstvid = false;  ///< The scene has two videos.
    float holdtime = 0;

    /// In every frame in which an on-screen control is held.
    void OnTouchDown() { holdtime += frameTime(); }
    void OnTouchUp() { holdtime = 0; }
    void find();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Routine Loadlevel();
    engine::Routine Loadleveltime();
    engine::Routine skipper();
    engine::Routine skipped();
    engine::Routine Instruct();

    void silenceMusic() const;
    void countHold();
    void fadeOut() const;
    void leave() const;

    engine::AnimatorRef gate;
    engine::ObjectRef canvas;  ///< The skip hint.
    engine::Ref<GameManager> gm;
    engine::ObjectRef multifade;  ///< Only ever found in a two-player game.
    engine::ObjectRef black;
    StartLimit skipLimit_;
};

/// Fills the image beside it as the skip input is held.
class SkipProgress : public engine::Component {
public:
    engine::Ref<load> scene;

    void listFields(engine::Fields& fields) override { fields("scene", scene); }
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::Image>("Image"); }
    void onFrame() override;
};

}  // namespace game
