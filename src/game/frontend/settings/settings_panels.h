#pragma once

#include "engine/core/host.h"
#include "engine/core/world.h"
#include "engine/ui/buttons.h"
#include "engine/ui/slider.h"
#include "game/flow/state/save_manager.h"

namespace game {

/// Two volumes and the difficulty. The preferences, the mixer and the game record hold them; the panel only shows them.
class SettingsPanel : public engine::Component {
public:
    engine::Ref<engine::Slider> MusicvolumeSlider;
    engine::Template MusicaudioMixer;
    engine::Ref<engine::Slider> FXvolumeSlider;
    engine::Template FXaudioMixer;
    // Quirk: `hard` stores 0, the gentlest setting, and `easy` 2, the toughest. The screens label them by their effect.
    engine::Ref<engine::Toggle> hard;
    engine::Ref<engine::Toggle> medium;
    engine::Ref<engine::Toggle> easy;

    // Volumes are in decibels; 0 is full.
    void setVolume(float volume);
    void setVolumeFX(float volume);
    void setQualityHigh() { storeIfChosen(0); }
    void setQualityMedium() { storeIfChosen(1); }
    void setQualityLow() { storeIfChosen(2); }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

protected:
    void showDifficulty() const;

private:
    engine::Ref<engine::Toggle> toggleOf(int difficulty) const;
    void storeIfChosen(int difficulty) const;

    engine::Ref<SaveManager> save;
};

/// The main menu's. It sits on an object that is always showing, so that what is stored applies from the first sound.
class MainMenuSettings : public SettingsPanel {
public:
    void onStart() override;
};

/// The pause menu's.
class Settings : public SettingsPanel {
public:
    engine::ObjectRef pause;
    engine::ObjectRef settings;
    engine::Ref<engine::Button> settingsButton;  ///< The pause panel's button that opens this one.

    void Back();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onFrame() override;
};

/// Asks the device for a store review as its scene starts.
class rate : public engine::Component {
public:
    void onStart() override { world().host().requestReview(); }
};

}  // namespace game
