/*
 * Turns a component's listed fields into text, and hashes that text over a whole scene. Components
 * hand their fields to the printer through the same listFields() that loading uses, but here the
 * fields are only read. References print as object names, so no memory address enters the text or
 * the hash.
 */
#include "engine/data/inspect.h"

#include "engine/core/population.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// Writes down one field, or all of them.
class FieldPrinter final : public Fields {
public:
    explicit FieldPrinter(std::string_view only = {}) : only_(only) {}

    std::string text;
    bool found = false;

private:
    bool enter(std::string_view name) override {
        // The name filters only at the top level, so the nested parts of the chosen field are
        // printed too, and a nested name by itself finds nothing.
        if (depth_ == 0 && !only_.empty() && name != only_) return false;
        found = true;
        ++depth_;
        return true;
    }
    void enterItem(std::size_t /*index*/) override { ++depth_; }
    void leave() override { --depth_; }

    void value(bool& field) override { print(field); }
    void value(int& field) override { print(field); }
    void value(float& field) override { print(field); }
    void value(std::string& field) override { print(field); }
    void value(Name& field) override { print(field); }
    void value(Vec2& field) override { print("[", field.x, ", ", field.y, "]"); }
    void value(Color& field) override { print("[", field.r, ", ", field.g, ", ", field.b, ", ", field.a, "]"); }
    void value(LayerMask& field) override { print(field.bits); }
    void value(Template& field) override { reference(field, nullptr); }
    void choice(int& field, std::span<const std::string_view> names) override {
        // A negative value becomes a huge index, so it too fails the range test and prints as a
        // number.
        const auto index = static_cast<std::size_t>(field);
        index < names.size() ? print(names[index]) : print(field);
    }
    void reference(Handle& field, Picker /*pick*/) override {
        // A handle can lead to a component or to an object itself. Null passes through both casts
        // and prints "none".
        const auto* component = dynamic_cast<const Component*>(field.entity());
        const auto* object = component ? &component->object() : static_cast<const Object*>(field.entity());
        print(object ? object->name() : Name("none"));
    }

    template <class... Pieces>
    void print(const Pieces&... pieces) {
        text += join(text.empty() ? "" : " ", pieces...);
    }

    std::string_view only_;
    int depth_ = 0;
};

}  // namespace

std::optional<std::string> fieldText(Component& component, std::string_view field) {
    // The switch is kept outside the listed fields, so the printer would not meet it.
    if (field == "enabled") return join(component.isEnabled());
    FieldPrinter printer(field);
    component.listFields(printer);
    // An empty text can be a real value, so `found` tells it from an unknown field.
    return printer.found ? std::optional(printer.text) : std::nullopt;
}

std::uint64_t stateHash(const World& world, std::uint64_t earlier) {
    std::uint64_t hash = hashText(join(earlier, " ", world.sceneIndex()));
    for (Object* top : world.population().sceneTops()) {
        top->walk([&hash](const Object& object) {
            const Vec2 at = object.localPosition;
            // The hash so far goes into each next call, which chains objects and components in
            // walking order.
            hash = hashText(join(object.name(), object.isActive(), at.x, " ", at.y, " ", object.scale.x), hash);
            for (const auto& component : object.components()) {
                FieldPrinter printer;
                component->listFields(printer);
                hash = hashText(join(component->isEnabled(), printer.text), hash);
            }
        });
    }
    return hash;
}

}  // namespace engine
