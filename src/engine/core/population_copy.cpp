/*
 * Copies a tree in two passes. The first duplicates objects and components and records which copy
 * belongs to which source; the second rewrites reference fields by that record. They cannot be
 * merged, since a field may refer to a part that is copied later.
 */
#include "engine/core/population.h"

namespace engine {
namespace {

/// Turns references to the things that were copied into references to their copies.
class Redirector final : public Fields {
public:
    explicit Redirector(const std::unordered_map<const Entity*, Entity*>& copies) : copies_(copies) {}

private:
    void reference(Handle& field, Picker /*pick*/) override {
        // A reference to something outside the tree is not in the map and keeps its target.
        if (const auto copy = copies_.find(field.entity()); copy != copies_.end()) field = Handle(copy->second);
    }

    const std::unordered_map<const Entity*, Entity*>& copies_;
};

}  // namespace

Object& Population::copy(const Object& source) {
    // Only the top is renamed, "Crate" to "Crate(Clone)"; it joins the scene even when the source
    // is a template.
    Object& top = makeTop(Name(join(source.name_, "(Clone)")), Realm::Scene);
    Copies copies;
    copyInto(top, source, copies);
    Redirector redirector(copies);
    top.walk([&](const Object& object) {
        for (const auto& component : object.components_) component->listFields(redirector);
    });
    return top;
}

void Population::copyInto(Object& copy, const Object& source, Copies& copies) {
    copies[&source] = &copy;
    copy.tag_ = source.tag_;
    copy.layer = source.layer;
    copy.origin = source.origin;
    copy.localPosition = source.localPosition;
    copy.localRotation = source.localRotation;
    copy.scale = source.scale;
    copy.z = source.z;
    // Set directly, as `setActive` could wake the half-built copy.
    copy.activeSelf_ = source.activeSelf_;
    for (const auto& component : source.components_) {
        copies[component.get()] = &attach(copy, component->type(), component->type().copy(*component));
    }
    for (const auto& child : source.children_) copyInto(makeChild(child->name_, copy), *child, copies);
}

}  // namespace engine
