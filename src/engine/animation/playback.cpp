#include "engine/animation/playback.h"

#include <algorithm>

#include "engine/animation/channel.h"
#include "engine/animation/posable.h"

namespace engine {
namespace {

/// Summed frame times fall a hair short of the moments that they should reach.
constexpr float slack = 1e-5F;
/// A loop shorter than this holds still instead of spinning through countless rounds a frame.
constexpr float shortestLoop = 0.001F;
/// Nor can a wild speed make a loop go round more often than this in one frame.
constexpr float mostRounds = 1000;

ObjectRef receiverOf(const Object& root, const ClipEvent& event) {
    ObjectRef receiver = root.descendant(event.target.text());
    while (receiver && !receiver->listsCall(event.method)) {
        receiver = event.target.empty() ? receiver->parent() : ObjectRef();
    }
    return receiver;
}

}  // namespace

Playback::Playback() = default;
Playback::Playback(const Playback& /*other*/) {}
Playback::~Playback() = default;

void Playback::begin(Object& root, const Clip& clip, float time) {
    root_ = &root;
    clip_ = &clip;
    time_ = time;
    ended_ = false;
    ++take_;
    nextEvent_ = static_cast<std::size_t>(
        std::ranges::count_if(clip.events, [time](const ClipEvent& event) { return event.time < time; }));

    // What both clips drive is handed over, so that a child shown by both does not blink off in between.
    std::vector<Channel> old = std::exchange(channels_, {});
    channels_.reserve(clip.tracks.size());
    for (const Track& track : clip.tracks) {
        const auto same =
            std::ranges::find_if(old, [&](const Channel& some) { return some.track().drivesTheSameAs(track); });
        if (same == old.end()) {
            channels_.emplace_back(root, track);
        } else {
            channels_.emplace_back(*same).handOver(track);
            old.erase(same);
        }
    }
    for (const Channel& channel : channels_) {
        if (Posable* figure = channel.posable()) figure->crossFade();
    }
    for (Channel& channel : old) channel.restore();
}

void Playback::leave() {
    clip_ = nullptr;
    time_ = 0;
    ++take_;
    for (Channel& channel : std::exchange(channels_, {})) channel.restore();
}

void Playback::advance(float seconds, bool loop) {
    if (!clip_) return;
    const float length = clip_->length;
    time_ += std::clamp(seconds, 0.F, mostRounds * length);
    while (fireEventsUpTo(std::min(time_, length))) {
        ended_ = time_ + slack >= length;
        if (!ended_) return;
        if (!loop || length < shortestLoop) {
            time_ = length;
            return;
        }
        time_ = std::max(time_ - length, 0.F);
        nextEvent_ = 0;
    }
}

/// Answers false if a handler has swapped the clip or left it.
bool Playback::fireEventsUpTo(float time) {
    const unsigned take = take_;
    while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time + slack) {
        const ClipEvent& event = clip_->events[nextEvent_++];
        if (const ObjectRef receiver = receiverOf(*root_, event)) receiver->call(event.method, event.argument);
        if (take != take_) return false;
    }
    return true;
}

void Playback::show() {
    // Showing or hiding a child runs game code, which may change the clip under this loop.
    const unsigned take = take_;
    for (std::size_t index = 0; take == take_ && index < channels_.size(); ++index) channels_[index].write(time_);
}

void Playback::showLooks() {
    for (Channel& channel : channels_) {
        const Property property = channel.track().property;
        if (property != Property::Active && property != Property::Boolean) channel.write(time_);
    }
}

void Playback::listNeeds(Needs& needs, Object& root, const Clip& clip) {
    const std::string inClip = join(" of clip \"", clip.name, "\"");
    for (const Track& track : clip.tracks) {
        const Channel channel(root, track);
        needs.that(channel.isTied(), join("something for the track \"", track.written, "\"", inClip, " to drive"));
        if (!channel.posable()) continue;
        for (const Keyframe& key : track.keys) {
            needs.that(channel.posable()->hasPose(key.text), join("the pose \"", key.text, "\"", inClip));
        }
    }
    for (const ClipEvent& event : clip.events) {
        needs.that(static_cast<bool>(receiverOf(root, event)),
                   join("a component that lists the event \"", event.method, "\"", inClip));
    }
}

}  // namespace engine
