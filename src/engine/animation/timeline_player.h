#pragma once

#include "engine/animation/playback.h"
#include "engine/core/component.h"

namespace engine {

/// Plays a scripted scene on its object and that object's children. A timeline is a clip (see clip.h) whose events are
/// its signals. "quiz/intro" names the clip that fills assets/timelines/quiz/intro.yaml, and "quiz/officer:opening"
/// one of the `clips` of assets/timelines/quiz/officer.yaml.
class TimelinePlayer final : public Component {
public:
    enum class Wrap { Hold, Loop };

    TimelineAsset timeline;
    Wrap wrap = Wrap::Hold;  ///< May change while it plays.
    bool playOnStart = false;
    bool realTime = false;

    /// Plays `timeline` from its beginning. A signal may call this.
    void play();
    void play(TimelineAsset next);
    /// Puts back what the timeline has changed.
    void stop();
    bool isPlaying() const { return playback_.clip() != nullptr && !playback_.hasEnded(); }
    float time() const { return playback_.time(); }

    /// For the `listNeeds` of a component that will hand this player other timelines.
    void listNeedsOf(Needs& needs, TimelineAsset other) const;

    void listFields(Fields& fields) override;
    void listCalls(Calls& calls) override;
    void listNeeds(Needs& needs) override { listNeedsOf(needs, timeline); }
    void onStart() override;
    void onAnimate() override;

private:
    Playback playback_;
};

}  // namespace engine
