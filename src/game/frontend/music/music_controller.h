#pragma once

#include "engine/audio/audio_source.h"
#include "game/flow/state/front_end.h"

namespace game {

/// What the music player is asked to play. Of several set flags the last one here wins, but `isMenu` beats them all.
struct MusicFlags {
    using Flag = bool MusicFlags::*;

    bool isMenu = false;
    bool level1 = false;
    bool level2 = false;
    bool level3 = false;
    bool level4 = false;
    bool level5 = false;
    bool level6 = false;
    bool level7 = false;
    bool level8 = false;
    bool BassTrack = false;  ///< The boss music.
    bool Underground = false;
    bool Dialogue = false;
    bool cutscene = false;  ///< Silence.

    bool operator==(const MusicFlags&) const = default;
    /// Clears the flags of the levels from 1 to `last`.
    void clearLevels(int last);
    /// Lists `isMenu`, the eight levels and `cutscene`, which go by the same names wherever they are set.
    void listCommonFlags(engine::Fields& fields);
};

/// The one music player. It loops a track on its own audio source until it is asked to play again or to stop.
class musicController : public engine::Kept<musicController>, public MusicPlayer, public MusicFlags {
public:
    /// The one on the object named "Music Manager".
    static engine::Ref<musicController> find(const engine::World& world);

    engine::SoundClip MenuMusic;
    engine::SoundClip Level1Music, Level2Music, Level3Music, Level4Music;
    engine::SoundClip Level5Music, Level6Music, Level7Music, Level8Music;
    engine::SoundClip BossMusic;
    engine::SoundClip UndergroundMusic;
    engine::SoundClip DialogueMusic;

    /// Starts the track that the flags select, from its beginning.
    void PlayMusic();
    void StopMusic() override;
    MusicFlags& flags() { return *this; }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override { needs.sibling<engine::AudioSource>("AudioSource"); }
    void onCreated() override;
    void onStart() override;
    void onFrame() override;

private:
    void loop(engine::SoundClip track) const;

    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
