/*
 * Builds skeletons from the game's own bodies and poses, and draws figures into a list instead of
 * onto a screen, to check both the data and the code. The skeleton tests work on bodies and poses
 * directly; the drawing tests load a scene and measure the recorded pieces. Since real assets are
 * read, a changed pose or body file can fail these tests without any change in code.
 */
#include "engine/figure/figure.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/figure/pose_book.h"
#include "engine/figure/skeleton.h"
#include "engine/render/painter.h"
#include "support/tiny_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FigureTest : public testing::Test {
protected:
    Assets& assets() { return world->assets(); }
    const Pose& pose(Name name) { return assets().get<PoseBook>(PoseBook::folder).poses.at(name); }
    const FigureBody& body(Name name) { return assets().get<FigureBody>(name); }

    std::vector<DrawItem> drawn(std::string_view name) {
        std::vector<DrawItem> items;
        Painter painter = Painter::recording(assets(), items);
        world.get<Figure>(name).draw(painter);
        return items;
    }

    /// The least and the greatest x that a figure's pieces cover.
    std::pair<float, float> extent(std::string_view name) {
        // Starts inside out, so the first piece sets both ends; a figure that draws nothing gives
        // infinity and -infinity.
        std::pair span{infinity, -infinity};
        for (const DrawItem& item : drawn(name)) {
            // Throws if the item is not a Quad, so this works only for figures drawn without a
            // Fade.
            const Rect area = std::get<Quad>(item).place.bounds(unitSquare);
            span = {std::min(span.first, area.min.x), std::max(span.second, area.max.x)};
        }
        return span;
    }

    testing_support::TinyWorld world{testing_support::engineComponents()};
};

TEST_F(FigureTest, EveryBodyTakesEveryPoseWithoutTearingOrSinking) {
    const std::vector<std::string> files = assets().files().list("figures/bodies");
    // Without files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const FigureBody& parts = body(Name(std::filesystem::path(file).stem().string()));
        for (const auto& [name, attitude] : assets().get<PoseBook>(PoseBook::folder).poses) {
            SCOPED_TRACE(join(file, " in ", name));
            const Skeleton bones(parts, withStepsTaken(attitude, parts.strideScale()));
            for (const Skeleton::Limb& leg : {bones.nearLeg, bones.farLeg}) {
                // The far end of the thigh, at minus its length on its own y axis, has to meet the
                // start of the shin; the next line asks the same of shin and foot.
                EXPECT_LT(distance(leg.upper.point({0, -parts.thigh.length}), leg.lower.origin), 0.01F);
                EXPECT_LT(distance(leg.lower.point({0, -parts.shin.length}), leg.tip.origin), 0.01F);
                EXPECT_GT(leg.tip.origin.y, 0);
            }
        }
    }
}

TEST_F(FigureTest, TheClipLibrariesNameOnlyPosesThatExist) {
    const auto& book = assets().get<PoseBook>(PoseBook::folder);
    for (const Name library : {Name("figures/fighter"), Name("figures/enemy")}) {
        for (const Clip& clip : assets().get<Animation>(library).clips) {
            // The keys of a clip's first track hold pose names as text, so a misspelt name shows
            // up here.
            for (const Keyframe& key : clip.tracks.at(0).keys) EXPECT_TRUE(book.find(key.text)) << key.text.text();
        }
    }
}

TEST_F(FigureTest, APlantedFootKeepsPaceWithTheGround) {
    struct Case {
        Name body;
        Name gait;
        float cycleSeconds;
        float speed;
    };
    for (const Case& walker : {Case{"rook", "walk", 0.556F, 5}, Case{"juno", "run", 0.48F, 8},
                               Case{"bruiser", "stomp", 0.8F, 2.5F}, Case{"long_arm", "strut", 0.9F, 2.5F}}) {
        const auto footAt = [&](float phase) {
            // A copy, because the phase is changed and the pose in the book is shared.
            Pose stepping = pose(walker.gait);
            stepping.gait.phase = phase;
            const FigureBody& parts = body(walker.body);
            return Skeleton(parts, withStepsTaken(stepping, parts.strideScale())).nearLeg.tip.origin.x / 72;
        };
        // Between phases 0.05 and 0.25 the foot is on the ground and must slide back as fast as
        // the body goes forward. For rook that is 0.2 * 0.556 = 0.111 seconds, in which a speed of
        // 5 covers 0.556 units. The 72 above turns drawing units into world units.
        EXPECT_NEAR((footAt(0.05F) - footAt(0.25F)) / (0.2F * walker.cycleSeconds), walker.speed, 0.05F)
            << walker.gait.text();
    }
}

TEST_F(FigureTest, FightersPunchToTheRightAndEnemiesToTheLeftUnlessFlipped) {
    world.load(R"(
- {name: Rook, Figure: {body: rook, pose: cross_held}}
- {name: Punk, Figure: {body: punk, pose: cross_held}}
- {name: Turned, Figure: {body: punk, pose: cross_held, flipX: true}}
)");
    EXPECT_NEAR(extent("Rook").second, 2.1F, 0.3F);
    EXPECT_NEAR(extent("Punk").first, -2.F, 0.3F);
    // All stand at x = 0, so flipping must turn the leftmost reach into the rightmost one with its
    // sign changed.
    EXPECT_FLOAT_EQ(extent("Turned").second, -extent("Punk").first);
}

TEST_F(FigureTest, FadesAsOnePictureAndTintsEveryPiece) {
    world.load(R"([{name: Rook, Figure: {body: rook, shadow: false, color: "#ff000080"}}])");
    const std::vector<DrawItem> items = drawn("Rook");
    // The half transparency sits in one Fade over all the pieces that follow, and the pieces stay
    // opaque; otherwise overlapping limbs would show through each other.
    EXPECT_EQ(std::get<Fade>(items.at(0)).count, items.size() - 1);
    for (const DrawItem& item : std::span(items).subspan(1)) {
        EXPECT_EQ(std::get<Quad>(item).paint.color.g, 0);
        EXPECT_EQ(std::get<Quad>(item).paint.color.a, 1);
    }
}

TEST_F(FigureTest, EasesIntoANewClipEvenInAHitStopButNotAfterBeingHidden) {
    world.load("[{name: Rook, Figure: {body: rook}}]");
    world.step();
    auto& figure = world.get<Figure>("Rook");
    figure.showPose("guard", "guard", 0);

    world->clock().timeScale = 0;
    // Must come before showPose, as it is the change to the next pose that gets eased.
    figure.crossFade();
    figure.showPose("lying", "lying", 0);
    // No time has passed yet, but the blend must already have left guard without having reached
    // lying.
    EXPECT_LT(figure.currentPose().lean, pose("guard").lean);
    EXPECT_GT(figure.currentPose().lean, pose("lying").lean);
    // The world's time stands still here, so the easing has to run on real time.
    world.run(0.1F);
    EXPECT_EQ(figure.currentPose().lean, pose("lying").lean);

    figure.object().setActive(false);
    figure.object().setActive(true);
    figure.crossFade();
    figure.showPose("guard", "guard", 0);
    EXPECT_EQ(figure.currentPose().lean, pose("guard").lean);
}

TEST_F(FigureTest, MistakesInPosesAreReportedWithTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a: {from: nobody}", "unknown pose \"nobody\""},
        {"a: {from: a}", "made from itself"},
        {"a: {nearArm: [1]}", "two or three numbers"},
        {"a: {leen: 3}", "unknown field \"leen\""},
        {"a: {face: smug}", "one of calm"},
    };
    int count = 0;
    for (const auto& [text, problem] : cases) {
        // A folder of its own for each case, so that no file of an earlier case is read along.
        const std::string folder = join("bad_poses_", ++count);
        world.write(folder + "/poses.yaml", text);
        PoseBook::load(assets(), Name(folder));
        EXPECT_THAT(world.takeWarnings(), ElementsAre(AllOf(HasSubstr("poses.yaml:1"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine
