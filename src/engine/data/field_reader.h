#pragma once

#include "engine/core/fields.h"
#include "engine/data/node.h"

namespace engine {

class Assets;

/// Fills fields from YAML. A wrong value is reported and leaves its field as it was; so is an unknown key.
class FieldReader : public Fields {
public:
    /// References and templates can be read only for a component, whose object is the `owner`.
    FieldReader(Assets& assets, const Node& node, const Object* owner = nullptr);

    /// Reads the whole node into a struct with `listFields`, or into a single value.
    template <class T>
    void read(T& target) {
        whole_ = true;
        (*this)({}, target);
    }
    /// Lets references dangle: for a template that is meant to be completed by a scene.
    bool openReferences = false;

    /// After reading fields one by one: reports the keys that nobody asked for.
    void finish() { endStruct(); }

protected:
    bool enter(std::string_view name) override;
    void enterItem(std::size_t index) override;
    void leave() override { levels_.pop_back(); }
    std::size_t beginList(std::size_t size) override;
    void endStruct() override;

    void value(bool& field) override;
    void value(int& field) override;
    void value(float& field) override;
    void value(std::string& field) override;
    void value(Name& field) override;
    void value(Vec2& field) override;
    void value(Color& field) override;
    void value(LayerMask& field) override;
    void value(Template& field) override;
    void choice(int& field, std::span<const std::string_view> names) override;
    void asset(Name& field, AssetKind kind) override;
    void reference(Handle& field, Picker pick) override;

private:
    struct Level {
        const Node* node;
        std::vector<std::string_view> asked{};
    };

    const Node& node() const { return *levels_.back().node; }
    void expected(const std::string& what) const;

    Assets& assets_;
    const Object* owner_;
    std::vector<Level> levels_;
    bool whole_ = false;
};

/// Reads a node as a `T`; on a mistake reports it and gives `fallback`.
template <class T>
T readAs(Assets& assets, const Node& node, T fallback = {}) {
    FieldReader(assets, node).read(fallback);
    return fallback;
}

}  // namespace engine
