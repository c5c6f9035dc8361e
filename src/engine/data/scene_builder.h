#pragma once

#include <unordered_map>

#include "engine/core/component.h"
#include "engine/data/node.h"

namespace engine {

/// Turns scene and template files into objects.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    /// The top objects of a scene, still asleep.
    std::vector<Object*> buildScene(const std::string& file);
    /// Built at its first use, and then the same object for as long as the world lasts.
    Template templateAt(Name path);
    /// A template of its own from a description. With `openReferences` it may name objects that it does not hold.
    Template buildTemplate(const Node& written, Name name, bool openReferences = false);

    const std::unordered_map<Name, Template>& templates() const { return templates_; }

private:
    /// Fields are read once all objects stand, so that a reference can point forwards.
    struct Unread {
        Component* component;
        const Node* fields;
    };

    void buildTemplateInto(Object& top, const Node& written, bool openReferences);
    void build(Object& object, const Node& description, std::vector<Unread>& unread);
    bool readOwnKey(Object& object, const Node& entry);
    void readFields(const std::vector<Unread>& unread, bool openReferences);

    World& world_;
    std::unordered_map<Name, Template> templates_;
};

}  // namespace engine
