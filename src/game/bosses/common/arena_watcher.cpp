/*
 * Waits for `Boss` to empty, hides the bar from then on, and once nothing tagged Enemy is found
 * brings the HUD back and hands over to `celebrate`.
 */
#include "game/bosses/common/arena_watcher.h"

#include "game/tags.h"

namespace game {

void ArenaWatcher::listFields(engine::Fields& fields) {
    VictoryWatcher::listFields(fields);
    fields("Boss", Boss)("HUD", HUD)("BossUI", BossUI);
}

void ArenaWatcher::listNeeds(engine::Needs& needs) {
    VictoryWatcher::listNeeds(needs);
    needs.filled(static_cast<bool>(Boss), "Boss");
}

void ArenaWatcher::onFrame() {
    if (!bossIsGone()) return;
    BossUI.hide();
    if (findByTag(tag::Enemy)) return;
    HUD.show();
    celebrate(engine::seconds(2));
}

}  // namespace game
