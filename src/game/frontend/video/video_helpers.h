#pragma once

#include "engine/video/video_player.h"

namespace game {

/// Plays a timeline, once, when a fighter walks into its trigger.
class playvid : public engine::Component {
public:
    engine::TimelineAsset clip1;

    void listFields(engine::Fields& fields) override { fields("clip1", clip1); }
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

private:
    engine::Ref<engine::VideoPlayer> vid;
};

/// Sends the sound of the video player beside it through the audio source beside it.
class videoaudio : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onStart() override { onFrame(); }
    void onFrame() override;
};

/// Keeps a video player drawing on the main camera.
class videocameracheck : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> playvid;

    void listFields(engine::Fields& fields) override { fields("playvid", playvid); }
    void onFrame() override;
};

/// Adds the night market's bundled part to its scene, while the game runs on.
class AssetBundleLoad : public engine::Component {
public:
    void onStart() override { start(loadBundle()); }

private:
    engine::Routine loadBundle();
};

}  // namespace game
