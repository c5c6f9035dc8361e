/*
 * Reads the pose files of a folder into finished poses. PoseReader first gathers the entries of
 * all files by name, then builds each pose from a default one: apply() lays down the bases that
 * `from` names and puts the entry's own keys on top. Since the names are gathered first, a base
 * may stand further down or in another file. Faulty entries are reported and the reading goes on.
 */
#include "engine/figure/pose_book.h"

#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> handNames{"fist", "open", "point"};

/// Reads the poses of all files, each on top of the poses that its `from` names.
class PoseReader {
public:
    PoseReader(Assets& assets, Name folder) : assets_(assets) {
        for (const std::string& file : assets.files().list(folder.string())) {
            for (const Node& entry : assets.document(file).items) {
                // The first entry of a name is kept. The map points into the documents that Assets
                // holds, so they have to stay in place until readAll() is done.
                if (!entries_.emplace(Name(entry.key), &entry).second) {
                    assets.report(entry.origin, join("there is already a pose \"", entry.key, "\""));
                }
            }
        }
    }

    PoseBook readAll() {
        PoseBook book;
        for (const auto& [name, entry] : entries_) apply(*entry, book.poses[name]);
        return book;
    }

private:
    void apply(const Node& entry, Pose& pose) {
        // `open_` is the path of entries being applied right now, by which inherit() notices a
        // loop. A base reached twice over separate branches is no loop.
        open_.push_back(&entry);
        if (const Node* from = entry.find("from")) {
            if (from->isText()) inherit(*from, pose);
            // Later bases win. If two of them share a base, the second one lays the shared keys
            // down again, over the first one's own.
            for (const Node& base : from->items) inherit(base, pose);
        }
        open_.pop_back();

        // A copy, because other poses may still inherit from the entry. `from` is dealt with by
        // now, and readKeys() does not ask for it.
        Node ownKeys = entry;
        std::erase_if(ownKeys.items, [](const Node& item) { return item.key == "from"; });
        readKeys(ownKeys, pose);
    }

    void inherit(const Node& base, Pose& pose) {
        const auto found = entries_.find(Name(base.text));
        if (found == entries_.end()) {
            assets_.report(base.origin, join("unknown pose \"", base.text, "\""));
        } else if (std::ranges::count(open_, found->second) != 0) {
            assets_.report(base.origin, join("the pose \"", base.text, "\" is made from itself"));
        } else {
            apply(*found->second, pose);
        }
    }

    void readKeys(const Node& entry, Pose& pose) {
        FieldReader fields(assets_, entry);
        // A limb is two numbers and an optional third, which starts afresh wherever the limb is given.
        const auto limb = [&](std::string_view key, float& first, float& second, float& third, float usualThird) {
            std::vector<float> numbers;
            fields(key, numbers);
            // An arm given as [30, 0.8] gets a bend of 1, even where its base had -1.
            if (numbers.size() == 2) numbers.push_back(usualThird);
            // Without the key the inherited limb stays. It also stays after a wrong count, which
            // is reported.
            if (numbers.size() == 3) {
                std::tie(first, second, third) = std::tie(numbers[0], numbers[1], numbers[2]);
            } else if (const Node* given = entry.find(key)) {
                assets_.report(given->origin, join(key, " is ", given->describe(), ", expected two or three numbers"));
            }
        };
        limb("nearArm", pose.nearArm.angle, pose.nearArm.reach, pose.nearArm.bend, 1);
        limb("farArm", pose.farArm.angle, pose.farArm.reach, pose.farArm.bend, 1);
        limb("nearFoot", pose.nearFoot.at.x, pose.nearFoot.at.y, pose.nearFoot.tilt, 0);
        limb("farFoot", pose.farFoot.at.x, pose.farFoot.at.y, pose.farFoot.tilt, 0);

        fields("hip", pose.hip)("lean", pose.lean)("head", pose.head)("look", pose.look)("twist", pose.twist);
        fields("face", pose.face, {"calm", "shout", "hurt", "grin", "out", "talk"});
        fields("nearHand", pose.nearArm.hand, handNames)("nearWrist", pose.nearArm.wrist);
        fields("farHand", pose.farArm.hand, handNames)("farWrist", pose.farArm.wrist);
        fields("lift", pose.lift)("turn", pose.turn)("squash", pose.squash)("facing", pose.facing);
        fields("wind", pose.wind)("holding", pose.holding);

        // A streak belongs to the instant of a blow, so the poses made from that one do not inherit it.
        pose.streak = {.size = entry.find("streak") ? 1.F : 0.F};
        fields("streak", pose.streak.tip, {"near_hand", "far_hand", "near_foot", "far_foot"});
        fields("streakAngle", pose.streak.angle);

        Gait& gait = pose.gait;
        // Unlike the streak, the gait is inherited key by key, so a variant of a walk may give its
        // stride alone.
        fields("phase", gait.phase)("stride", gait.stride)("contact", gait.contact)("stepHeight", gait.stepHeight);
        fields("bob", gait.bob)("armSwing", gait.armSwing)("sway", gait.sway);
        fields.finish();
    }

    Assets& assets_;
    std::unordered_map<Name, const Node*> entries_;
    std::vector<const Node*> open_;
};

}  // namespace

// The book holds its poses by value and needs neither the reader nor its entries afterwards.
PoseBook PoseBook::load(Assets& assets, Name folder) { return PoseReader(assets, folder).readAll(); }

const Pose* PoseBook::find(Name name) const {
    const auto found = poses.find(name);
    return found == poses.end() ? nullptr : &found->second;
}

}  // namespace engine
