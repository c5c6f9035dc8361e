/*
 * Checks which clip numbers make a sound and where foley is played. Each fighter plays through a
 * source of their own, while foley goes to the one on AiAudioManager.
 */
#include <set>

#include "engine/audio/audio_source.h"
#include "game/fighters/sound/sound_manager.h"
#include "support/tiny_game.h"

namespace {

using testing_support::TinyGame;

TEST(FighterSounds, EveryNumberOfTheTableSoundsAndNoOtherDoes) {
    TinyGame game;
    game.begin(2);
    for (const int player : {0, 1}) {
        const auto table = game.body(player).component<game::soundManager>();
        const auto source = game.body(player).component<engine::AudioSource>();
        // Goes one or two past both ends of the range 1 to 17 to show that those numbers stay
        // silent.
        for (int number = -1; number <= 18; ++number) {
            // Otherwise a clip still playing from the previous number would count for this one.
            source->stop();
            table->Playclip(number);
            EXPECT_EQ(source->isPlaying(), number >= 1 && number <= 17) << number;
        }
        std::set<int> cries;
        // Clip 14 draws from 12 cries; 200 draws make missing one very unlikely.
        for (int draw = 0; draw < 200; ++draw) {
            table->Playclip(14);
            cries.insert(table->RandomSound);
        }
        EXPECT_EQ(cries.size(), 12U);
    }
}

TEST(FighterSounds, FoleyPlaysOnTheSharedSource) {
    TinyGame game;
    game.begin(1, "[{name: Bell, foley: {Alwaysplay6: effects/checkpoint_1}}]");
    // The silent call comes first, as the source would still be playing after the other.
    game.find("Bell")->call("alwaysPlay5");
    EXPECT_FALSE(game.get<engine::AudioSource>("AiAudioManager").isPlaying());
    game.find("Bell")->call("alwaysPlay6");
    EXPECT_TRUE(game.get<engine::AudioSource>("AiAudioManager").isPlaying());
}

}  // namespace
