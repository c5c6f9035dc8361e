#include "game/frontend/settings/settings_panels.h"

#include "engine/audio/audio_mixer.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

struct Volume {
    engine::Name parameter;
    std::string_view key;
    engine::Ref<engine::Slider> SettingsPanel::*slider;
    engine::Template SettingsPanel::*mixer;
};

constexpr Volume musicVolume{"music", "CurVol", &SettingsPanel::MusicvolumeSlider, &SettingsPanel::MusicaudioMixer};
constexpr Volume effectsVolume{"effects", "fxVol", &SettingsPanel::FXvolumeSlider, &SettingsPanel::FXaudioMixer};
constexpr std::string_view difficultyKey = "difficulty";
constexpr int defaultDifficulty = 1;

void apply(const SettingsPanel& panel, const Volume& volume, float decibels) {
    const auto mixer = (panel.*volume.mixer).component<engine::AudioMixer>();
    if (mixer) mixer->setDecibels(volume.parameter, decibels);
}

void store(const SettingsPanel& panel, const Volume& volume, float decibels) {
    apply(panel, volume, decibels);
    panel.world().preferences().setFloat(volume.key, decibels);
}

void restore(const SettingsPanel& panel, const Volume& volume) {
    const engine::Ref<engine::Slider> slider = panel.*volume.slider;
    if (!slider) return;
    slider->setValue(panel.world().preferences().getFloat(volume.key));
    // A slider that was there already tells nobody, and the mixer may still hold a volume that has since been deleted.
    apply(panel, volume, slider->value());
}

void follow(const SettingsPanel& panel, const Volume& volume) {
    const engine::Ref<engine::Slider> slider = panel.*volume.slider;
    const auto mixer = (panel.*volume.mixer).component<engine::AudioMixer>();
    if (slider && mixer) slider->setValue(mixer->decibels(volume.parameter));
}

}  // namespace

void SettingsPanel::listFields(engine::Fields& fields) {
    fields("MusicvolumeSlider", MusicvolumeSlider)("FXvolumeSlider", FXvolumeSlider);
    fields("MusicaudioMixer", MusicaudioMixer)("FXaudioMixer", FXaudioMixer);
    fields("hard", hard)("medium", medium)("easy", easy);
}

void SettingsPanel::listCalls(engine::Calls& calls) {
    calls("setVolume", &SettingsPanel::setVolume)("setVolumeFX", &SettingsPanel::setVolumeFX);
    calls("setQualityHigh", &SettingsPanel::setQualityHigh)("setQualityMedium", &SettingsPanel::setQualityMedium);
    calls("setQualityLow", &SettingsPanel::setQualityLow);
}

void SettingsPanel::onStart() {
    restore(*this, musicVolume);
    restore(*this, effectsVolume);

    engine::Preferences& preferences = world().preferences();
    if (!preferences.hasKey(difficultyKey)) preferences.setInt(difficultyKey, defaultDifficulty);
    save = SaveManager::load(world());
    if (save) save->Difficulty = preferences.getInt(difficultyKey, defaultDifficulty);
    for (const engine::Ref<engine::Toggle>& toggle : {hard, medium, easy}) {
        if (toggle) toggle->setOn(false);
    }
    showDifficulty();
}

void SettingsPanel::onFrame() {
    follow(*this, musicVolume);
    follow(*this, effectsVolume);
}

void SettingsPanel::setVolume(float volume) { store(*this, musicVolume, volume); }

void SettingsPanel::setVolumeFX(float volume) { store(*this, effectsVolume, volume); }

engine::Ref<engine::Toggle> SettingsPanel::toggleOf(int difficulty) const {
    return difficulty == 0 ? hard : difficulty == 1 ? medium : difficulty == 2 ? easy : nullptr;
}

void SettingsPanel::showDifficulty() const {
    if (const engine::Ref<engine::Toggle> toggle = save ? toggleOf(save->Difficulty) : nullptr) toggle->setOn(true);
}

void SettingsPanel::storeIfChosen(int difficulty) const {
    const engine::Ref<engine::Toggle> toggle = toggleOf(difficulty);
    if (!toggle || !toggle->isOn()) return;
    if (save) save->Difficulty = difficulty;
    world().preferences().setInt(difficultyKey, difficulty);
}

void MainMenuSettings::onStart() {
    world().host().setQualityLevel(1);
    SettingsPanel::onStart();
}

void Settings::listFields(engine::Fields& fields) {
    SettingsPanel::listFields(fields);
    fields("pause", pause)("settings", settings)("settingsButton", settingsButton);
}

void Settings::listCalls(engine::Calls& calls) {
    SettingsPanel::listCalls(calls);
    calls("Back", &Settings::Back);
}

// This panel outlives the scenes, and the main menu's may have changed the difficulty since it last showed.
void Settings::onFrame() {
    showDifficulty();
    SettingsPanel::onFrame();
}

// The focus goes back to the button that opened the panel, so that a player who backs out is where they left off.
// It is chosen after the pause panel shows, or the button that takes the focus whenever that shows would keep it.
void Settings::Back() {
    pause.show();
    settings.hide();
    if (settingsButton) settingsButton->select();
}

}  // namespace game
