/*
 * Makes spoilt variants of YAML and JSON, either by changing the parsed tree and writing it out
 * again or by changing raw bytes. The tree changes draw on two stores: the pieces of the texts
 * learnt, and the components with their defaults. At least one text has to be learnt before a tree
 * is spoilt, because values and grafts are picked from that store. Without components, only single
 * nodes are changed. One generator makes all the choices, so their order decides the result as
 * much as the seed does.
 */
#include "playtest/stress/mutator.h"

#include <algorithm>
#include <tuple>

namespace playtest {
namespace {

using engine::Node;

constexpr const char* oddNumbers[] = {
    "0",   "0",     "-1",    "1",          "2",           "3",    "-0.5",  "1e-30",      "1e-6",        "0.001",
    "100", "-1000", "65536", "1000000000", "-1000000000", "1e38", "1e999", "2147483647", "-2147483648", "nan"};
constexpr const char* oddWords[] = {"", "true", "false", "none", "null", "..", "/", "a/../../b", "\xff\xfe"};
constexpr std::string_view marks = "[]{}:,-\"'#&*!|>\n \\";

bool isNumber(const std::string& text) {
    // Looks at the characters alone: 1e999 passes and is written bare, nan does not and gets
    // quotes.
    return !text.empty() && text.find_first_not_of("0123456789.-e") == std::string::npos;
}

std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\' || letter == '\n') result += '\\';
        result += letter == '\n' ? 'n' : letter;
    }
    return result + '"';
}

/// As JSON, which is YAML too.
std::string written(const Node& node) {
    if (node.kind == Node::Kind::Empty) return "null";
    if (node.isText()) {
        return isNumber(node.text) || node.text == "true" || node.text == "false" ? node.text : quoted(node.text);
    }
    std::string text;
    for (const Node& item : node.items) {
        text += (text.empty() ? "" : ",\n") + (node.isMap() ? quoted(item.key) + ": " : "") + written(item);
    }
    return node.isMap() ? "{" + text + "}" : "[" + text + "]";
}

void gather(Node& node, std::vector<Node*>& all) {
    all.push_back(&node);
    for (Node& item : node.items) gather(item, all);
}

std::vector<Node*> allOf(Node& root) {
    std::vector<Node*> all;
    gather(root, all);
    return all;
}

}  // namespace

void Mutator::learn(const std::string& text) {
    Node root = engine::parseYaml(text, {}).root;
    // Each node is copied with all below it, so a graft can be a single value or a whole
    // component.
    for (const Node* node : allOf(root)) material_.push_back(*node);
}

void Mutator::learnComponent(const std::string& name, const std::string& fields) {
    components_.push_back(engine::parseYaml(fields, {}).root);
    // With its name as key the map looks like an entry of an object, so it can be matched by key
    // and added as it stands.
    components_.back().key = name;
}

std::string Mutator::spoilTree(const std::string& text) {
    Node root = engine::parseYaml(text, {}).root;
    do {
        // A continue still meets the loop's condition, so a spoilt component counts as one change.
        if (oneIn(2) && spoilComponent(root)) continue;
        // The nodes are gathered anew each round, as inserting or erasing items can leave older
        // pointers dangling.
        Node& node = *pick(allOf(root));
        node.items.empty() ? spoilValue(node) : spoilBranch(node);
    } while (!oneIn(4));
    return written(root);
}

/// Gives one of the components in the tree an odd field, or its object a stray component; false if there is none.
bool Mutator::spoilComponent(Node& root) {
    std::vector<std::tuple<Node*, Node*, const Node*>> found;
    for (Node* object : allOf(root)) {
        for (Node& entry : object->items) {
            const auto known = std::ranges::find(components_, entry.key, &Node::key);
            if (known != components_.end() && entry.isMap()) found.emplace_back(object, &entry, &*known);
        }
    }
    if (found.empty()) return false;
    const auto [object, component, known] = pick(found);
    if (known->items.empty() || oneIn(3)) {
        if (const Node& stray = pick(components_); !object->find(stray.key)) object->items.push_back(stray);
    } else {
        const Node& field = pick(known->items);
        Node* set = component->find(field.key);
        // A field that is not set is first added with its default, whose form then steers the
        // change.
        spoilValue(set ? *set : component->items.emplace_back(field));
    }
    return true;
}

void Mutator::spoilValue(Node& value) {
    const std::string key = value.key;
    if (isNumber(value.text) && !oneIn(8)) {
        value.text = pick(oddNumbers);
    } else if (value.text == "true" || value.text == "false") {
        value.text = value.text == "true" ? "false" : "true";
    } else if (oneIn(4)) {
        value = {.kind = Node::Kind::Text, .text = pick(oddWords)};
    } else {
        // What stood under the same key elsewhere is likely to be accepted here, and wrong.
        const bool alike = !oneIn(4);
        // Ends the search when no piece with this key turns up; the last one drawn is then taken.
        int tries = 1000;
        const Node* other = &pick(material_);
        while (alike && other->key != key && --tries > 0) other = &pick(material_);
        value = *other;
    }
    value.key = key;
}

void Mutator::spoilBranch(Node& branch) {
    // Needs at least one item, which spoilTree sees to by sending nodes without any to spoilValue.
    const std::size_t index = below(branch.items.size());
    const auto place = branch.items.begin() + static_cast<std::ptrdiff_t>(index);
    switch (below(6)) {
        case 0: branch.items.clear(); break;
        case 1: spoilValue(branch); break;
        case 2: branch.items.erase(place); break;
        case 3: std::swap(*place, branch.items[below(branch.items.size())]); break;
        default:
            // A map takes a component or a field from elsewhere, a list one of its own items again.
            Node graft = branch.isMap() ? pick(material_) : *place;
            // Up to 20 more draws try for a graft that is a map itself; after that anything will
            // do.
            for (int tries = 0; branch.isMap() && !graft.isMap() && tries < 20; ++tries) graft = pick(material_);
            if (!branch.find(graft.key)) branch.items.insert(place, std::move(graft));
    }
}

std::string Mutator::spoilBytes(std::string bytes) {
    do {
        // May equal the size, where inserting and replacing append and erasing does nothing, so an
        // empty text works too.
        const std::size_t at = below(bytes.size() + 1);
        switch (below(6)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, below(16)); break;
            case 2: bytes.insert(at, bytes.substr(below(bytes.size() + 1), below(64))); break;
            case 3: bytes.insert(at, oneIn(8) ? 5000 : 1, pick(marks)); break;
            case 4: bytes.insert(at, pick(oddNumbers)); break;
            default: bytes.replace(at, 1, 1, static_cast<char>(below(256)));
        }
    } while (oneIn(2));
    return bytes;
}

}  // namespace playtest
