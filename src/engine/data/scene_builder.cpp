/*
 * Builds objects from expanded descriptions in two passes. The first makes the objects, reads
 * their own keys and attaches components, noting where each component's fields stand; the second
 * fills those fields, when references can find the whole tree. Scenes and templates share both
 * passes, but a scene builds all its top objects before it reads any component's fields.
 */
#include "engine/data/scene_builder.h"

#include "engine/core/population.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/data/blueprint.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

void readPlace(Assets& assets, Object& object, const Node& entry) {
    const auto numbers = readAs<std::vector<float>>(assets, entry);
    if (numbers.size() != 2 && numbers.size() != 3) {
        return assets.report(entry.origin, "at holds " + entry.describe() + ", expected [x, y] or [x, y, z]");
    }
    object.localPosition = {numbers[0], numbers[1]};
    // Qualified because the parameter `entry` hides the function. `numbers` may hold just two
    // values here.
    object.z = engine::entry(numbers, 2);
}

/// A tag or a layer: one of those that the game declares.
Name readDeclared(Assets& assets, const Node& entry, const std::vector<Name>& declared, Name fallback) {
    const auto name = readAs<Name>(assets, entry);
    // The fallback passes without being declared, so game.yaml need not list it.
    if (name == fallback || std::find(declared.begin(), declared.end(), name) != declared.end()) return name;
    assets.report(entry.origin, join("unknown ", entry.key, " \"", name, "\", expected one listed in game.yaml"));
    return fallback;
}

}  // namespace

std::vector<Object*> SceneBuilder::buildScene(const std::string& file) {
    // Must outlive readFields(), as `unread` points into its entries; the same holds for the
    // description in buildTemplateInto().
    const Node scene = expandBlueprint(world_.assets(), world_.assets().document(file));
    std::vector<Object*> tops;
    std::vector<Unread> unread;
    for (const Node& entry : scene.items) {
        if (entry.key == "children") {
            for (const Node& description : entry.items) {
                tops.push_back(&world_.population().makeTop({}, Population::Realm::Scene));
                build(*tops.back(), description, unread);
            }
        } else if (entry.key != "name") {
            world_.assets().report(entry.origin, join("unknown key \"", entry.key, "\", expected extends or children"));
        }
    }
    readFields(unread, false);
    return tops;
}

Template SceneBuilder::templateAt(Name path) {
    if (const auto known = templates_.find(path); known != templates_.end()) return known->second;
    const Node& written = world_.assets().document(templateFile(path.text()));
    // Nothing is stored for a file without a map, so the next call looks again.
    if (!written.isMap()) return {};
    // Known before it is built, so that templates can name each other.
    const Name fileName(path.text().substr(path.text().rfind('/') + 1));
    // The last part of the path is the first name: "enemies/bat" gives "bat". Without a slash,
    // npos + 1 is 0 and the whole path stays. A `name` in the file replaces it.
    Object& top = world_.population().makeTop(fileName, Population::Realm::Template);
    templates_[path] = Template(top);
    buildTemplateInto(top, written, false);
    return Template(top);
}

// Not entered in templates_, so each call builds a new one.
Template SceneBuilder::buildTemplate(const Node& written, Name name, bool openReferences) {
    Object& top = world_.population().makeTop(name, Population::Realm::Template);
    buildTemplateInto(top, written, openReferences);
    return Template(top);
}

void SceneBuilder::buildTemplateInto(Object& top, const Node& written, bool openReferences) {
    const Node description = expandBlueprint(world_.assets(), written);
    std::vector<Unread> unread;
    build(top, description, unread);
    readFields(unread, openReferences);
}

void SceneBuilder::build(Object& object, const Node& description, std::vector<Unread>& unread) {
    object.origin = description.origin;
    for (const Node& entry : description.items) {
        // Own keys are tried first, so `name: none` names an object while `Component: none`
        // attaches nothing.
        if (entry.key == "children" || readOwnKey(object, entry) || entry.text == "none") continue;
        if (const ComponentType* type = world_.registry().find(Name(entry.key))) {
            unread.push_back({&world_.population().attach(object, *type, type->make()), &entry});
        } else {
            world_.assets().report(entry.origin, join("unknown component \"", entry.key,
                                                      "\", expected one that `playtest components` lists"));
        }
    }
    // Children come after the object's own keys and components, whatever the order in the file.
    if (const Node* children = description.find("children")) {
        for (const Node& child : children->items) build(world_.population().makeChild({}, object), child, unread);
    }
}

// True means that the key was taken, even with a bad value, so build() does not look for a
// component of that name.
bool SceneBuilder::readOwnKey(Object& object, const Node& entry) {
    Assets& assets = world_.assets();
    if (entry.key == "name") {
        object.setName(readAs<Name>(assets, entry));
    } else if (entry.key == "tag") {
        object.setTag(readDeclared(assets, entry, assets.catalog().tags, untagged));
    } else if (entry.key == "layer") {
        // An undeclared layer gives -1, raised here to 0, the first layer.
        object.layer =
            std::max(assets.catalog().layerIndex(readDeclared(assets, entry, assets.catalog().layers, {})), 0);
    } else if (entry.key == "active") {
        Population::preset(object, readAs(assets, entry, true));
    } else if (entry.key == "at") {
        readPlace(assets, object, entry);
    } else if (entry.key == "rotation") {
        object.localRotation = readAs<float>(assets, entry);
    } else if (entry.key == "scale") {
        // `scale: 2` gives {2, 2}, while `scale: [2, 1]` sets each axis.
        object.scale = entry.isList() ? readAs(assets, entry, Vec2{1, 1}) : Vec2{1, 1} * readAs(assets, entry, 1.F);
    } else {
        return false;
    }
    return true;
}

void SceneBuilder::readFields(const std::vector<Unread>& unread, bool openReferences) {
    for (const auto& [component, fields] : unread) {
        FieldReader reader(world_.assets(), *fields, &component->object());
        reader.openReferences = openReferences;
        bool enabled = true;
        // Read here because it is no listed field; asking also makes it a known key for finish().
        reader("enabled", enabled);
        component->listFields(reader);
        // Must follow listFields(): a key that nobody has asked for by now is reported as unknown.
        reader.finish();
        Population::preset(*component, enabled);
    }
}

}  // namespace engine
