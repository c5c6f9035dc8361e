#pragma once

#include "game/bosses/common/arena_watcher.h"
#include "game/bosses/common/boss_bar.h"
#include "game/bosses/common/minion_spawner.h"
#include "game/bosses/zoem_pelktello/pelktello_health.h"

namespace game {

struct PELKUI : BossBar<PelktelloHealthManager> {};

/// The fight against Pelktello is not over until his last wave of minions is gone too.
class PelkDeath : public ArenaWatcher {
public:
    engine::Ref<MinionSpawner> VosktoidSpawn;

    void listFields(engine::Fields& fields) override {
        ArenaWatcher::listFields(fields);
        fields("VosktoidSpawn", VosktoidSpawn);
    }

protected:
    bool bossIsGone() const override { return !Boss && (!VosktoidSpawn || VosktoidSpawn->waveIsGone()); }
};

}  // namespace game
