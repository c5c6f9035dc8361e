#pragma once

#include "engine/ui/slider.h"
#include "game/flow/state/victory.h"

namespace game {

/// Runs the fight with the three Kims: brings in the clones as the first one weakens, keeps them apart and tells the
/// bar their health.
class KimManager : public engine::Component {
public:
    engine::ObjectRef Kim1;
    engine::ObjectRef Kim2;
    engine::ObjectRef Kim3;
    /// 0 for a clone that is gone. One that has yet to join counts with the `CurrentHealth` that the scene gave it.
    float BossHealth1 = 0;
    float BossHealth2 = 0;
    float BossHealth3 = 0;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

private:
    void keepApart(engine::ObjectRef stays, engine::ObjectRef yields, std::string_view note) const;
    void bringIn(engine::ObjectRef clone, std::string_view note) const;
};

/// The bar that the three Kims share. When it is empty the stage is won, and fades out by itself.
class KIMUI : public VictoryWatcher {
public:
    /// The object with the `KimManager`.
    engine::ObjectRef BossValue;
    engine::Ref<engine::Slider> BossHp;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onFrame() override;

private:
    engine::Routine leaveStage();

    bool isWon_ = false;
};

/// Ends a duel with a single Kim: it watches the first one that it finds, whatever other clones do.
class DeathLoaderKim : public VictoryWatcher {
public:
    void onStart() override;
    void onFrame() override;

private:
    engine::ObjectRef Kim;
};

/// An area on leaving which a street enemy may attack again.
class KimAIChecks : public engine::Component {
public:
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

/// Notes when the street enemy `Kim` is first hit.
class KimSpawn : public engine::Component {
public:
    engine::ObjectRef Kim;
    bool HasPlayed = false;

    void listFields(engine::Fields& fields) override { fields("Kim", Kim)("HasPlayed", HasPlayed); }
    void onFrame() override;
};

}  // namespace game
