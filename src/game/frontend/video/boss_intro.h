#pragma once

#include "engine/render/sprite.h"
#include "engine/video/video_player.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/game_manager.h"

namespace game {

class EnemyMovement;

/// Plays a video before a boss fight, while the fighters are frozen and the boss is held back.
class VideoStart : public engine::Component {
public:
    engine::VideoClip vid;  ///< For one player.
    std::string videoname;  ///< For two: a file of assets/streaming, with its extension.

    // Hidden until the video ends.
    engine::ObjectRef Hud;
    engine::ObjectRef BossUI;
    engine::ObjectRef joy;
    engine::ObjectRef render;  ///< Only its sprite.

    engine::ObjectRef black;    ///< Hidden for good as the scene is loaded.
    engine::ObjectRef solidfg;  ///< Covers the stage until the video ends.

    // Which boss is held back.
    bool Kimbossdelay = false;
    engine::Ref<EnemyMovement> BOSS;
    bool Eddybossdelay = false;
    engine::ObjectRef Eddy;
    bool lastboss = false;
    engine::ObjectRef endboss;
    engine::ObjectRef idorvs;  ///< Comes and goes with the last boss.

    void find();
    void EndReached();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
    void onStart() override;
    void onFrame() override;

private:
    bool hasPlayers(int count) const;
    Fighter setFighterFree(engine::Name fighterTag, bool free) const;
    void setFightersFree(bool free);
    void setBossFree(bool free) const;
    void setStageShown(bool shown) const;

    engine::ObjectRef videoHolder;
    engine::Ref<GameManager> GM;
    engine::Ref<engine::AudioSource> musicvol;
    Fighter p1;
    Fighter p2;
    bool playing_ = false;
};

}  // namespace game
