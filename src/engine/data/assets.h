#pragma once

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/data/node.h"

namespace engine {

class Files;
class Log;

/// What assets/game.yaml declares for the whole game, and the scenes that there are.
struct Catalog {
    struct Resource {
        Name name;
        Name path;
        void listFields(Fields& fields) { fields("name", name)("template", path); }
    };
    /// The layers whose colliders meet those of `layer`. It works both ways.
    struct Contact {
        Name layer;
        std::vector<Name> meets;
        void listFields(Fields& fields) { fields("layer", layer)("meets", meets); }
    };

    std::vector<Name> tags;
    std::vector<Name> layers;
    std::vector<Contact> contacts;
    std::vector<Resource> resources;
    std::map<int, std::string> scenes;  ///< Files by index, taken from their names.

    void listFields(Fields& fields) {
        fields("tags", tags)("layers", layers)("contacts", contacts)("resources", resources);
    }
    /// -1 if there is no such layer.
    int layerIndex(Name layer) const;
};

/// The game's read-only files, each parsed once. Bad data never stops the game: it is reported and passed over.
class Assets {
public:
    Assets(const Files& files, Log& log);

    const Files& files() const { return files_; }
    Log& log() const { return log_; }
    const Catalog& catalog() const { return catalog_; }

    /// The file that holds an asset: "audio/effects/punch_1.ogg".
    static std::string path(AssetKind kind, Name name);
    bool exists(AssetKind kind, Name name);

    /// A YAML file; an empty node, reported once, if it is missing or malformed.
    const Node& document(const std::string& path);

    /// What `Loaded::load(Assets&, Name)` makes of an asset, made once. The reference stays good.
    template <class Loaded>
    const Loaded& get(Name name) {
        std::shared_ptr<const void>& kept = loaded_[typeid(Loaded)][name];
        if (!kept) kept = std::make_shared<const Loaded>(Loaded::load(*this, name));
        return *static_cast<const Loaded*>(kept.get());
    }

    /// Warns with "file:line: problem".
    void report(Origin where, const std::string& problem) const;
    /// Warns once for each missing file, however many places name it.
    void reportMissing(Origin where, const std::string& path);
    /// Warns of a file that has turned out to be unusable, unless it is already known to be missing.
    void reportUnusable(const std::string& path, const std::string& warning);

private:
    const Files& files_;
    Log& log_;
    Catalog catalog_;
    std::unordered_map<std::string, Node> documents_;
    std::unordered_map<std::string, bool> existing_;
    std::set<std::string> reportedMissing_;
    std::unordered_map<std::type_index, std::unordered_map<Name, std::shared_ptr<const void>>> loaded_;
};

}  // namespace engine
