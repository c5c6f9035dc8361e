#pragma once

#include <string>
#include <vector>

#include "engine/core/calls.h"

namespace engine {

/// How a track approaches a key.
enum class KeyEase { Linear, In, Out, Smooth, Step };

/// What a track drives. Colours, pictures and texts are the fields `alpha`, `color`, `picture` and `text` of whichever
/// component of the target lists them, so a component needs no code of its own to be animated.
enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Active, Boolean, Picture, Text, Pose };

struct Keyframe {
    float time = 0;
    float number = 0;
    Name text;
    KeyEase ease = KeyEase::Linear;
};

/// One property of one object over time.
struct Track {
    /// Where a moment lies between two keys, with the ease applied.
    struct Sample {
        const Keyframe& from;
        const Keyframe& to;
        float share;

        float number() const { return from.number + (to.number - from.number) * share; }
    };

    Name written;  ///< As the file has it, for messages.
    Name target;   ///< A path below the animated object; empty for that object itself.
    Property property = Property::X;
    Name boolean;
    std::vector<Keyframe> keys;  ///< At least one, in order of time.

    Sample at(float time) const;
    bool drivesTheSameAs(const Track& other) const {
        return target == other.target && property == other.property && boolean == other.boolean;
    }
};

/// A call by name at a moment of a clip. Without a target it goes to the animated object, or to its nearest parent that
/// lists the method.
struct ClipEvent {
    float time = 0;
    Name target;
    Name method;
    Argument argument;
};

/// A stretch of motion, for an animator or a timeline player:
///
///     length: 2                       # by default up to the last key or event
///     loop: true
///     like: other_clip                # starts as a copy; a new length stretches what was copied
///     tracks:                         # "[Child/Path/]property": keys of [time, value, ease?]
///       Rook/x: [[0, 0], [2, 3, smooth]]
///       Rook/on.Walking: [[0, true], [2, false]]          # a boolean of that child's animator
///     events: [[0.2, Hit], [0.3, Door/open, 5]]           # [time, "[Child/Path/]method", argument?]
///     sounds: [[0.5, effects/step_1], [1, effects/step_2, Door]]   # [time, sound, child with the audio source?]
struct Clip {
    Name name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.
};

}  // namespace engine
