// Whether the first street's HUD reads over whatever lies behind it, and what the street shows for a while keeps clear
// of it and of the fighters, as the screen draws them.

#include <gmock/gmock.h>

#include <climits>

#include "engine/camera/view.h"
#include "engine/figure/figure.h"
#include "engine/input/input.h"
#include "engine/render/compose.h"
#include "engine/ui/widget.h"
#include "game/fighters/fighter.h"
#include "game/specials/held_special.h"
#include "game/tags.h"
#include "platform/graphics/offscreen.h"
#include "playtest/game_run.h"

namespace {

using namespace engine;
using game::PUSTATE;

/// The pixels that a part of the screen covers.
struct Cover {
    std::vector<bool> covered = std::vector<bool>(static_cast<std::size_t>(screenSize.x * screenSize.y));

    void add(const platform::Pixels& pixels) {
        for (std::size_t index = 0; index < pixels.data.size(); ++index) {
            const platform::Pixel& pixel = pixels.data[index];
            // Past the soft edges of what is drawn over black.
            if (std::max({pixel.r, pixel.g, pixel.b}) > 12) covered[index] = true;
        }
    }
    int count() const { return static_cast<int>(std::ranges::count(covered, true)); }
    /// How many it covers of a box of the screen, laid out from the bottom left corner.
    int countWithin(const Rect& box) const {
        const auto width = static_cast<int>(screenSize.x);
        const auto height = static_cast<int>(screenSize.y);
        int count = 0;
        for (int y = std::max(0, static_cast<int>(box.min.y)); y < std::min(height, static_cast<int>(box.max.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(width, static_cast<int>(box.max.x));
                 ++x) {
                count += covered[static_cast<std::size_t>((height - 1 - y) * width + x)] ? 1 : 0;
            }
        }
        return count;
    }
    /// The box around the pixels that both cover, from the top left corner, as "x y width height".
    std::string sharedWith(const Cover& other) const {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        const auto width = static_cast<int>(screenSize.x);
        for (std::size_t index = 0; index < covered.size(); ++index) {
            if (!covered[index] || !other.covered[index]) continue;
            const int x = static_cast<int>(index) % width;
            const int y = static_cast<int>(index) / width;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
        return right < 0 ? "" : join(left, " ", top, " ", right - left + 1, " ", bottom - top + 1);
    }
};

struct HudLayout : testing::TestWithParam<int> {
    HudLayout() {
        run.startAt("2");
        for (int frame = 0; frame < 120; ++frame) run.step();
        hint = run.world().findByName("Controls Hint")->descendant("Hint").component<Canvas>();
        run.world().each<Canvas>([&](Canvas& canvas) { canvases.push_back(&canvas); });
    }

    /// Only the canvases that `shows` picks, over a plain colour.
    platform::Pixels draw(const std::function<bool(const Canvas&)>& shows, Color background = {0, 0, 0, 1}) {
        std::vector<bool> were;
        for (Canvas* canvas : canvases) {
            were.push_back(canvas->isEnabled());
            canvas->setEnabled(canvas->isEnabled() && shows(*canvas));
        }
        DrawList list = compose(run.world());
        list.scene.clear();
        list.background = background;
        for (std::size_t index = 0; index < canvases.size(); ++index) canvases[index]->setEnabled(were[index]);
        return screen.render(list);
    }
    platform::Pixels drawHint() {
        return draw([&](const Canvas& canvas) { return &canvas == hint.get(); });
    }
    platform::Pixels drawAllButHint(Color background = {0, 0, 0, 1}) {
        return draw([&](const Canvas& canvas) { return &canvas != hint.get(); }, background);
    }

    void forEachFighter(const std::function<void(ObjectRef)>& visit) {
        for (const Name tag : {game::tag::Player, game::tag::Player2}) {
            if (const ObjectRef body = run.world().findByTag(tag)) visit(body);
        }
    }

    /// Each way of playing, and what makes the game take it for the one in use.
    std::vector<std::pair<std::string, std::function<void()>>> devicesInUse() {
        Devices& devices = run.world().input().devices();
        return {
            {"keys",
             [&devices] {
                 devices.setKey(Key::Q, true);
                 devices.setKey(Key::Q, false);
             }},
            {"pad", [&devices] { devices.setPadButton(0, PadButton::LeftShoulder, true); }},
            {"touch",
             [&devices] {
                 devices.setTouch(1, {640, 400});
                 devices.liftTouch(1);
             }},
        };
    }
    void takeUp(const std::function<void()>& use) {
        use();
        run.step();
        run.world().input().devices().setPadButton(0, PadButton::LeftShoulder, false);
    }

    /// Shows each special in turn, with the widest count, and adds up what the HUD covers.
    void addEverythingTheHudShows(Cover& hud) {
        for (int special = 1; special <= static_cast<int>(PUSTATE::JACK); ++special) {
            forEachFighter([&](ObjectRef body) {
                body.component<game::pickupManager>()->currentState = static_cast<PUSTATE>(special);
                // A blow taken would end the count.
                game::Fighter::of(body).health->Invulnarable = true;
                game::Fighter::of(body).combat->hits = 0;
            });
            run.step();
            forEachFighter([](ObjectRef body) { game::Fighter::of(body).combat->hits = 99; });
            // Until the badge and the count have come in.
            for (int frame = 0; frame < 30; ++frame) run.step();
            hud.add(drawAllButHint());
        }
    }

    playtest::GameRun run{{.players = GetParam(), .quiet = true}};
    platform::Offscreen screen{run.world().assets()};
    Ref<Canvas> hint;
    std::vector<Canvas*> canvases;
};

TEST_P(HudLayout, TheControlsHintHidesNoPartOfItOnAnyDevice) {
    ASSERT_TRUE(hint);
    for (const auto& [device, use] : devicesInUse()) {
        takeUp(use);
        Cover banner;
        banner.add(drawHint());
        Cover hud;
        addEverythingTheHudShows(hud);
        banner.add(drawHint());
        EXPECT_GT(banner.count(), 20'000) << device << ": the hint shows";
        EXPECT_GT(hud.count(), 20'000) << device;
        EXPECT_EQ(banner.sharedWith(hud), "") << device << " with " << GetParam() << " players";
    }
}

TEST_P(HudLayout, TheControlsHintCoversNoFighterStandingAnywhereOnTheStreet) {
    ASSERT_TRUE(hint);
    const Rect view = run.world().view().steadyRect();
    const Vec2 pixels{screenSize.x / view.size().x, screenSize.y / view.size().y};
    const ObjectRef body = run.world().findByTag(game::tag::Player);
    // What a fighter standing takes up, whatever his pose, moved to each spot of the front and the back lane in view.
    const Rect standing = body.component<Figure>()->bounds();
    for (const auto& [device, use] : devicesInUse()) {
        takeUp(use);
        Cover banner;
        banner.add(drawHint());
        ASSERT_GT(banner.count(), 10'000) << device << ": the hint shows";
        for (const float lane : {-4.5F, -1.4F}) {
            for (float x = view.min.x; x <= view.max.x; x += 0.25F) {
                const Vec2 moved = Vec2{x, lane} - body->position();
                const Rect box{(standing.min + moved - view.min) * pixels, (standing.max + moved - view.min) * pixels};
                EXPECT_EQ(banner.countWithin(box), 0)
                    << device << " with " << GetParam() << " players, at " << x << ", " << lane;
            }
        }
    }
}

TEST_P(HudLayout, NothingBehindTheHitCounterShowsThroughIt) {
    forEachFighter([](ObjectRef body) {
        game::Fighter::of(body).health->Invulnarable = true;
        game::Fighter::of(body).combat->hits = 99;
    });
    for (int frame = 0; frame < 30; ++frame) run.step();
    // Whatever differs between the two is the street showing through.
    const platform::Pixels overWhite = drawAllButHint({1, 1, 1, 1});
    const platform::Pixels overPink = drawAllButHint({1, 0, 1, 1});

    // The first fighter's count is all that is yellow in the left half below the bars.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 100; y < overWhite.height; ++y) {
        for (int x = 0; x < overWhite.width / 2; ++x) {
            const platform::Pixel& pixel = overWhite.at(x, y);
            if (pixel.r < 200 || pixel.g < 170 || pixel.b > 120) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(right, 0) << "the count shows";
    int showing = 0;
    const auto look = [&](int fromX, int fromY, int toX, int toY) {
        for (int y = fromY; y <= toY; ++y) {
            for (int x = fromX; x <= toX; ++x) showing += overWhite.at(x, y) == overPink.at(x, y) ? 0 : 1;
        }
    };
    look(left - 4, top - 4, right + 4, bottom + 4);    // the digits and the ink around them
    look(right + 4, top + 8, right + 60, bottom - 6);  // the label beside them
    EXPECT_EQ(showing, 0);
}

INSTANTIATE_TEST_SUITE_P(Players, HudLayout, testing::Values(1, 2));

}  // namespace
