/*
 * Turns parsed data nodes into clips, reporting what does not fit and carrying on with the rest. A
 * clip starts empty or as a copy of a known one, is stretched if it gives a length, and then has
 * its own tracks, events and sounds laid over the copy, so that its own times stay as written. The
 * length is settled last, when all times are in. Clips join the list one by one, which lets each
 * copy from those before it.
 */
#include "engine/animation/clip_reader.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

constexpr std::string_view booleanPrefix = "on.";
// Sounds are stored as ordinary events that call this method, and readEvents tells the two kinds
// apart by it.
constexpr Name playSound = "playOneShot";

/// A property as the data writes it may stand for several tracks.
const std::multimap<std::string_view, Property> properties{
    {"x", Property::X},
    {"y", Property::Y},
    {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},
    {"scale", Property::ScaleY},
    {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY},
    {"alpha", Property::Alpha},
    {"color", Property::Red},
    {"color", Property::Green},
    {"color", Property::Blue},
    {"active", Property::Active},
    {"picture", Property::Picture},
    {"text", Property::Text},
    {"pose", Property::Pose},
    {booleanPrefix, Property::Boolean},
};

const std::map<std::string_view, KeyEase> eases{
    {"linear", KeyEase::Linear}, {"in", KeyEase::In},     {"out", KeyEase::Out},
    {"smooth", KeyEase::Smooth}, {"step", KeyEase::Step},
};

/// "Body/Hand/x" as "Body/Hand" and "x".
std::pair<Name, std::string_view> splitTarget(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash the target stays empty, which means the animated object itself.
    if (slash == std::string_view::npos) return {{}, path};
    return {Name(path.substr(0, slash)), path.substr(slash + 1)};
}

/// Keys, events and sounds are all lists of a time, a value and an optional extra.
bool isTimedEntry(Assets& assets, const Node& node, std::string_view form) {
    // Callers index items 0 and 1 without a further check once this answers true.
    if (node.isList() && (node.items.size() == 2 || node.items.size() == 3)) return true;
    assets.report(node.origin, join("found ", node.describe(), ", expected ", form));
    return false;
}

void readValue(Assets& assets, const Node& node, Property property, Keyframe& key) {
    switch (property) {
        // A colour is read once for each of its three tracks, and each track keeps one part of it.
        case Property::Red: key.number = readAs<Color>(assets, node).r; break;
        case Property::Green: key.number = readAs<Color>(assets, node).g; break;
        case Property::Blue: key.number = readAs<Color>(assets, node).b; break;
        case Property::Active:
        case Property::Boolean:
            // The texts 1 and 0 are settled here and do not reach the reader for bool.
            key.number = node.text == "1" || (node.text != "0" && readAs<bool>(assets, node)) ? 1 : 0;
            break;
        case Property::Picture: key.text = readAs<Picture>(assets, node); break;
        case Property::Text:
        case Property::Pose: key.text = readAs<Name>(assets, node); break;
        default: key.number = readAs<float>(assets, node);
    }
}

std::vector<Keyframe> readKeys(Assets& assets, const Node& node, Property property) {
    std::vector<Keyframe> keys;
    for (const Node& item : node.items) {
        if (!isTimedEntry(assets, item, "a key [time, value, ease?]")) continue;
        Keyframe key;
        key.time = readAs<float>(assets, item.items[0]);
        readValue(assets, item.items[1], property, key);
        if (item.items.size() == 3) {
            if (const auto ease = eases.find(item.items[2].text); ease != eases.end()) {
                key.ease = ease->second;
            } else {
                // The key is kept all the same, with its default linear ease.
                assets.report(item.origin, join("unknown ease \"", item.items[2].text,
                                                "\", expected linear, in, out, smooth or step"));
            }
        }
        // Track::at searches by halves and needs this order. Equal times are allowed and make a
        // jump: with [1, 0] and [1, 5] the value runs towards 0 and is 5 from second 1 on.
        if (keys.empty() || key.time >= keys.back().time) {
            keys.push_back(key);
        } else {
            assets.report(item.origin, "this key is earlier than the one before it, expected keys in order of time");
        }
    }
    return keys;
}

void readTrack(Assets& assets, const Node& node, std::vector<Track>& tracks) {
    const auto [target, word] = splitTarget(node.key);
    const bool isBoolean = word.starts_with(booleanPrefix);
    const Name boolean(isBoolean ? word.substr(booleanPrefix.size()) : "");
    // "scale" finds two properties and "color" three, each of which becomes a track. "on.Walking"
    // is looked up by its prefix alone, with Walking kept as the boolean. For an unknown word the
    // range is empty, so the loop below does nothing after the report.
    const auto [first, last] = properties.equal_range(isBoolean ? booleanPrefix : word);
    if (first == last) {
        assets.report(node.origin, join("unknown property \"", word, "\", expected x, y, rotation, scale, scaleX, ",
                                        "scaleY, alpha, color, active, picture, text, pose or on.<boolean>"));
    }
    if (!node.isList()) return assets.report(node.origin, join("found ", node.describe(), ", expected a list of keys"));
    for (auto entry = first; entry != last; ++entry) {
        Track track{Name(node.key), target, entry->second, boolean, readKeys(assets, node, entry->second)};
        // Replacement goes by the value driven, not by the written key: a scaleX after a copied
        // scale replaces the ScaleX track and leaves ScaleY.
        std::erase_if(tracks, [&](const Track& other) { return other.drivesTheSameAs(track); });
        // A track without keys is not stored, since Track::at and settleLength rely on at least
        // one. As the copied track is already gone by now, an empty list of keys removes it.
        if (!track.keys.empty()) tracks.push_back(std::move(track));
    }
}

/// Events and sounds each replace the copied ones of their own kind.
void readEvents(Assets& assets, const Node& node, std::vector<ClipEvent>& events) {
    // The mere presence of a key drops the copied ones, so an empty list of sounds silences a copy
    // while its other events stay.
    std::erase_if(events,
                  [&](const ClipEvent& event) { return node.find(event.method == playSound ? "sounds" : "events"); });
    const auto extra = [](const Node& item) { return item.items.size() == 3 ? item.items[2].text : std::string(); };
    for (const Node& item : listAt(assets, node, "events")) {
        if (!isTimedEntry(assets, item, "an event [time, method, argument?]")) continue;
        const auto [target, method] = splitTarget(item.items[1].text);
        events.push_back({readAs<float>(assets, item.items[0]), target, Name(method), Argument::parse(extra(item))});
    }
    for (const Node& item : listAt(assets, node, "sounds")) {
        if (!isTimedEntry(assets, item, "a sound [time, sound, child?]")) continue;
        const Argument sound{.text = readAs<SoundClip>(assets, item.items[1])};
        // The third item is the target here, not an argument: [1, effects/step_2, Door] calls the
        // method on Door with the sound as its text.
        events.push_back({readAs<float>(assets, item.items[0]), Name(extra(item)), playSound, sound});
    }
    // Playback walks the events by index and stops at the first that is still to come, so they
    // must be in order. Being stable, the sort keeps events of the same time in the order in which
    // they were added.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void stretch(Clip& clip, float length) {
    // Reads the old length through the reference, so `clip.length` may change only after all times
    // are scaled. From 2 s to 3 s, a key at 1 moves to 1 / 2 * 3 = 1.5. With an old length of 0
    // there is no ratio, and times stay.
    const auto scale = [&](float& time) { time = clip.length > 0 ? time / clip.length * length : time; };
    for (Track& track : clip.tracks) {
        for (Keyframe& key : track.keys) scale(key.time);
    }
    for (ClipEvent& event : clip.events) scale(event.time);
    clip.length = length;
}

void settleLength(Assets& assets, const Node& node, Clip& clip) {
    const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
    // Only a clip with neither key gets its length from its content: a last key at 2 and a last
    // event at 2.5 give 2.5. With `like` the copied length stands, even if new tracks run longer.
    if (!node.find("length") && !node.find("like")) {
        clip.length = lastEvent;
        for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
    } else if (lastEvent > clip.length) {
        // Playback fires events no further than the clip's end, so this one would not be called.
        assets.report(node.origin, join("an event at ", lastEvent, " s, expected none after the clip's end"));
    }
}

}  // namespace

Clip readClip(Assets& assets, const Node& node, const std::vector<Clip>& known) {
    checkKeys(assets, node, {"like", "length", "loop", "tracks", "events", "sounds"});
    Clip clip;
    if (const Node* like = node.find("like")) {
        if (const Clip* model = findClip(known, Name(like->text))) {
            // Copies everything, including the loop flag and the name, which is overwritten below.
            clip = *model;
        } else {
            assets.report(like->origin,
                          join("unknown clip \"", like->text, "\", expected an inherited or earlier one"));
        }
    }
    clip.name = Name(node.key);
    // Has to precede the tracks and events, or their own times would be stretched along with the
    // copied ones. A negative length counts as 0.
    if (const Node* length = node.find("length")) stretch(clip, std::max(readAs<float>(assets, *length), 0.F));
    if (const Node* loop = node.find("loop")) clip.loop = readAs<bool>(assets, *loop);
    if (const Node* tracks = node.find("tracks")) {
        for (const Node& track : tracks->items) readTrack(assets, track, clip.tracks);
    }
    readEvents(assets, node, clip.events);
    settleLength(assets, node, clip);
    return clip;
}

void readClips(Assets& assets, const Node& node, std::vector<Clip>& clips) {
    if (!node.isMap()) return assets.report(node.origin, join("found ", node.describe(), ", expected clips by name"));
    for (const Node& item : node.items) {
        // Read before the old clip of that name is erased, so that a clip can be `like` the
        // inherited one that it replaces.
        Clip clip = readClip(assets, item, clips);
        std::erase_if(clips, [&](const Clip& other) { return other.name == clip.name; });
        clips.push_back(std::move(clip));
    }
}

// The pointer leads into the vector and holds only until clips are added or erased.
const Clip* findClip(const std::vector<Clip>& clips, Name name) {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

void checkKeys(Assets& assets, const Node& node, std::initializer_list<std::string_view> allowed) {
    // A node with nothing in it passes without a report, as if it were a map without keys.
    if (node.kind == Node::Kind::Empty) return;
    const auto report = [&](const Node& where, const std::string& problem) {
        std::string keys;
        for (const std::string_view key : allowed) keys += join(keys.empty() ? "" : ", ", key);
        assets.report(where.origin, join(problem, ", expected the keys ", keys));
    };
    if (!node.isMap()) return report(node, "found " + node.describe());
    for (const Node& item : node.items) {
        // An unknown key is only reported; the rest of the map is still read.
        if (std::ranges::count(allowed, item.key) == 0) report(item, join("unknown key \"", item.key, "\""));
    }
}

const std::vector<Node>& listAt(Assets& assets, const Node& map, std::string_view key) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<Node> none;
    const Node* list = map.find(key);
    if (!list) return none;
    if (list->isList()) return list->items;
    assets.report(list->origin, join("found ", list->describe(), ", expected a list"));
    return none;
}

}  // namespace engine
