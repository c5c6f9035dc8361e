#pragma once

#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/buttons.h"
#include "engine/ui/ui.h"
#include "platform/disk_files.h"
#include "support/tiny_game.h"

namespace testing_support {

/// A tiny game behind the shipped title screen, with a player's hands on the devices.
class MenuGame : public TinyGame {
public:
    MenuGame() {
        const std::string menu = "scenes/00_main_menu.yaml";
        write(menu, platform::DiskFiles(platform::assetFolder()).read(menu).value());
    }

    /// Starts a new game at any scene.
    void beginAt(int scene, int players = 1) {
        openMenu();
        players == 2 ? launcher().Multiplayer(scene) : launcher().Singleplayer(scene);
        world().settle();
    }

    engine::Devices& devices() { return world().input().devices(); }
    void press(engine::Key key) {
        devices().setKey(key, true);
        devices().setKey(key, false);
        run(settleTime);
    }
    void press(engine::PadButton button, int pad = 0) {
        devices().setPadButton(pad, button, true);
        devices().setPadButton(pad, button, false);
        run(settleTime);
    }
    void touch(std::string_view control) {
        const engine::ObjectRef target = find(control);
        ASSERT_TRUE(target.isActive()) << control;
        devices().setTouch(0, target->position());
        devices().liftTouch(0);
        run(settleTime);
    }

    std::string focus() { return world().ui().focused() ? world().ui().focused()->object().name().string() : ""; }
    game::GameManager& mode() { return *game::GameManager::find(world()); }
    engine::Preferences& preferences() { return world().preferences(); }
    /// The music that is playing.
    std::string track() {
        const auto& source = get<engine::AudioSource>("Music Manager");
        return source.isPlaying() ? source.clip.string() : "";
    }

private:
    static constexpr float settleTime = 0.25F;  ///< A panel has slid in by then.
};

}  // namespace testing_support
