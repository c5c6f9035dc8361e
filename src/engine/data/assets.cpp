/*
 * Reads the game's catalog and its documents, and turns asset names into file paths. Construction
 * loads game.yaml first and then adds the numbered files found under scenes. Later look-ups are
 * cached by path, failures included, so a file that changes or turns up while the game runs goes
 * unnoticed.
 */
#include "engine/data/assets.h"

#include <charconv>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/data/field_reader.h"

namespace engine {

int Catalog::layerIndex(Name layer) const {
    const auto found = std::find(layers.begin(), layers.end(), layer);
    const auto index = static_cast<int>(found - layers.begin());
    // A layer must also fit into the mask: with 32 digits, places 0 to 31 count and the layer at
    // 32 gives -1, just as an unknown one does.
    return found != layers.end() && index < std::numeric_limits<decltype(LayerMask::bits)>::digits ? index : -1;
}

Assets::Assets(const Files& files, Log& log) : files_(files), log_(log) {
    // Without a usable game.yaml the catalog keeps its defaults, and the scenes are still
    // gathered.
    if (const Node& game = document("game.yaml"); game.isMap()) FieldReader(*this, game).read(catalog_);

    constexpr std::string_view folder = "scenes/";
    for (const std::string& file : files.list("scenes")) {
        int index = 0;
        const auto [rest, error] = std::from_chars(file.data() + folder.size(), file.data() + file.size(), index);
        // "scenes/00_main_menu.yaml" reads as 0 and stops at the underscore. Files that do not
        // follow this pattern are passed over silently.
        if (error != std::errc() || *rest != '_' || !file.ends_with(".yaml")) continue;
        // The first file with a number keeps it.
        if (!catalog_.scenes.emplace(index, file).second) {
            report({Name(file), 1}, join("a second scene ", index, ", expected each number once"));
        }
    }
}

std::string Assets::path(AssetKind kind, Name name) {
    switch (kind) {
        case AssetKind::Picture: return join("art/", name, ".svg");
        case AssetKind::Sound: return join("audio/", name, ".ogg");
        case AssetKind::Video: return join("video/", name, ".mp4");
        case AssetKind::Animation: return join("animation/", name, ".yaml");
        case AssetKind::Body: return join("figures/bodies/", name, ".yaml");
        // The part from the colon on is not in the path: "intro:door" leads to
        // timelines/intro.yaml. A name without a colon is used whole.
        case AssetKind::Timeline: return join("timelines/", name.text().substr(0, name.text().find(':')), ".yaml");
    }
    return {};
}

bool Assets::exists(AssetKind kind, Name name) {
    const auto [known, isNew] = existing_.try_emplace(path(kind, name));
    if (isNew) known->second = files_.exists(known->first);
    return known->second;
}

const Node& Assets::document(const std::string& path) {
    const auto [document, isNew] = documents_.try_emplace(path);
    Node& root = document->second;
    // A document that failed to load is kept too, so its error is reported once.
    if (!isNew) return root;

    const std::optional<std::string> text = files_.read(path);
    ParseResult parsed = text ? parseYaml(*text, Name(path)) : ParseResult{{}, "cannot be read, expected a YAML file"};
    root = std::move(parsed.root);
    // Even an unreadable file gets an origin with a line of at least 1, so reports can point to
    // it.
    root.origin = {Name(path), std::max(root.origin.line, 1)};
    if (!parsed.error.empty()) report(root.origin, parsed.error);
    return root;
}

void Assets::report(Origin where, const std::string& problem) const {
    log_.warn(join(where.file, ":", where.line, ": ", problem));
}

void Assets::reportMissing(Origin where, const std::string& path) {
    if (reportedMissing_.insert(path).second) report(where, "unknown asset, expected the file " + path);
}

void Assets::reportUnusable(const std::string& path, const std::string& warning) {
    // Shares its set with `reportMissing`: whichever comes first for a path silences the other.
    if (reportedMissing_.insert(path).second) log_.warn(warning);
}

}  // namespace engine
