// Whether a boss's lines show whole and clear of the HUD wherever he stands, at the edges of the picture and beyond
// them, as the screen draws them.

#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playback.h"
#include "engine/camera/view.h"
#include "engine/data/assets.h"
#include "engine/render/compose.h"
#include "engine/render/painter.h"
#include "engine/render/world_text.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"
#include "platform/graphics/offscreen.h"
#include "playtest/game_run.h"

namespace {

using namespace engine;

/// Who speaks, in which fight: a boss of the scene, or one that it brings in later from a template.
struct Speaker {
    std::string scene;
    std::string name;
    std::string fromTemplate;
};

void PrintTo(const Speaker& speaker, std::ostream* out) { *out << speaker.name; }

/// The smallest box around all that is not black, in pixels from the top left corner; empty if nothing is.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    std::vector<bool> covered;

    explicit Ink(const platform::Pixels& pixels) : covered(pixels.data.size()) {
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const platform::Pixel& pixel = pixels.at(x, y);
                // Past the soft edges of what is drawn over black.
                if (std::max({pixel.r, pixel.g, pixel.b}) <= 12) continue;
                covered[static_cast<std::size_t>(y * pixels.width + x)] = true;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    int width() const { return right - left + 1; }
    std::string box() const { return join(left, " ", top, " ", width(), " ", bottom - top + 1); }
    int sharedWith(const Ink& other) const {
        int shared = 0;
        for (std::size_t index = 0; index < covered.size(); ++index) shared += covered[index] && other.covered[index];
        return shared;
    }
};

/// The boss's own brain rests, so that only the clip under test moves him.
void holdStill(Object& boss) {
    for (const std::unique_ptr<Component>& component : boss.components()) {
        if (!dynamic_cast<Drawable*>(component.get())) component->setEnabled(false);
    }
}

struct BossLines : testing::TestWithParam<Speaker> {
    BossLines() {
        run.startAt(GetParam().scene);
        // Through the intro, until the fight and its bar show.
        for (int frame = 0; frame < 60 * 60 && !barShows(); ++frame) run.step();
        for (const Name tag : {game::tag::Player, game::tag::Player2}) {
            if (const ObjectRef body = run.world().findByTag(tag)) {
                game::Fighter::of(body).health->Invulnarable = true;
                game::Fighter::of(body).combat->hits = 99;
            }
        }
        // Until the hit count has come in.
        for (int frame = 0; frame < 30; ++frame) run.step();
        boss = GetParam().fromTemplate.empty()
                   ? run.world().findByName(Name(GetParam().name))
                   : run.world().create(run.world().templateAt(Name(GetParam().fromTemplate)));
        DrawList hud;
        Painter painter = Painter::onScreen(run.world().assets(), hud.ui);
        run.world().ui().draw(painter);
        hudInk.emplace(screen.render(hud));
    }

    bool barShows() {
        const ObjectRef bar = run.world().findByName("Boss Bar");
        return bar && bar.component<Canvas>() && bar.component<Canvas>()->isEnabled() && !isVeiled(*bar);
    }

    /// The blocks of the line as the screen draws them now, among the HUD.
    std::vector<TextBlock> lineBlocks(const WorldText& line) {
        DrawList list;
        list.scene = composeScene(run.world(), run.world().view().rect());
        Painter painter = Painter::onScreen(run.world().assets(), list.ui);
        run.world().ui().draw(painter);
        std::vector<TextBlock> blocks;
        for (const DrawItem& item : screen.settled(std::move(list)).scene) {
            const auto* text = std::get_if<TextBlock>(&item);
            if (text && text->text.find(line.text) != std::string::npos) blocks.push_back(*text);
        }
        return blocks;
    }

    Ink draw(const std::vector<TextBlock>& blocks) {
        DrawList list;
        list.scene.assign(blocks.begin(), blocks.end());
        return Ink(screen.render(list));
    }

    playtest::GameRun run{{.quiet = true}};
    platform::Offscreen screen{run.world().assets()};
    ObjectRef boss;
    std::optional<Ink> hudInk;
};

/// Where a boss stands: how far past the left or right edge of the view, and how far back along the street.
struct Place {
    float edge;  ///< 0 for the left edge, 1 for the right.
    float past;  ///< Units beyond that edge; less than 0 is inside.
    float feet;
};

TEST_P(BossLines, EachLineShowsWholeInsideThePictureAndOffTheHud) {
    ASSERT_TRUE(boss) << GetParam().name;
    ASSERT_TRUE(barShows()) << GetParam().name;
    const ObjectRef line = boss->descendant("Line");
    ASSERT_TRUE(line && line.component<WorldText>());
    holdStill(*boss);
    WorldText& text = *line.component<WorldText>();
    ASSERT_FALSE(text.speaker.empty()) << GetParam().name << " is not named when he speaks out of view";
    const Animation& animation = run.world().assets().get<Animation>(boss.component<Animator>()->animation);
    const Rect view = run.world().view().rect();
    const std::vector<Place> places{{0, -0.5F, -1.4F}, {0, 0, -1.4F}, {0, 4, -1.4F}, {1, -0.5F, -1.4F},
                                    {1, 0, -1.4F},     {1, 4, -1.4F}, {0, 0, -4.5F}, {1, 4, -4.5F}};
    int clips = 0;
    for (const Clip& clip : animation.clips) {
        if (std::ranges::none_of(clip.tracks, [](const Track& track) { return track.target == Name("Line"); })) {
            continue;
        }
        ++clips;
        for (const Place& place : places) {
            const float side = place.edge == 0 ? -1.F : 1.F;
            const float x = (place.edge == 0 ? view.min.x : view.max.x) + side * place.past;
            boss->setPosition({x, place.feet});
            boss->drawOffset = {};
            // The last moment at which the line is fully shown, when it has settled.
            Playback playback;
            float moment = clip.length;
            for (; moment > 0; moment -= 0.05F) {
                playback.begin(*boss, clip, moment);
                playback.showLooks();
                if (text.color.a >= 0.99F) break;
            }
            const std::string where =
                join(GetParam().name, " ", clip.name, " at ", moment, " s, ", place.past, " past the ",
                     place.edge == 0 ? "left" : "right", " edge, feet at ", place.feet, ": \"", text.text, "\"");
            const std::vector<TextBlock> blocks = lineBlocks(text);
            ASSERT_FALSE(blocks.empty()) << where;
            std::vector<TextBlock> centred = blocks;
            for (TextBlock& block : centred) block.place.origin = screenSize / 2;
            const Ink drawn = draw(blocks);
            const Ink whole = draw(centred);
            EXPECT_GE(drawn.width(), whole.width() - 2) << where << " shows only " << drawn.box();
            EXPECT_GE(drawn.left, 8) << where;
            EXPECT_LE(drawn.right, static_cast<int>(screenSize.x) - 9) << where;
            EXPECT_GE(drawn.top, 8) << where;
            EXPECT_LE(drawn.bottom, static_cast<int>(screenSize.y) - 9) << where;
            EXPECT_EQ(drawn.sharedWith(*hudInk), 0) << where << " covers the HUD at " << drawn.box();
            if (place.past > 1) {
                EXPECT_TRUE(std::ranges::any_of(
                    blocks, [&](const TextBlock& block) { return block.text.find(text.speaker) != std::string::npos; }))
                    << where << " does not say who speaks";
            }
            playback.leave();
        }
    }
    EXPECT_GT(clips, 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLines,
                         testing::Values(Speaker{"4", "Doorman"}, Speaker{"6", "William"}, Speaker{"26", "Eddy"},
                                         Speaker{"30", "Pelktello"}, Speaker{"38", "Landlord"},
                                         Speaker{"38", "Top Form", "bosses/landlord/top"},
                                         Speaker{"38", "Last Form", "bosses/landlord/last_form"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
