/*
 * Turns YAML text into a tree of Nodes that know their file and line. The converter copies what
 * yaml-cpp has parsed, and YAML exceptions, the library's as well as the converter's own, end as
 * an error in the result instead of leaving parseYaml().
 */
#include "engine/data/node.h"

#include <yaml-cpp/yaml.h>

#include <utility>

namespace engine {
namespace {

/// Aliases can make a tiny file stand for an endless or enormous tree.
constexpr int deepestNesting = 64;
constexpr int mostNodes = 200'000;

class Converter {
public:
    explicit Converter(Name file) : file_(file) {}

    Node convert(const YAML::Node& yaml, int depth = 0) {
        // An alias is copied wherever it stands: ten to a level, six levels deep, would make a
        // million nodes, and one that holds itself would never end.
        if (depth > deepestNesting || ++count_ > mostNodes) {
            throw YAML::ParserException(yaml.Mark(), "too deep or too large, expected a plain tree");
        }
        Node node;
        node.origin = {file_, yaml.Mark().line + 1};
        if (yaml.IsScalar()) {
            node.kind = Node::Kind::Text;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Node::Kind::Map;
            for (const auto& pair : yaml) addEntry(node, pair.first, pair.second, depth);
        }
        return node;
    }

private:
    void addEntry(Node& map, const YAML::Node& key, const YAML::Node& value, int depth) {
        // Unique keys let find() stop at the first match.
        if (map.find(key.Scalar())) {
            throw YAML::ParserException(key.Mark(), "\"" + key.Scalar() + "\" stands twice, expected it once");
        }
        Node& entry = map.items.emplace_back(convert(value, depth + 1));
        entry.key = key.Scalar();
        // convert() gave the value's line, but a nested map starts below its key; this makes
        // messages point at the key.
        entry.origin.line = key.Mark().line + 1;
    }

    Name file_;
    int count_ = 0;
};

}  // namespace

const Node* Node::find(std::string_view wanted) const {
    const auto found = std::find_if(items.begin(), items.end(), [&](const Node& item) { return item.key == wanted; });
    // List items have an empty key, so without isMap() a search for "" would hit one.
    return isMap() && found != items.end() ? &*found : nullptr;
}

Node* Node::find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).find(wanted)); }

std::string Node::describe() const {
    if (isText()) return "\"" + text + "\"";
    return isList() ? "a list of " + std::to_string(items.size()) : isMap() ? "a map" : "nothing";
}

ParseResult parseYaml(const std::string& text, Name file) {
    ParseResult result;
    try {
        result.root = Converter(file).convert(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        // The root stays Empty, as nothing was assigned to it. Marks count lines from 0.
        result.root.origin = {file, error.mark.line + 1};
        result.error = error.msg;
    }
    return result;
}

}  // namespace engine
