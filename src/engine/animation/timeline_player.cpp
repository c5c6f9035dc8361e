/*
 * Turns a timeline's name into a clip and hands it to a `Playback`, which writes the tracks and
 * fires the events. The clip is looked up anew with each `play`, so a changed `timeline` field has
 * no effect until the next call. From then on `onAnimate` moves the playback on and shows the
 * result, and does nothing once the clip has ended or been left.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/clip_reader.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

struct TimelineFile {
    std::vector<Clip> clips;  ///< A file that is one timeline holds a single clip without a name.

    static TimelineFile load(Assets& assets, Name name) {
        const Node& root = assets.document(Assets::path(AssetKind::Timeline, name));
        const Node* several = root.find("clips");
        if (!several) return {{readClip(assets, root)}};
        checkKeys(assets, root, {"clips"});
        TimelineFile file;
        readClips(assets, *several, file.clips);
        return file;
    }
};

const Clip* findTimeline(Assets& assets, Name name) {
    if (name.empty()) return nullptr;
    const std::string_view text = name.text();
    // "quiz/officer:opening" splits into the file "quiz/officer" and the clip "opening". Without a
    // colon, `substr(0, npos)` keeps the whole text as the file, and the clip sought is the one
    // without a name.
    const std::size_t colon = text.find(':');
    const Name clip(colon == std::string_view::npos ? "" : text.substr(colon + 1));
    return findClip(assets.get<TimelineFile>(Name(text.substr(0, colon))).clips, clip);
}

}  // namespace

void TimelinePlayer::play() {
    const Clip* clip = findTimeline(world().assets(), timeline);
    if (!clip) {
        // An empty `timeline` is no error and simply stops the player. An unknown one is reported
        // and stops it too, so the earlier clip never plays on under a wrong name.
        if (timeline) world().assets().report(object().origin, join("unknown timeline \"", timeline, "\""));
        return stop();
    }
    playback_.begin(object(), *clip);
    playback_.show();
}

void TimelinePlayer::play(TimelineAsset next) {
    timeline = next;
    play();
}

void TimelinePlayer::stop() { playback_.leave(); }

void TimelinePlayer::listNeedsOf(Needs& needs, TimelineAsset other) const {
    const Clip* clip = findTimeline(world().assets(), other);
    needs.that(clip != nullptr || !other, join("a timeline \"", other, "\""));
    if (clip) Playback::listNeeds(needs, object(), *clip);
}

void TimelinePlayer::listFields(Fields& fields) {
    fields("timeline", timeline)("wrap", wrap, {"hold", "loop"})("playOnStart", playOnStart)("realTime", realTime);
}

void TimelinePlayer::listCalls(Calls& calls) {
    // `play` has two overloads; the cast picks the one without arguments.
    calls("playTimeline", static_cast<void (TimelinePlayer::*)()>(&TimelinePlayer::play));
    calls("stopTimeline", &TimelinePlayer::stop);
}

void TimelinePlayer::onStart() {
    if (playOnStart) play();
}

void TimelinePlayer::onAnimate() {
    if (!isPlaying()) return;
    const Clock& clock = world().clock();
    // `clip()` can be dereferenced here because `isPlaying` has ruled out null. Either side can
    // ask for looping, so "hold" does not stop a clip that loops by itself.
    playback_.advance(realTime ? clock.realFrameTime() : clock.frameTime(),
                      wrap == Wrap::Loop || playback_.clip()->loop);
    playback_.show();
}

}  // namespace engine
