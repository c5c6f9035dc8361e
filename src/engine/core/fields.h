#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class AssetKind { Picture, Sound, Video, Animation, Timeline, Body };

/// The name of a file among the game's assets. Loading a scene checks that it exists.
template <AssetKind Kind>
struct Asset : Name {
    using Name::Name;
    Asset() = default;
    explicit Asset(Name name) : Name(name) {}
    explicit operator bool() const { return !empty(); }
};

using Picture = Asset<AssetKind::Picture>;
using SoundClip = Asset<AssetKind::Sound>;
using VideoClip = Asset<AssetKind::Video>;
using AnimationAsset = Asset<AssetKind::Animation>;
using TimelineAsset = Asset<AssetKind::Timeline>;
using BodyAsset = Asset<AssetKind::Body>;

/// A set of object layers. In data it is a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask everything() { return {~0U}; }
    constexpr bool has(int layer) const { return ((bits >> layer) & 1U) != 0; }
};

/// Walks a component's fields. One list, written in `listFields`, serves loading, copying, checking and watching:
///
///     void Gate::listFields(Fields& fields) { fields("scenenumber", scenenumber)("hud", hud); }
///
/// A field is a number, flag, text, `Name`, `Vec2`, `Color`, enumeration, reference, `Template`, asset or
/// `LayerMask`, a struct with a `listFields` of its own, or a `std::vector` of any of these.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        if (enter(name)) {
            visit(field);
            leave();
        }
        return *this;
    }

    /// An enumeration that data gives by name; `names` are in the order of its values, from 0.
    template <class Enum>
    Fields& operator()(std::string_view name, Enum& field, std::span<const std::string_view> names) {
        if (enter(name)) {
            visitEnum(field, names);
            leave();
        }
        return *this;
    }
    template <class Enum>
    Fields& operator()(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
        return (*this)(name, field, std::span(names.begin(), names.size()));
    }

protected:
    /// Picks from an object what a reference field wants of it: the object itself or one of its components.
    using Picker = Handle (*)(const Object&);

    /// Moves to a field, or answers false to pass it over.
    virtual bool enter(std::string_view /*name*/) { return true; }
    virtual void enterItem(std::size_t /*index*/) {}
    virtual void leave() {}
    /// Answers how long the list is to be.
    virtual std::size_t beginList(std::size_t size) { return size; }
    virtual void endStruct() {}

    virtual void value(bool& /*field*/) {}
    virtual void value(int& /*field*/) {}
    virtual void value(float& /*field*/) {}
    virtual void value(std::string& /*field*/) {}
    virtual void value(Name& /*field*/) {}
    virtual void value(Vec2& /*field*/) {}
    virtual void value(Color& /*field*/) {}
    virtual void value(LayerMask& /*field*/) {}
    virtual void value(Template& /*field*/) {}
    virtual void choice(int& field, std::span<const std::string_view> /*names*/) { value(field); }
    virtual void asset(Name& field, AssetKind /*kind*/) { value(field); }
    virtual void reference(Handle& /*field*/, Picker /*pick*/) {}

private:
    template <class T>
    void visit(T& field) {
        if constexpr (std::is_enum_v<T>) {
            visitEnum(field, {});
        } else if constexpr (requires { field.listFields(*this); }) {
            field.listFields(*this);
            endStruct();
        } else if constexpr (std::derived_from<T, Handle> && !std::same_as<T, Template>) {
            reference(field, &pick<std::remove_pointer_t<decltype(field.get())>>);
        } else {
            value(field);
        }
    }

    template <AssetKind Kind>
    void visit(Asset<Kind>& field) {
        asset(field, Kind);
    }

    template <class T>
    void visit(std::vector<T>& list) {
        list.resize(beginList(list.size()));
        for (std::size_t index = 0; index < list.size(); ++index) {
            enterItem(index);
            visit(list[index]);
            leave();
        }
    }

    template <class Enum>
    void visitEnum(Enum& field, std::span<const std::string_view> names) {
        int number = static_cast<int>(field);
        choice(number, names);
        field = static_cast<Enum>(number);
    }

    template <class T>
    static Handle pick(const Object& object) {
        if constexpr (std::same_as<T, Object>) {
            return Handle(&object);
        } else {
            return object.component<T>();
        }
    }
};

/// A list's entry, or an empty one where the list is too short.
template <class T>
T entry(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T{};
}

}  // namespace engine
