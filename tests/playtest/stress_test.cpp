// Short runs of the checks that scripts/stress makes at length.

#include <gtest/gtest.h>

#include "platform/scratch.h"
#include "playtest/stress/fuzz.h"
#include "playtest/stress/kills.h"
#include "playtest/stress/pauses.h"

namespace {

using namespace playtest;

TEST(Stress, AGameKilledWhileSavingStartsWithTheOldOrTheNewState) {
    // Saves go into a subfolder of this test's own scratch folder, which must outlive the call
    // below.
    const testing_support::Scratch scratch;
    EXPECT_TRUE(killWhileSaving({.userFolder = scratch.folder / "saves"}, 12).ok());
}

TEST(Stress, SpoiltSavesBreakNothing) { EXPECT_TRUE(fuzzSaves({.cases = 10}).ok()); }

TEST(Stress, SpoiltDataBreaksNothing) { EXPECT_TRUE(fuzzData({.cases = 10}).ok()); }

TEST(Stress, NothingPilesUpOnThePauseScreen) {
    // The rows differ in scene and in `every`, and share the 5 seconds. EXPECT_TRUE lets the loop
    // go on, so one failing scene does not hide the result of the next.
    const struct {
        const char* scene;
        float every;
    } cases[] = {{"1", 0.5F}, {"2", 8}, {"6", 2}, {"12", 8}};
    for (const auto& [scene, every] : cases) {
        EXPECT_TRUE(measurePauses({.scene = scene, .every = every, .seconds = 5}).ok());
    }
}

}  // namespace
