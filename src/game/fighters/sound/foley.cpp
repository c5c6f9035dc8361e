/*
 * Plays numbered clips through an audio source looked up by tag at each call, and stays silent
 * when there is none.
 */
#include "game/fighters/sound/foley.h"

#include "engine/audio/audio_source.h"
#include "game/fighters/sound/numbered_fields.h"
#include "game/tags.h"

namespace game {

void foley::listFields(engine::Fields& fields) { listNumbered(fields, "Alwaysplay", Alwaysplay); }

void foley::listCalls(engine::Calls& calls) {
    calls("alwaysPlay1", &foley::alwaysPlay1)("alwaysPlay2", &foley::alwaysPlay2)("alwaysPlay3", &foley::alwaysPlay3);
    calls("alwaysPlay4", &foley::alwaysPlay4)("alwaysPlay5", &foley::alwaysPlay5)("alwaysPlay6", &foley::alwaysPlay6);
}

// Numbers start at 1, like the field names: 3 plays `Alwaysplay[2]`. `at` throws for 0, which
// wraps around, and for numbers above 7.
void foley::playNumber(std::size_t number) const {
    const auto audioSource = findByTag(tag::AiAudioManager).component<engine::AudioSource>();
    if (audioSource) audioSource->playOneShot(Alwaysplay.at(number - 1), 1.2F);
}

}  // namespace game
