#include "engine/data/asset_bundle.h"

#include <future>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/data/scene_builder.h"

namespace engine {
namespace {

/// Ample for the parser. Waiting a fixed time, not until it is done, keeps a run the same on every machine.
constexpr float parsingTime = 0.25F;

}  // namespace

Routine AssetBundle::load(std::string name) {
    unload();
    const std::string path = join("streaming/", name, ".yaml");
    const std::optional<std::string> text = world_.assets().files().read(path);
    if (!text) co_return;
    std::future<ParseResult> parsing = std::async(std::launch::async, parseYaml, *text, Name(path));
    co_await realSeconds(parsingTime);
    ParseResult parsed = parsing.get();
    if (parsed.error.empty()) {
        contents_ = std::move(parsed.root);
    } else {
        world_.assets().report(parsed.root.origin, parsed.error);
    }
}

Template AssetBundle::asset(Name name) const {
    const Node* written = contents_.find(name.text());
    return written ? world_.builder().buildTemplate(*written, name) : Template();
}

}  // namespace engine
