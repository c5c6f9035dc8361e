#include "engine/camera/camera_rig.h"

namespace engine {
namespace {

// Seconds in which the camera makes up about two thirds of its lag.
constexpr float followLag = 0.14F;
constexpr float zoomLag = 0.4F;
constexpr float quickestGlide = 0.5F;
constexpr float glidePerDamping = 0.35F;

// The room that a zoom leaves above and below the subject's feet.
constexpr float headroom = 3.9F;
constexpr float footroom = 0.4F;

// Noise, in units at an amplitude gain of 1 and in swings a second.
constexpr float restReach = 0.008F;
constexpr float shakeReach = 0.17F;
constexpr float restRate = 0.25F;
constexpr float shakeRate = 8;
constexpr float shakeRatePerGain = 0.8F;

/// 0 at rest, 1 in a full shake.
float agitation(float frequencyGain) { return std::clamp(frequencyGain - 1, 0.F, 1.F); }

/// From -1 to 1. Waves that never line up look random, and leave the world's random draws alone.
Vec2 noise(double phase) {
    const auto wave = [phase](double rate, double shift) {
        return static_cast<float>(std::sin(2 * pi * phase * rate + shift));
    };
    return {0.7F * wave(1, 0) + 0.3F * wave(1.71, 1.3), 0.7F * wave(0.83, 2.1) + 0.3F * wave(1.37, 0.4)};
}

float trail(float from, float to, float seconds, float lag) { return mix(to, from, std::exp(-seconds / lag)); }

/// Shrinks and shifts a shot until it lies inside.
Shot fitted(Shot shot, const Rect& bounds) {
    const Vec2 room = bounds.size() / 2;
    shot.size = std::max(std::min({shot.size, room.y, room.x / Shot::aspect}), 0.1F);
    const Vec2 half = shot.rect().size() / 2;
    shot.centre.x = std::max(std::min(shot.centre.x, bounds.max.x - half.x), bounds.min.x + half.x);
    shot.centre.y = std::max(std::min(shot.centre.y, bounds.max.y - half.y), bounds.min.y + half.y);
    return shot;
}

Vec2 drawnPosition(const Object& object) { return object.drawnTransform().origin; }

}  // namespace

void TargetGroup::add(ObjectRef target, float weight, float radius) {
    std::erase_if(members, [](const Member& member) { return !member.target; });
    if (target) members.push_back({target, weight, radius});
}

bool TargetGroup::isEmpty() const {
    return std::ranges::none_of(members, [](const Member& member) { return static_cast<bool>(member.target); });
}

std::optional<Rect> TargetGroup::extent() const {
    std::optional<Rect> all;
    for (const Member& member : members) {
        if (!member.target || member.weight <= 0) continue;
        const Rect own = Rect::around(drawnPosition(*member.target), {2 * member.radius, 0});
        const Rect known = all.value_or(own);
        all = Rect{{std::min(known.min.x, own.min.x), std::min(known.min.y, own.min.y)},
                   {std::max(known.max.x, own.max.x), std::max(known.max.y, own.max.y)}};
    }
    return all;
}

void CameraRig::listFields(Fields& fields) {
    fields("follow", follow)("lookAt", lookAt)("size", size)("minSize", minSize)("maxSize", maxSize);
    fields("confiner", confiner)("damping", damping)("amplitudeGain", amplitudeGain)("frequencyGain", frequencyGain);
}

std::optional<Shot> CameraRig::film(float seconds) {
    const ObjectRef target = follow ? follow : lookAt;
    const Ref<TargetGroup> group = target.component<TargetGroup>();
    std::optional<Rect> subject;
    if (target) subject = group ? group->extent() : Rect::around(drawnPosition(*target), {});
    if (!subject) {
        cut();
        return std::nullopt;
    }

    const Shot wanted{subject->centre(), subject->size().x / 2 / Shot::aspect};
    if (!shot_) tracked_ = wanted;
    tracked_.centre.x = trail(tracked_.centre.x, wanted.centre.x, seconds, followLag);
    tracked_.centre.y = trail(tracked_.centre.y, wanted.centre.y, seconds, zoomLag);
    tracked_.size = trail(tracked_.size, wanted.size, seconds, zoomLag);
    // The lens limits apply after the lag, so that a tween of them shows at once.
    const float lens = group ? std::max(std::min(tracked_.size, maxSize), minSize) : size;
    const Rect feet = Rect::around(tracked_.centre, {0, subject->size().y});
    shot_ = glided(confined({tracked_.centre, lens}, feet), seconds);

    const float rate = mix(restRate, shakeRate + shakeRatePerGain * frequencyGain, agitation(frequencyGain));
    noisePhase_ += seconds * rate;
    return shot_;
}

Shot CameraRig::confined(Shot shot, const Rect& subject) const {
    // As low as the heads allow, which at the usual sizes is below any confiner's bottom.
    shot.centre.y = std::min(subject.max.y + headroom - shot.size, subject.min.y - footroom + shot.size);
    if (confiner) return fitted(shot, confiner->bounds());
    shot.centre.y = std::max(shot.centre.y, shot.size - Shot().size);
    return shot;
}

Shot CameraRig::glided(Shot shot, float seconds) {
    if (!shot_) {
        glideShare_ = 1;
    } else if (confiner != lastConfiner_) {
        glideStart_ = *shot_;
        glideShare_ = 0;
    }
    lastConfiner_ = confiner;
    glideShare_ = std::min(glideShare_ + seconds / (quickestGlide + glidePerDamping * std::max(damping, 0.F)), 1.F);
    if (glideShare_ == 1) return shot;
    const float share = glideShare_ * glideShare_ * (3 - 2 * glideShare_);
    return {mix(glideStart_.centre, shot.centre, share), mix(glideStart_.size, shot.size, share)};
}

Shot CameraRig::shaken() const {
    const Shot steady = shot_.value_or(Shot());
    const float shake = agitation(frequencyGain);
    const float reach = std::min(std::abs(amplitudeGain) * mix(restReach, shakeReach, shake), steady.size / 4);
    // A shake closes in a little and moves within the steady picture: it reads even against the bounds, and never
    // shows what lies beyond them.
    const Shot shot{steady.centre + noise(noisePhase_) * reach, steady.size - reach * shake};
    return fitted(shot, confiner && glideShare_ == 1 ? confiner->bounds() : steady.rect());
}

}  // namespace engine
