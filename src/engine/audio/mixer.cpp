/*
 * Keeps the list of sounding voices and the three levels, and derives each voice's loudness from
 * the two. `add` numbers a voice and puts it last, `advance` moves it on and removes it when it
 * has played out. A pointer from `find` holds only until the list next changes.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

/// In the order of `MixerGroup`.
constexpr Name parameters[] = {"effects", "music", "Volume"};
constexpr float loudestDecibels = 20;
constexpr float longestRingOut = 2;
/// Beyond this many voices the oldest one-shot makes way.
constexpr std::size_t mostVoices = 48;

// 0 decibels give a factor of 1, -20 give 0.1 and 20 give 10. At the silent level the result is
// exactly 0 instead of the formula's 0.0001.
float gainOf(float decibels) { return decibels > Mixer::silentDecibels ? std::pow(10.F, decibels / 20) : 0; }

void followSource(Voice& voice) {
    // A voice without a source keeps the volume and group it had last, which lets a disowned
    // one-shot ring out unchanged.
    if (!voice.source) return;
    voice.volume = std::clamp(voice.source->volume, 0.F, 1.F);
    voice.group = voice.source->group;
    voice.loop = voice.kind == Voice::Kind::Clip && voice.source->loop;
}

}  // namespace

bool Mixer::setDecibels(Name parameter, float decibels) {
    const Name* found = std::ranges::find(parameters, parameter);
    if (found == std::end(parameters)) return false;
    decibels_[found - parameters] = decibels > silentDecibels ? std::min(decibels, loudestDecibels) : silentDecibels;
    return true;
}

float Mixer::decibels(Name parameter) const {
    const Name* found = std::ranges::find(parameters, parameter);
    return found == std::end(parameters) ? 0 : decibels_[found - parameters];
}

float Mixer::gain(const Voice& voice) const {
    const auto level = [this](MixerGroup group) { return gainOf(decibels_[static_cast<std::size_t>(group)]); };
    if (voice.group == MixerGroup::Direct) return voice.volume * voice.scale;
    // A voice in the master group takes the master's level just once, in the product below. An
    // effect at -20 with the master at -20 ends up at 0.1 * 0.1 = 0.01.
    const float ofGroup = voice.group == MixerGroup::Master ? 1 : level(voice.group);
    return voice.volume * voice.scale * ofGroup * level(MixerGroup::Master);
}

void Mixer::advance(float realSeconds) {
    for (Voice& voice : voices_) {
        followSource(voice);
        if (voice.kind != Voice::Kind::Soundtrack) voice.time += realSeconds;
        // Wrapping comes before the removal below, so a looping voice is never dropped for its
        // age: 3.2 seconds into a length of 3 becomes 0.2. `add` admits no length of 0, for which
        // `fmod` would give no number.
        if (voice.loop) voice.time = std::fmod(voice.time, voice.length);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.time >= voice.length; });
}

std::uint64_t Mixer::add(Voice voice) {
    if (voice.length <= 0) return 0;
    if (voices_.size() >= mostVoices) {
        // Voices stand in the order they were added, so the first one-shot found is the oldest. If
        // there is none, nothing makes way and the list grows past the limit.
        const auto oldest = std::ranges::find(voices_, Voice::Kind::OneShot, &Voice::kind);
        if (oldest != voices_.end()) voices_.erase(oldest);
    }
    voice.id = ++lastId_;
    followSource(voice);
    voices_.push_back(voice);
    return voice.id;
}

Voice* Mixer::find(std::uint64_t id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::remove(std::uint64_t id) {
    std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; });
}

void Mixer::removeAllOf(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.source.get() == &source; });
}

void Mixer::disown(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.source.get() != &source || voice.kind != Voice::Kind::OneShot) continue;
        // Clearing the source first is what spares the one-shots from `removeAllOf` below. One of
        // 10 seconds that is 3 seconds in now ends at 5.
        voice.source = {};
        voice.length = std::min(voice.length, voice.time + longestRingOut);
    }
    removeAllOf(source);
}

bool Mixer::playsAnyOf(const AudioSource& source) const {
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source.get() == &source; });
}

}  // namespace engine
