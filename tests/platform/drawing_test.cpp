/*
 * Renders draw lists offscreen and checks single pixels, or the box around what was drawn, and
 * also tests the baking of pictures. A Painter appends items to a layer of the DrawList, Offscreen
 * turns the whole list into Pixels, and the list keeps its items until a test clears them. Painter
 * coordinates run up from the bottom left while pixel rows run down from the top, so a box at
 * heights 620 to 720 fills rows 0 to 100.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/render/painter.h"
#include "platform/graphics/offscreen.h"
#include "platform/pictures/baked_picture.h"
#include "platform/sdl.h"
#include "scratch.h"

namespace {

using namespace engine;
using platform::BakedPicture;
using platform::Pixel;
using platform::Pixels;

// Adds up the differences of the three channels, which leaves room for rounding: 127, 127, 255 is
// 2 away from 128, 128, 255 and matches. Alpha is not compared.
MATCHER_P3(HasColor, r, g, b, "") {
    *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
    return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) < 12;
}

constexpr Color blue{0, 0, 1};

struct Drawing : testing::Test {
    Drawing() {
        for (const char* folder : {"art", "fonts"}) {
            std::filesystem::create_directory_symlink(platform::assetFolder() / folder, scratch.assets.locate(folder));
        }
    }

    /// The smallest box in screen space that holds all that is not black.
    static Rect inked(const Pixels& pixels) {
        // Starts inside out, with min at the far corner and max at zero, so the first pixel found
        // sets both. If nothing is found it stays inside out.
        Rect box{screenSize, {}};
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Red alone decides, which serves for white letters and red plates but would miss
                // blue ink. Soft edges below half strength are left out.
                if (pixels.at(x, y).r < 128) continue;
                const Vec2 point{static_cast<float>(x), screenSize.y - static_cast<float>(y)};
                box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
                       {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
            }
        }
        return box;
    }

    // Each member is built from those above it, so the order has to stay: assets need the folder
    // and the log, the screen needs the assets, and the painter needs both assets and list.
    testing_support::Scratch scratch;
    Log log;
    Assets assets{scratch.assets, log};
    platform::Offscreen screen{assets};
    DrawList list;
    Painter scene = Painter::onScreen(assets, list.scene);
};

TEST_F(Drawing, AFadedGroupDoesNotShowThroughItself) {
    list.background = blue;
    scene.faded(0.5F, [&] {
        scene.fill({{0, 620}, {200, 720}}, {}, {white});
        scene.fill({{100, 620}, {300, 720}}, {}, {red});
    });
    const Pixels pixels = screen.render(list);
    EXPECT_THAT(pixels.at(50, 50), HasColor(128, 128, 255));
    // Here red lies over white. Inside the group red covers white completely, and only the result
    // is mixed half and half with blue, giving 128, 0, 128. Fading each box by itself would give
    // about 191, 64, 128.
    EXPECT_THAT(pixels.at(150, 50), HasColor(128, 0, 128));
    EXPECT_THAT(pixels.at(150, 150), HasColor(0, 0, 255));
}

TEST_F(Drawing, ChromaticAberrationSplitsTheSceneAndNotTheUi) {
    list.chromaticAberration = 1;
    scene.fill({{100, 300}, {200, 400}}, {}, {white});
    Painter::onScreen(assets, list.ui).fill({{100, 0}, {200, 100}}, {}, {white});
    const Pixels pixels = screen.render(list);
    // The red channel has moved at least 12 pixels left of the box, which starts at 100.
    EXPECT_THAT(pixels.at(88, 360), HasColor(255, 0, 0));
    EXPECT_THAT(pixels.at(150, 360), HasColor(255, 255, 255));
    EXPECT_THAT(pixels.at(88, 700), HasColor(0, 0, 0));
    // Just inside the right edge of the UI box, where a red channel moved left by as much would be
    // lacking.
    EXPECT_THAT(pixels.at(198, 700), HasColor(255, 255, 255));
}

TEST_F(Drawing, TextIsAlignedOnItsCapitalsAndWrapsAtItsWidth) {
    scene.text("HIT", {.size = 100}, Transform::of({400, 300}));
    EXPECT_LT(distance(inked(screen.render(list)).centre(), {400, 300}), 4);

    list.scene.clear();
    scene.text(
        "Hit it off with everyone",
        {.font = Font::Speech, .size = 40, .align = Align::Left, .verticalAlign = VerticalAlign::Top, .wrapWidth = 200},
        Transform::of({400, 300}));
    const Rect box = inked(screen.render(list));
    EXPECT_LT(distance({box.min.x, box.max.y}, {400, 300}), 6);
    EXPECT_LE(box.max.x, 600);
    // One line at size 40 cannot be this tall, so the text must have wrapped.
    EXPECT_GT(box.size().y, 70);
}

TEST_F(Drawing, APlateFillsTheRoomAroundTheLettersAndLeansAboutItsMiddle) {
    const auto render = [&](TextStyle style) {
        list.scene.clear();
        scene.text("HIT", style, Transform::of({400, 300}));
        return screen.render(list);
    };
    // Hung from its capitals, its middle lies away from its origin.
    const Rect letters = inked(render({.size = 100, .verticalAlign = VerticalAlign::Top}));
    const auto colorAbove = [&](const Pixels& pixels, float gap) {
        return pixels.at(static_cast<int>(letters.centre().x), static_cast<int>(screenSize.y - letters.max.y - gap));
    };

    TextStyle style{.size = 100, .outline = 4, .verticalAlign = VerticalAlign::Top, .plate = 16, .plateColor = red};
    const Pixels upright = render(style);
    // The plate's 16 is counted from the outline's edge, not from the letters, so it reaches 4 +
    // 16 = 20 above them: 18 is still red and 24 is black.
    EXPECT_THAT(colorAbove(upright, 18), HasColor(255, 0, 0)) << "past the outline";
    EXPECT_THAT(colorAbove(upright, 24), HasColor(0, 0, 0));
    EXPECT_THAT(upright.at(400, static_cast<int>(screenSize.y - letters.centre().y)), HasColor(255, 255, 255))
        << "the letters are in front";
    const Rect plate = inked(upright);

    style.plateSlant = 0.5F;
    const Rect leaning = inked(render(style));
    // A slant of 0.5 shifts the top against the bottom by half the height, so a plate 100 high
    // grows 50 wider. The centre stays put only if it leans about its own middle and not about the
    // text's origin.
    EXPECT_NEAR(leaning.size().x - plate.size().x, plate.size().y / 2, 3);
    EXPECT_NEAR(leaning.centre().x, plate.centre().x, 2);
}

TEST_F(Drawing, AVideoShowsTheFrameThatIsDue) {
    scratch.generate("film.mp4",
                     "-f lavfi -i 'color=red:s=64x36:d=1[a];color=blue:s=64x36:d=1[b];[a][b]concat' -pix_fmt yuv420p");
    const auto pixelAt = [&](float time) {
        list.scene.clear();
        scene.video({.file = "film.mp4", .time = time}, screenRect, {});
        return screen.render(list).at(640, 360);
    };
    EXPECT_THAT(pixelAt(0.9F), HasColor(255, 0, 0));
    EXPECT_THAT(pixelAt(1.1F), HasColor(0, 0, 255));
    // The film lasts two seconds; past its end the last frame stays.
    EXPECT_THAT(pixelAt(5), HasColor(0, 0, 255));
}

TEST_F(Drawing, AMissingPictureWarnsOnce) {
    scene.stretched("no/such/picture", screenRect, {});
    screen.render(list);
    screen.render(list);
    EXPECT_EQ(log.warnings().size(), 1);
}

TEST_F(Drawing, SkippingWhatIsClearOrCoveredChangesNothing) {
    scene.stretched("places/tower/sky_storm", screenRect, {});
    scene.picture("places/market/terrace_a", Transform::of({300.3F, 90.6F}));
    scene.picture("places/market/garages", Transform::of({900.5F, -30}, 0, {-1.3F, 1.3F}));
    scene.picture("places/market/terrace_b", Transform::of({700, 100}), {white.withAlpha(0.5F)});
    scene.faded(0.5F, [&] { scene.stretched("places/tower/sky_storm", {{0, 0}, {500, 300}}, {}); });
    const Pixels cut = screen.render(list);

    // What leans, however little, is drawn whole.
    for (DrawItem& item : list.scene) {
        // So slight a lean moves nothing visibly, about a thousandth of a pixel across the screen,
        // but it turns off the cutting, so the same list gives the picture to compare with.
        if (auto* quad = std::get_if<Quad>(&item)) quad->place.xAxis.y = 1e-6F;
    }
    const Pixels whole = screen.render(list);
    int different = 0;
    for (std::size_t index = 0; index < whole.data.size(); ++index) {
        different += std::abs(cut.data[index].b - whole.data[index].b) > 12 ? 1 : 0;
    }
    EXPECT_LT(different, 20);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

TEST(SoftwareDrawing, CopesWithPicturesFarLargerThanTheScreen) {
    // SDL reads this hint when a renderer is created, so it is set before the Offscreen and reset
    // right after, leaving other tests their usual renderer. The override priority also beats an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    const platform::DiskFiles files(platform::assetFolder());
    Log log;
    Assets assets(files, log);
    platform::Offscreen screen(assets);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    for (const auto& [turn, side] : {std::pair(0.F, 60'000.F), {12.F, 3000.F}}) {
        DrawList list{.background = {0, 1, 0}};
        Painter::onScreen(assets, list.scene)
            .stretched("places/tower/sky_storm", Rect::around({}, {side, side}), Transform::of({640, 360}, turn));
        // The background is full green, so a lower value at the centre shows that the picture was
        // really drawn.
        EXPECT_LT(screen.render(list).at(640, 360).g, 200) << turn;
    }
}

TEST(Baking, TrimsMarginsColoursTheEdgeAndRefusesCutFiles) {
    Pixels whole(10, 10);
    whole.at(2, 3) = {255, 200, 0, 255};
    const std::string bytes = BakedPicture::bake(whole).pack();
    BakedPicture baked;
    ASSERT_TRUE(baked.unpack(bytes));
    // One clear pixel is kept around the inked one at column 2, row 3. That leaves columns 1 to 3,
    // or 0.1 to 0.4, and rows 2 to 4, which counted from the bottom are 0.5 to 0.8.
    EXPECT_EQ(baked.kept.min, (Vec2{0.1F, 0.5F}));
    EXPECT_EQ(baked.kept.max, (Vec2{0.4F, 0.8F}));
    // The clear margin takes its neighbour's colour with zero alpha, so smoothing across the edge
    // does not mix in black.
    EXPECT_EQ(baked.pixels.at(0, 0), (Pixel{255, 200, 0, 0}));
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(baked.unpack(bytes.substr(0, size)));
}

}  // namespace
