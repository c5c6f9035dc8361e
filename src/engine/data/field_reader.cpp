/*
 * Reads values out of a YAML tree for code that lists its fields. A stack of levels follows the
 * place in the tree: entering a field or a list item pushes its node, leaving pops it, and the
 * value readers look at the top. Each level also notes the names asked for, so that the end of a
 * struct can report the keys left over. Mistakes become warnings with the node's origin, and
 * reading goes on.
 */
#include "engine/data/field_reader.h"

#include <charconv>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/data/blueprint.h"
#include "engine/data/references.h"

namespace engine {
namespace {

/// No number in the game's data comes near this, and below it sums and products stay finite.
constexpr float largestNumber = 1e9F;

// The whole text must be the number: for "12px" the scan stops at "p", before the end, so it
// fails.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseFloat(const Node& node, float& field) {
    float number = 0;
    // from_chars also reads "nan" and "inf". The negated <= turns both away, as a comparison with
    // NaN is false.
    if (!node.isText() || !parse(node.text, number) || !(std::abs(number) <= largestNumber)) return false;
    field = number;
    return true;
}

template <class Names>
std::string oneOf(const Names& names) {
    std::string text;
    for (const auto& name : names) text += join(text.empty() ? "one of " : ", ", name);
    return text.empty() ? "none" : text;
}

}  // namespace

FieldReader::FieldReader(Assets& assets, const Node& node, const Object* owner)
    : assets_(assets), owner_(owner), levels_{{&node}} {}

void FieldReader::expected(const std::string& what) const {
    // List items have no key, so the nearest keyed level outwards names the field: an unknown
    // layer in `hits: [x]` gives `hits holds "x"`.
    const auto keyed =
        std::find_if(levels_.rbegin(), levels_.rend(), [](auto& level) { return !level.node->key.empty(); });
    const std::string subject = keyed == levels_.rend() ? "found " : keyed->node->key + " holds ";
    assets_.report(node().origin, subject + node().describe() + ", expected " + what);
}

bool FieldReader::enter(std::string_view name) {
    // Noted before the lookup, so that fields absent from the file still count as known names.
    levels_.back().asked.push_back(name);
    // After read(), the first enter takes the node itself instead of an entry; the exchange clears
    // the flag for nested fields.
    const Node* entry = std::exchange(whole_, false) ? &node() : node().find(name);
    // An absent entry pushes no level, so leave() must not follow a false.
    if (entry) levels_.push_back({entry});
    return entry != nullptr;
}

void FieldReader::enterItem(std::size_t index) { levels_.push_back({&node().items[index]}); }

std::size_t FieldReader::beginList(std::size_t /*size*/) {
    if (!node().isList()) expected("a list");
    return node().isList() ? node().items.size() : 0;
}

void FieldReader::endStruct() {
    // Empty passes, so a component written without fields keeps its defaults.
    if (!node().isMap() && node().kind != Node::Kind::Empty) return expected("a map of fields");
    const std::vector<std::string_view>& asked = levels_.back().asked;
    for (const Node& entry : node().items) {
        if (std::find(asked.begin(), asked.end(), entry.key) != asked.end()) continue;
        assets_.report(entry.origin, join("unknown field \"", entry.key, "\", expected ", oneOf(asked)));
    }
}

void FieldReader::value(bool& field) {
    if (node().text != "true" && node().text != "false") return expected("true or false");
    field = node().text == "true";
}

void FieldReader::value(int& field) {
    int number = 0;
    // The cast comes before abs because the lowest int has no positive counterpart.
    if (!parse(node().text, number) || std::abs(static_cast<float>(number)) > largestNumber) {
        return expected("a whole number");
    }
    field = number;
}

void FieldReader::value(float& field) {
    if (!parseFloat(node(), field)) expected("a number");
}

void FieldReader::value(std::string& field) {
    if (node().isList() || node().isMap()) return expected("a text");
    field = node().text;
}

void FieldReader::value(Name& field) {
    std::string text = field.string();
    value(text);
    field = Name(text);
}

void FieldReader::value(Vec2& field) {
    const std::vector<Node>& parts = node().items;
    // Filled first, so that a bad y does not leave a new x in the field.
    Vec2 point;
    if (!node().isList() || parts.size() != 2 || !parseFloat(parts[0], point.x) || !parseFloat(parts[1], point.y)) {
        return expected("[x, y]");
    }
    field = point;
}

void FieldReader::value(Color& field) {
    // "#ff8000" gets "ff" for full opacity; the bits are then 0xff8000ff and the channels 255,
    // 128, 0, 255. Quotes matter because YAML takes a # after a space as a comment.
    const std::string digits = node().text.size() == 7 ? node().text + "ff" : node().text;
    std::uint32_t bits = 0;
    if (digits.size() != 9 || digits[0] != '#' || !parse(std::string_view(digits).substr(1), bits, 16)) {
        return expected(R"(a colour in quotes, "#rrggbb" or "#rrggbbaa")");
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xffU); };
    field = Color::bytes(channel(24), channel(16), channel(8), channel(0));
}

void FieldReader::value(LayerMask& field) {
    field = {};
    for (std::size_t index = 0, size = beginList(0); index < size; ++index) {
        enterItem(index);
        if (const int layer = assets_.catalog().layerIndex(Name(node().text)); layer >= 0) {
            // The layer at index 2 sets the bit worth 4. Unknown names are reported and skipped,
            // and the rest still count.
            field.bits |= 1U << layer;
        } else {
            expected(oneOf(assets_.catalog().layers));
        }
        leave();
    }
}

void FieldReader::value(Template& field) {
    field = {};
    if (node().kind == Node::Kind::Empty) return;
    if (!owner_ || !assets_.files().exists(templateFile(node().text))) {
        return expected("the path of a file in templates/");
    }
    field = owner_->world().templateAt(Name(node().text));
}

void FieldReader::choice(int& field, std::span<const std::string_view> names) {
    if (names.empty()) return value(field);
    const auto found = std::find(names.begin(), names.end(), node().text);
    if (found == names.end()) return expected(oneOf(names));
    field = static_cast<int>(found - names.begin());
}

void FieldReader::asset(Name& field, AssetKind kind) {
    value(field);
    // An empty name asks for no asset. A missing file is reported, yet its name stays in the
    // field.
    if (!field.empty() && !assets_.exists(kind, field)) {
        assets_.reportMissing(node().origin, Assets::path(kind, field));
    }
}

void FieldReader::reference(Handle& field, Picker pick) {
    field = {};
    if (node().kind == Node::Kind::Empty) return;
    const ObjectRef target = owner_ ? resolveReference(*owner_, node().text) : ObjectRef();
    if (!target) {
        // Open references silence only a name that is not found; an object without the wanted
        // component is still reported.
        if (!openReferences) expected("the name of an object in this scene or template");
        return;
    }
    field = pick(*target);
    if (!field) expected("an object with the component that this field takes");
}

}  // namespace engine
