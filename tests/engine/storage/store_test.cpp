/*
 * Exercises the two stores a game keeps on disk, the preferences and the boolean store, through a
 * small world whose user files live under the test's control. Restarting that world shows what was
 * really saved. Counted writes and warnings show how often the disk is touched and how failures
 * are reported.
 */
#include "engine/storage/bool_store.h"
#include "engine/storage/preferences.h"
#include "support/tiny_world.h"

namespace engine {
namespace {

using namespace testing_support;

struct StoreTest : ::testing::Test {
    TinyWorld tiny{engineComponents()};
};

TEST_F(StoreTest, ValuesKeepTheirKindsOverARestart) {
    tiny->preferences().setInt("stage", -3);
    tiny->preferences().setFloat("volume", -20);
    tiny->boolStore().set("Level1", true);
    tiny.restart();
    EXPECT_EQ(tiny->preferences().getInt("stage"), -3);
    EXPECT_EQ(tiny->preferences().getFloat("volume"), -20);
    // The key holds a float, so asking for an int gives the fallback instead of a converted -20.
    EXPECT_EQ(tiny->preferences().getInt("volume", 9), 9);

    tiny->preferences().deleteAll();
    tiny.restart();
    EXPECT_FALSE(tiny->preferences().hasKey("stage"));
    EXPECT_TRUE(tiny->boolStore().get("Level1"));
}

TEST_F(StoreTest, OnlyAChangeReachesTheDiskWithinASecondEvenWhilePaused) {
    // Game time stands still here, so the delay before a write cannot depend on it.
    tiny->clock().timeScale = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        tiny->preferences().setInt("stage", 4);
        tiny.step();
        if (frame >= 60) {
            ASSERT_EQ(tiny.userFiles.writes, 1);
        }
    }
}

TEST_F(StoreTest, ADamagedOrUnwritableFileWarnsOnce) {
    // The last text is well-formed JSON, but its number is beyond the range of a float.
    for (const std::string_view text : {"", "{\"stage\": 3", "[1]", "{\"stage\": \"three\"}", "{\"stage\": 1e99}"}) {
        TinyWorld damaged(engineComponents());
        damaged.userFiles.write("preferences.json", text);
        EXPECT_FALSE(damaged->preferences().hasKey("stage"));
        EXPECT_EQ(damaged.takeWarnings().size(), 1U) << text;
    }

    tiny.userFiles.readOnly = true;
    tiny->preferences().setInt("stage", 4);
    tiny.run(3);
    EXPECT_EQ(tiny.takeWarnings().size(), 1U);
    tiny.userFiles.readOnly = false;
    // The value outlives the failed writes in memory and has to be on disk once the restart is
    // over.
    tiny.restart();
    EXPECT_EQ(tiny->preferences().getInt("stage"), 4);
}

}  // namespace
}  // namespace engine
