/*
 * Passes levels on to the world's `Mixer`, but only for parameters listed in `exposed`, so that
 * its users can neither change nor read the others.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace engine {

void AudioMixer::setDecibels(Name parameter, float decibels) const {
    if (exposes(parameter)) world().mixer().setDecibels(parameter, decibels);
}

float AudioMixer::decibels(Name parameter) const {
    return exposes(parameter) ? world().mixer().decibels(parameter) : 0;
}

bool AudioMixer::exposes(Name parameter) const { return std::ranges::find(exposed, parameter) != exposed.end(); }

}  // namespace engine
