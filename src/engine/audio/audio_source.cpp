/*
 * Turns calls on a source into voices of the world's `Mixer`, which keeps their time and drops
 * them when they run out. The source remembers only the number of its clip's voice; its one-shots
 * are reached through the reference that each voice holds to it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound_length.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace engine {

void AudioSource::listFields(Fields& fields) {
    fields("clip", clip)("loop", loop)("volume", volume)("playOnStart", playOnStart);
    fields("group", group, {"effects", "music", "master", "direct"});
}

void AudioSource::listCalls(Calls& calls) {
    calls("PlaySound", &AudioSource::play)("StopSound", &AudioSource::stop)("playOneShot", &AudioSource::playCue);
}

void AudioSource::onSwitchedOn() {
    if (playOnStart) play();
}

void AudioSource::onSwitchedOff() { world().mixer().disown(*this); }

void AudioSource::play() {
    // A copy of a playing source has inherited the number of a voice that is not its own.
    const Voice* playing = world().mixer().find(clipVoice_);
    if (playing && playing->source.get() == this) world().mixer().remove(clipVoice_);
    // If `add` declines, the number becomes 0, which no voice bears, as the mixer counts from 1.
    clipVoice_ = add(Voice::Kind::Clip, clip, 1);
}

void AudioSource::playOneShot(SoundClip sound, float volumeScale) { add(Voice::Kind::OneShot, sound, volumeScale); }

void AudioSource::stop() { world().mixer().removeAllOf(*this); }

bool AudioSource::isPlaying() const { return world().mixer().playsAnyOf(*this); }

float AudioSource::lengthOf(SoundClip sound) const {
    return sound ? world().assets().get<SoundLength>(sound).seconds : 0;
}

std::uint64_t AudioSource::add(Voice::Kind kind, SoundClip sound, float scale) {
    if (!sound || !isEnabled() || !object().isActive()) return 0;
    const auto& measured = world().assets().get<SoundLength>(sound);
    // Volume, group and looping are not passed, because the mixer reads them from the source, both
    // on adding and with each advance.
    return world().mixer().add(
        {.kind = kind, .file = measured.file, .length = measured.seconds, .source = this, .scale = scale});
}

}  // namespace engine
