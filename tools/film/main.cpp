// The camera of the story videos. tools/media/videos directs it, one order a line on the standard input:
//
//     build PLACE                                     a template, or - for an empty set
//     step SECONDS                                    lets the scenery move
//     prop ROLE PICTURE MARK
//     figure ROLE BODY MARK ANIMATION CLIP TIME FACE  answers a line: head x and y, top, hand x and y
//     shoot LEFT BOTTOM RIGHT TOP DARK_FROM DARK_TO   answers a frame of 1280 x 720 as raw RGBA
//
// A MARK is x, y, rotation, x and y scale, red, green, blue, alpha, draw layer and depth. A FACE below 0 is the pose's.

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "film/film_set.h"
#include "platform/graphics/offscreen.h"
#include "playtest/game_run.h"

namespace {

using namespace engine;

template <class Value = float>
Value next() {
    Value value{};
    if (!(std::cin >> value)) throw std::runtime_error("an order is incomplete");
    return value;
}

Name nextName() {
    const auto word = next<std::string>();
    return word == "-" ? Name() : Name(word);
}

Vec2 nextPoint() { return {next(), next()}; }

film::Mark nextMark() {
    return {nextPoint(), next(), nextPoint(), {next(), next(), next(), next()}, DrawLayer(next<int>()), next()};
}

film::Acting nextActing() {
    film::Acting acting{nextName(), nextName(), next(), {}};
    if (const int face = next<int>(); face >= 0) acting.face = Expression(face);
    return acting;
}

void obeyOrders(std::FILE* answers) {
    playtest::GameRun game({});
    platform::Offscreen screen(game.world().assets());
    film::FilmSet set(game.world());
    set.build({});

    for (std::string order; std::cin >> order;) {
        if (order == "build") {
            set.build(nextName());
        } else if (order == "step") {
            game.world().frame(next());
        } else if (order == "prop") {
            const auto role = next<std::string>();
            const Name picture = nextName();
            set.putProp(role, picture, nextMark());
        } else if (order == "figure") {
            const auto role = next<std::string>();
            const Name body = nextName();
            const film::Mark mark = nextMark();
            const auto [head, top, hand] = set.putFigure(role, body, mark, nextActing());
            std::fputs(join(head.x, " ", head.y, " ", top, " ", hand.x, " ", hand.y, "\n").c_str(), answers);
        } else if (order == "shoot") {
            const Rect view{nextPoint(), nextPoint()};
            const platform::Pixels frame = screen.render(set.shoot(view, {next(), next()}));
            std::fwrite(frame.data.data(), 1, frame.byteCount(), answers);
        } else {
            throw std::runtime_error(join("unknown order \"", order, "\""));
        }
        std::fflush(answers);
        if (!game.warnings().empty()) throw std::runtime_error("the set has a fault");
    }
}

}  // namespace

int main() {
    // The game prints its warnings, which must not get in among the answers.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "wb");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    try {
        obeyOrders(answers);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "film: %s\n", error.what());
        return 1;
    }
}
