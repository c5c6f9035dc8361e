/*
 * Chooses and loops the background music. One table ties each track flag to its clip, another
 * gives the flags for ranges of scenes. onFrame only refreshes the flags, and PlayMusic turns them
 * into sound, so a caller that wants another track must set its flags and call PlayMusic before
 * the next frame replaces them.
 */
#include "game/frontend/music/music_controller.h"

#include <limits>

#include "engine/core/world.h"

namespace game {
namespace {

// Both members are pointers to members, so one loop can test a flag and fetch its clip on
// whichever controller it runs.
struct Track {
    MusicFlags::Flag flag;
    engine::SoundClip musicController::*clip;
};

/// The eight levels come first.
constexpr Track tracks[] = {
    {&MusicFlags::level1, &musicController::Level1Music},
    {&MusicFlags::level2, &musicController::Level2Music},
    {&MusicFlags::level3, &musicController::Level3Music},
    {&MusicFlags::level4, &musicController::Level4Music},
    {&MusicFlags::level5, &musicController::Level5Music},
    {&MusicFlags::level6, &musicController::Level6Music},
    {&MusicFlags::level7, &musicController::Level7Music},
    {&MusicFlags::level8, &musicController::Level8Music},
    {&MusicFlags::BassTrack, &musicController::BossMusic},
    {&MusicFlags::Underground, &musicController::UndergroundMusic},
    {&MusicFlags::Dialogue, &musicController::DialogueMusic},
};

// Both ends are inclusive. A flag that a row does not name takes its default, so a row describes
// the complete set.
struct SceneFlags {
    int firstScene;
    int lastScene;
    MusicFlags flags;
};

// Quirk: from scene 18 on these do not match the stages. They are only heard where a scene starts the music without
// setting every flag itself, which is why each stage carries a `music`.
constexpr SceneFlags sceneFlags[] = {
    {0, 0, {.isMenu = true}},
    {2, 3, {.level1 = true}},
    {4, 4, {.BassTrack = true}},
    {5, 5, {.level1 = true}},
    {6, 6, {.BassTrack = true}},
    {7, 9, {.level2 = true}},
    {10, 10, {.BassTrack = true}},
    {11, 13, {.level2 = true}},
    {14, 17, {.level3 = true}},
    {18, 18, {.level3 = true, .BassTrack = true}},
    {19, 20, {.level3 = true}},
    {21, 21, {.level1 = true}},
    {22, 22, {.level3 = true, .BassTrack = true}},
    {23, 25, {.level4 = true}},
    {26, 28, {.level5 = true}},
    {29, 29, {.Underground = true}},
    {30, 30, {.BassTrack = true}},
    {31, 32, {.level1 = true}},
    {33, 34, {.level6 = true}},
    {35, 36, {.level7 = true}},
    {37, 46, {.level8 = true}},
    {47, 47, {.BassTrack = true}},
    {48, std::numeric_limits<int>::max(), {.level1 = true}},
};

}  // namespace

void MusicFlags::clearLevels(int last) {
    // This relies on the levels leading the table: 8 clears exactly those, and a larger number
    // would reach BassTrack. The number must not exceed the table's length.
    for (const Track& track : std::span(tracks).first(static_cast<std::size_t>(last))) this->*track.flag = false;
}

void MusicFlags::listCommonFlags(engine::Fields& fields) {
    fields("isMenu", isMenu)("level1", level1)("level2", level2)("level3", level3)("level4", level4);
    fields("level5", level5)("level6", level6)("level7", level7)("level8", level8)("cutscene", cutscene);
}

engine::Ref<musicController> musicController::find(const engine::World& world) {
    // The player found may be of another type; the cast then gives null, so callers test the
    // result.
    return dynamic_cast<musicController*>(MusicPlayer::find(world).get());
}

void musicController::listFields(engine::Fields& fields) {
    listCommonFlags(fields);
    fields("BassTrack", BassTrack)("Underground", Underground)("Dialogue", Dialogue)("MenuMusic", MenuMusic);
    fields("Level1Music", Level1Music)("Level2Music", Level2Music)("Level3Music", Level3Music);
    fields("Level4Music", Level4Music)("Level5Music", Level5Music)("Level6Music", Level6Music);
    fields("Level7Music", Level7Music)("Level8Music", Level8Music)("BossMusic", BossMusic);
    fields("UndergroundMusic", UndergroundMusic)("DialogueMusic", DialogueMusic);
}

void musicController::listCalls(engine::Calls& calls) {
    calls("PlayMusic", &musicController::PlayMusic)("StopMusic", &musicController::StopMusic);
}

// Others may ask for music before this has started.
void musicController::onCreated() {
    Kept::onCreated();
    _audioSource = sibling<engine::AudioSource>();
}

void musicController::onStart() {
    // Only the menu starts its music by itself; elsewhere somebody has to call PlayMusic.
    if (isMenu) PlayMusic();
}

void musicController::onFrame() {
    // Scene 0 sets this again through its row. Scene 1 has no row, so there it stays clear while
    // the other flags keep their values.
    isMenu = false;
    const int scene = world().sceneIndex();
    for (const SceneFlags& row : sceneFlags) {
        // The ranges do not overlap, so at most one row applies. It replaces the whole set,
        // including flags that others have set since the last frame.
        if (scene >= row.firstScene && scene <= row.lastScene) flags() = row.flags;
    }
}

void musicController::PlayMusic() {
    StopMusic();
    if (isMenu) {
        // Dropping the other flags keeps the loop below from replacing the menu music with a
        // stage's track.
        flags() = {.isMenu = true};
        loop(MenuMusic);
    }
    for (const Track& track : tracks) {
        // Each call stops the one before, so the last set flag in the table wins: with level3 and
        // BassTrack both set, as in scene 18, BossMusic is heard.
        if (flags().*track.flag) loop(this->*track.clip);
    }
    // This comes last so that a cutscene silences whatever was started above.
    if (cutscene) StopMusic();
}

void musicController::StopMusic() {
    if (_audioSource) _audioSource->stop();
}

void musicController::loop(engine::SoundClip track) const {
    if (!_audioSource) return;
    _audioSource->stop();
    _audioSource->loop = true;
    _audioSource->clip = track;
    // The source is reused for every track, so a volume lowered earlier would otherwise carry
    // over.
    _audioSource->volume = 1;
    _audioSource->play();
}

}  // namespace game
