/*
 * Plays a video by running a clock, which gives the mixer's soundtrack voice and the painter the
 * same time. `play` starts the voice and looks up the length, `onFrame` moves the time on, and
 * `finish` ends the round, loops and tells the listeners. `end_` also says whether there is
 * anything to draw: `stop` sets it to 0, while after a normal end it stays.
 */
#include "engine/video/video_player.h"

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/render/painter.h"
#include "engine/video/video_length.h"

namespace engine {

void VideoPlayer::listFields(Fields& fields) {
    fields("clip", clip)("path", path)("playOnStart", playOnStart)("loop", loop);
    fields("display", display, {"Screen", "World", "Custom"})("size", size);
    fields("targetCamera", targetCamera)("audioSource", audioSource);
    Drawable::listFields(fields);
}

void VideoPlayer::listCalls(Calls& calls) { calls("PlayVideo", &VideoPlayer::play)("StopVideo", &VideoPlayer::stop); }

void VideoPlayer::onSwitchedOn() {
    if (playOnStart && !sourceFile().empty()) play();
}

void VideoPlayer::setClip(VideoClip video) {
    clip = video;
    // `sourceFile` prefers the path, so an old one would hide the new clip.
    path.clear();
}

void VideoPlayer::setPath(std::string streamingFile) {
    clip = {};
    path = std::move(streamingFile);
}

Name VideoPlayer::sourceFile() const {
    if (!path.empty()) return Name("streaming/" + path);
    return clip ? Name(Assets::path(AssetKind::Video, clip)) : Name();
}

float VideoPlayer::length() const {
    const Name source = sourceFile();
    return source.empty() ? 0 : world().assets().get<VideoLength>(source).seconds;
}

void VideoPlayer::play() {
    if (!isEnabled() || !object().isActive()) return;
    // Removes the voice of a round still running and sets the time back to 0.
    stop();
    playing_ = true;
    file_ = sourceFile();
    // An unusable file has length 0, so the next `onFrame` finishes it and the listeners are still
    // called.
    end_ = length();
    voice_ =
        world().mixer().add({.kind = Voice::Kind::Soundtrack, .file = file_, .length = end_, .source = audioSource});
}

void VideoPlayer::stop() {
    world().mixer().remove(voice_);
    playing_ = false;
    time_ = end_ = 0;
}

void VideoPlayer::giveUp() {
    world().log().warn(unplayableVideo(file_));
    // Nothing is drawn from here on, and a video still playing finishes in its next `onFrame`.
    end_ = 0;
}

void VideoPlayer::onFrame() {
    if (!playing_) return;
    // Runs in real time, but stands still while `frameTime()` is 0.
    if (frameTime() > 0) time_ += world().clock().realFrameTime();
    if (Voice* voice = world().mixer().find(voice_)) {
        voice->time = time_;
        voice->source = audioSource;
    }
    if (time_ >= end_) finish();
}

void VideoPlayer::finish() {
    world().mixer().remove(voice_);
    playing_ = false;
    time_ = end_;
    // A video without length would otherwise start again in each frame. The new round begins
    // before the listeners are called, so one that calls `stop` ends the loop.
    if (loop && end_ > 0) play();
    // A listener may add listeners.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.component) listener.component->call(listener.method);
    }
}

void VideoPlayer::callAtEnd(Component& listener, Name method) {
    const Listener added{listener, method};
    // Drops listeners that are gone and an equal entry, so adding the same one twice still gives
    // one call.
    std::erase_if(listeners_, [&](const Listener& some) { return !some.component || some == added; });
    listeners_.push_back(added);
}

bool VideoPlayer::fillsScreen() const {
    return display == Display::Screen && (!targetCamera || targetCamera.isActive());
}

void VideoPlayer::draw(Painter& painter) const {
    if (display == Display::World) drawIn(painter, Rect::around({}, size), object().drawnTransform());
}

void VideoPlayer::drawIn(Painter& painter, const Rect& area, const Transform& transform) const {
    if (end_ <= 0) return;
    painter.video({.file = file_, .showing = voice_, .time = time_, .place = {}, .color = color}, area, transform);
}

}  // namespace engine
