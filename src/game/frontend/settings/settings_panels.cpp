#include "game/frontend/settings/settings_panels.h"

#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

struct Volume {
    engine::Name parameter;
    std::string_view key;
};

constexpr Volume musicVolume{"music", "CurVol"};
constexpr Volume effectsVolume{"effects", "fxVol"};
constexpr std::string_view difficultyKey = "difficulty";
constexpr int defaultDifficulty = 1;

void store(engine::World& world, const Volume& volume, float decibels) {
    world.mixer().setDecibels(volume.parameter, decibels);
    world.preferences().setFloat(volume.key, decibels);
}

void restore(engine::World& world, const Volume& volume, engine::Ref<engine::Slider> slider) {
    if (!slider) return;
    slider->setValue(world.preferences().getFloat(volume.key));
    // A slider that was there already tells nobody, and the mixer may still hold a volume that has since been deleted.
    world.mixer().setDecibels(volume.parameter, slider->value());
}

void follow(const engine::World& world, const Volume& volume, engine::Ref<engine::Slider> slider) {
    if (slider) slider->setValue(world.mixer().decibels(volume.parameter));
}

}  // namespace

void SettingsPanel::listFields(engine::Fields& fields) {
    fields("MusicvolumeSlider", MusicvolumeSlider)("FXvolumeSlider", FXvolumeSlider);
    fields("hard", hard)("medium", medium)("easy", easy);
}

void SettingsPanel::listCalls(engine::Calls& calls) {
    calls("setVolume", &SettingsPanel::setVolume)("setVolumeFX", &SettingsPanel::setVolumeFX);
    calls("setQualityHigh", &SettingsPanel::setQualityHigh)("setQualityMedium", &SettingsPanel::setQualityMedium);
    calls("setQualityLow", &SettingsPanel::setQualityLow);
}

void SettingsPanel::onStart() {
    restore(world(), musicVolume, MusicvolumeSlider);
    restore(world(), effectsVolume, FXvolumeSlider);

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
    follow(world(), musicVolume, MusicvolumeSlider);
    follow(world(), effectsVolume, FXvolumeSlider);
}

void SettingsPanel::setVolume(float volume) { store(world(), musicVolume, volume); }

void SettingsPanel::setVolumeFX(float volume) { store(world(), effectsVolume, volume); }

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
    fields("pause", pause)("settings", settings)("resume", resume);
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

void Settings::Back() {
    if (resume) resume->select();
    pause.show();
    settings.hide();
}

}  // namespace game
