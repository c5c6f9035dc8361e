/*
 * Finds objects by name or path, breadth first. resolveReference() widens its scope one parent at
 * a time, so a match close by wins over one elsewhere in the scene.
 */
#include "engine/data/references.h"

#include "engine/core/population.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// Looks through these objects and then, level by level, through everything below them.
ObjectRef search(std::vector<Object*> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::uint64_t first = hashText(path.substr(0, slash));
    // Goes by index, since the list grows while it is walked.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const Object& object = *objects[index];
        const auto below = static_cast<std::ptrdiff_t>(objects.size());
        for (const auto& child : object.children()) objects.push_back(child.get());
        if (object.name().hash() != first) continue;
        if (slash == std::string_view::npos) return object;
        // For "a/b", b may lie at any depth below a. If this a has none, the search goes on to the
        // next a.
        if (const ObjectRef found = search({objects.begin() + below, objects.end()}, path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

}  // namespace

ObjectRef resolveReference(const Object& from, std::string_view path) {
    if (path == ".") return from;
    if (path.empty()) return {};
    for (ObjectRef scope = from; scope; scope = scope->parent()) {
        if (const ObjectRef found = search({scope.get()}, path)) return found;
    }
    // References in a template never fall back to the scene.
    return Population::isTemplate(from) ? ObjectRef() : findInScene(from.world(), path);
}

ObjectRef findInScene(const World& world, std::string_view path) {
    return search(world.population().sceneTops(), path);
}

}  // namespace engine
