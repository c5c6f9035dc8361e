/*
 * Turns a sound number into a clip and plays it once. Most numbers lead to one fixed entry, two
 * draw at random from a set of cries, and any other gives an empty clip, which is not played.
 */
#include "game/fighters/sound/sound_manager.h"

#include "game/fighters/sound/numbered_fields.h"

namespace game {

namespace {

constexpr int hurtCry = 14;
constexpr int knockDownCry = 15;

/// The field behind each number that always plays the same clip.
constexpr std::array<std::string_view, 18> entryNames{
    "",      "FootStep1", "FootStep2", "Jump",     "Land",  "Punch1", "Punch2", "Punch3",    "Kick1",
    "Kick2", "Kick3",     "airKick",   "airPunch", "Block", "",       "",       "hitground", "Dash"};

}  // namespace

void soundManager::listFields(engine::Fields& fields) {
    fields("Clip", Clip);
    for (std::size_t number = 0; number < entryNames.size(); ++number) {
        // The index is both the sound's number and its place in `numbered_`. The blank names at 14
        // and 15 keep "hitground" at 16.
        if (!entryNames[number].empty()) fields(entryNames[number], numbered_[number]);
    }
    listNumbered(fields, "takeDamage", takeDamage);
    listNumbered(fields, "Knockback", Knockback);
}

void soundManager::Playclip(int number) {
    if (const engine::SoundClip clip = choose(number); clip && audioSource) audioSource->playOneShot(clip);
}

engine::SoundClip soundManager::choose(int number) {
    const auto at = [](const auto& clips, int index) { return clips[static_cast<std::size_t>(index)]; };
    if (number == hurtCry) {
        // The upper bound is left out: 12 clips give 1 to 12, and taking 1 off below gives a valid
        // index.
        RandomSound = random().integer(1, static_cast<int>(takeDamage.size()) + 1);
        log(RandomSound);
        return at(takeDamage, RandomSound - 1);
    }
    if (number == knockDownCry) return at(Knockback, random().index(Knockback));
    return number > 0 && number < std::ssize(numbered_) ? at(numbered_, number) : engine::SoundClip();
}

}  // namespace game
