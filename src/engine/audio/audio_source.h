#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine {

/// Plays one clip of its own and any number of one-shots, in real time. While hidden or off it plays nothing new;
/// one-shots under way ring out, so that a pickup may vanish as it chimes.
class AudioSource : public Component {
public:
    SoundClip clip;
    bool loop = false;
    float volume = 1;
    MixerGroup group = MixerGroup::Effects;
    bool playOnStart = false;  ///< Also whenever it is shown again.

    void listFields(Fields& fields) override;
    void listCalls(Calls& calls) override;
    void onSwitchedOn() override;
    void onSwitchedOff() override;

    /// Plays `clip` from its start, in place of the clip that was playing.
    void play();
    /// An empty clip plays nothing.
    void playOneShot(SoundClip sound, float volumeScale = 1);
    /// The form that a clip's `sounds` reach.
    void playCue(Name sound) { playOneShot(SoundClip(sound)); }
    /// Ends its one-shots too.
    void stop();
    /// One-shots count.
    bool isPlaying() const;
    /// In seconds; 0 for an empty clip.
    float lengthOf(SoundClip sound) const;

private:
    std::uint64_t add(Voice::Kind kind, SoundClip sound, float scale);

    std::uint64_t clipVoice_ = 0;
};

}  // namespace engine
