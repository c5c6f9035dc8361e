/*
 * Merges a description with the templates it extends. The innermost template is laid down first
 * and more specific descriptions are written over it. Expanding, inheriting and overlaying call
 * one another, since a template may extend another and its children may extend templates of their
 * own. One Expander serves a whole call, so its chain and its count cover the complete tree.
 */
#include "engine/data/blueprint.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

/// A few templates that each hold several of the next would stand for millions of objects.
constexpr int mostTemplates = 3000;

// A new entry gets no text or items, so that overlaying can fill it. The reference holds until
// another entry is added to `map`.
Node& entryOf(Node& map, const Node& like) {
    if (Node* entry = map.find(like.key)) return *entry;
    return map.items.emplace_back(Node{like.kind, like.origin, like.key, {}, {}});
}

class Expander {
public:
    explicit Expander(Assets& assets) : assets_(assets) {}

    Node expand(const Node& written) {
        const Node* extends = written.find("extends");
        Node object = extends ? inherit(*extends) : Node();
        // A failed inherit() gives an Empty node, and find() answers only for maps, so the kind is
        // set before entries are laid over it.
        object.kind = Node::Kind::Map;
        overlay(object, written);
        return object;
    }

private:
    Node inherit(const Node& extends) {
        const std::string file = templateFile(extends.text);
        if (std::find(chain_.begin(), chain_.end(), file) != chain_.end()) {
            assets_.report(extends.origin, extends.describe() + " extends itself, expected no cycle");
            return {};
        }
        // Repeated templates count again. The report comes at 3001 only; later ones yield nothing,
        // silently.
        if (++inherited_ > mostTemplates) {
            if (inherited_ == mostTemplates + 1)
                assets_.report(extends.origin, "too many templates in one another, expected fewer");
            return {};
        }
        if (!assets_.files().exists(file)) {
            assets_.reportMissing(extends.origin, file);
            return {};
        }
        // Popped after expansion, so siblings may share a template; only a file within itself is a
        // cycle.
        chain_.push_back(file);
        Node object = expand(assets_.document(file));
        chain_.pop_back();
        return object;
    }

    void overlay(Node& object, const Node& written) {
        object.origin = written.origin;
        if (!written.isMap())
            return assets_.report(written.origin, "found " + written.describe() + ", expected an object");
        for (const Node& entry : written.items) {
            if (entry.key == "extends") continue;
            if (entry.key == "children") {
                overlayChildren(entryOf(object, entry), entry);
            } else if (Node& target = entryOf(object, entry); target.isMap() && entry.isMap()) {
                // Inherited {a: 1, b: 2} under {a: 5} gives {a: 5, b: 2}. A field's value is
                // replaced whole, even a list or a map.
                for (const Node& field : entry.items) entryOf(target, field) = field;
            } else {
                target = entry;
            }
        }
    }

    void overlayChildren(Node& children, const Node& written) {
        if (!written.isList())
            return assets_.report(written.origin, "children holds " + written.describe() + ", expected a list");
        // Only inherited children can be namesakes, so two new children with one name stay two.
        const std::size_t inherited = children.items.size();
        for (const Node& child : written.items) {
            // The span is taken anew for each child, since push_back may move the items.
            Node* namesake = findNamesake(std::span(children.items).first(inherited), child);
            if (!namesake) {
                children.items.push_back(expand(child));
            } else if (child.find("extends")) {
                *namesake = expand(child);
            } else {
                overlay(*namesake, child);
            }
        }
    }

    static Node* findNamesake(std::span<Node> children, const Node& child) {
        const Node* name = child.find("name");
        for (Node& candidate : children) {
            const Node* other = candidate.find("name");
            if (name && other && name->text == other->text) return &candidate;
        }
        return nullptr;
    }

    Assets& assets_;
    std::vector<std::string> chain_;
    int inherited_ = 0;
};

}  // namespace

Node expandBlueprint(Assets& assets, const Node& written) { return Expander(assets).expand(written); }

std::string templateFile(std::string_view path) { return join("templates/", path, ".yaml"); }

}  // namespace engine
