#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A piece of a YAML file that knows where it was written.
struct Node {
    enum class Kind { Empty, Text, List, Map };

    Kind kind = Kind::Empty;
    Origin origin;
    std::string key;  ///< Its key, if it stands in a map.
    std::string text;
    std::vector<Node> items;  ///< A list's items or a map's values, in the order written.

    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    const Node* find(std::string_view wanted) const;
    Node* find(std::string_view wanted);
    /// For messages: what stands here, in a few words.
    std::string describe() const;
};

struct ParseResult {
    Node root;
    std::string error;  ///< Empty if all went well; else `root.origin` says where it lies.
};

ParseResult parseYaml(const std::string& text, Name file);

}  // namespace engine
