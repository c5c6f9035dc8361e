/*
 * Poses one figure moment by moment and pieces the drawings together into a single PNG. The clips
 * with a pose track become strips, up to four strips are drawn as a page of the screen's size, and
 * the rendered pages are tiled side by side. The same figure serves for all cells, in a game that
 * is not stepped here. The game's warnings tell whether something was missing, so they are looked
 * at both before the drawing and after it.
 */
#include "playtest/sheet.h"

#include "engine/animation/animation.h"
#include "engine/figure/figure.h"
#include "engine/figure/figure_body.h"
#include "engine/render/painter.h"
#include "platform/graphics/offscreen.h"
#include "playtest/game_run.h"

namespace playtest {
namespace {

using namespace engine;

// The sheet is pieced together from pages of the screen's size.
constexpr std::size_t stripsPerPage = 4;
// Thirteen strips, for example, make four pages, so three stand in the first row and one in the
// second.
constexpr int mostPagesAcross = 3;
constexpr std::size_t posesPerStrip = 8;
constexpr Vec2 cell{screenSize.x / posesPerStrip, screenSize.y / stripsPerPage};
constexpr float groundHeight = 24;

// Both pointers reach into the loaded animation, so a strip is good only as long as that stays in
// place.
struct Strip {
    const Clip* clip;
    const Track* poses;
};

// Strips keep the animation's order, not that of the request. A wanted name that no clip has is
// passed over without a word, and so is a clip without a pose track.
std::vector<Strip> chooseStrips(const Animation& animation, const std::vector<std::string>& wanted) {
    std::vector<Strip> strips;
    for (const Clip& clip : animation.clips) {
        const auto poses = std::ranges::find(clip.tracks, Property::Pose, &Track::property);
        const bool isWanted = wanted.empty() || std::ranges::count(wanted, clip.name.text()) != 0;
        if (isWanted && poses != clip.tracks.end()) strips.push_back({&clip, &*poses});
    }
    return strips;
}

/// A clip's keys where they tell its story, or else evenly spaced moments.
std::vector<float> momentsOf(const Strip& strip) {
    const std::vector<Keyframe>& keys = strip.poses->keys;
    std::vector<float> moments;
    // Four to eight keys fit a strip as they are. More would overrun it, and fewer say too little,
    // so both fall through to even spacing.
    if (keys.size() > 3 && keys.size() <= posesPerStrip) {
        for (const Keyframe& key : keys) moments.push_back(key.time);
        return moments;
    }
    // A loop's end is its beginning again, so it is left out; any other clip shows its last moment
    // in the last cell. A length of 1.4 gives steps of 0.175 in a loop and 0.2 otherwise.
    const float gap = strip.clip->length / static_cast<float>(strip.clip->loop ? posesPerStrip : posesPerStrip - 1);
    while (moments.size() < posesPerStrip) moments.push_back(gap * static_cast<float>(moments.size()));
    return moments;
}

DrawList drawPage(Figure& figure, std::span<const Strip> strips) {
    DrawList page{.background = Color::bytes(106, 90, 136)};
    Assets& assets = figure.world().assets();
    // A cell leaves room above the figure's head for a jump.
    const float zoom = cell.y / (figure.localBounds().size().y * 1.35F);
    // The figures are placed in world units and the labels in screen units. The view is the screen
    // divided by the zoom, so a place on the screen divided by the zoom is the same place in the
    // world.
    Painter stage = Painter::inWorld(assets, page.scene, {{}, screenSize / zoom});
    Painter labels = Painter::onScreen(assets, page.ui);

    // Starts at the top edge, since y grows upwards here; each strip first moves down by a cell
    // and back to the left.
    Vec2 corner{0, screenSize.y};
    for (const Strip& strip : strips) {
        corner = {0, corner.y - cell.y};
        labels.text(strip.clip->name.text(), {.size = 17, .outline = 2, .align = Align::Left},
                    Transform::of(corner + Vec2{6, 10}));
        for (const float moment : momentsOf(strip)) {
            const Track::Sample sample = strip.poses->at(moment);
            figure.showPose(sample.from.text, sample.to.text, sample.share);
            figure.object().setPosition((corner + Vec2{cell.x / 2, groundHeight}) / zoom);
            figure.draw(stage);
            labels.text(numberText(std::round(moment * 100) / 100), {.size = 12, .align = Align::Right},
                        Transform::of(corner + Vec2{cell.x - 6, 10}));
            corner.x += cell.x;
        }
    }
    return page;
}

// Needs at least one page, and takes the size of the first for all. Four pages give three across
// and (4 + 2) / 3 = 2 rows; the fourth has index 3 and lands in column 0 of row 1.
platform::Pixels tile(const std::vector<platform::Pixels>& pages) {
    const int count = static_cast<int>(pages.size());
    const int across = std::min(count, mostPagesAcross);
    platform::Pixels sheet(pages[0].width * across, pages[0].height * ((count + across - 1) / across));
    for (int index = 0; const platform::Pixels& page : pages) {
        for (int row = 0; row < page.height; ++row) {
            // The sheet's rows are longer than a page's, so a page cannot be copied in one piece.
            std::copy_n(&page.at(0, row), page.width,
                        &sheet.at(index % across * page.width, index / across * page.height + row));
        }
        ++index;
    }
    return sheet;
}

Name animationFor(const SheetOptions& options, const FigureBody& body) {
    if (!options.animation.empty()) return Name(options.animation);
    return body.faces == FigureBody::Side::Right ? Name("figures/fighter") : Name("figures/enemy");
}

}  // namespace

Report drawSheet(const SheetOptions& options) {
    GameRun game({});
    Assets& assets = game.world().assets();
    auto& figure = game.world().createEmpty("Model").add<Figure>();
    figure.body = BodyAsset(Name(options.body));
    const Name animation = animationFor(options, assets.get<FigureBody>(figure.body));
    const std::vector<Strip> strips = chooseStrips(assets.get<Animation>(animation), options.clips);

    Report report;
    report.add("clips", strips.size());
    // Stopping here also keeps tile() from being called without a page.
    if (strips.empty() || !game.warnings().empty()) {
        report.fail(join("there is nothing to show of \"", options.body, "\" in \"", animation, "\""));
        return report;
    }

    platform::Offscreen screen(assets);
    std::vector<platform::Pixels> pages;
    // Nine strips come out as pages of four, four and one.
    for (std::size_t first = 0; first < strips.size(); first += stripsPerPage) {
        const std::size_t count = std::min(stripsPerPage, strips.size() - first);
        pages.push_back(screen.render(drawPage(figure, std::span(strips).subspan(first, count))));
    }
    if (!platform::writePng(tile(pages), options.file)) report.fail("could not write " + options.file);
    // There were no warnings before the drawing began, so any that stand here arose while the
    // pages were drawn.
    if (!game.warnings().empty()) report.fail("a pose or a picture is missing; a new body needs a build first");
    return report;
}

}  // namespace playtest
