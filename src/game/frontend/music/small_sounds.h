#pragma once

#include "engine/core/host.h"
#include "engine/core/world.h"

namespace game {

/// Keeps its object, and so whatever that is playing, across scene loads.
class keepaudio : public engine::Kept<keepaudio> {};

/// Lets a button give a light tap on devices that can.
class vibratescript : public engine::Component {
public:
    void uivibrate() const { world().host().hapticTap(engine::Tap::Light); }

    void listCalls(engine::Calls& calls) override { calls("uivibrate", &vibratescript::uivibrate); }
};

/// Swallows the sound events of a fighter's clips, so that a silent figure can play them.
class popsounds : public engine::Component {
public:
    void Playclip(int /*Clip*/) {}

    void listCalls(engine::Calls& calls) override { calls("Playclip", &popsounds::Playclip); }
};

}  // namespace game
