/*
 * Builds the game's data in one world and lets the components state their needs, then reports the
 * warnings of the run as problems. checkTree notes each component type it meets, so the list of
 * unused ones is complete only after the other passes. Template files are built but not walked,
 * and so do not count as use.
 */
#include "playtest/check.h"

#include <set>

#include "engine/core/population.h"
#include "engine/data/blueprint.h"
#include "engine/data/scene_builder.h"
#include "game/components.h"
#include "playtest/game_run.h"

namespace playtest {
namespace {

using namespace engine;

class DataCheck {
public:
    explicit DataCheck(World& world) : world_(world) {}

    /// Builds the scene beside the kept objects without waking it.
    void checkScene(const std::string& file) {
        // Otherwise the scenes would pile up, and a need could be met by an object of the scene
        // before.
        world_.population().clearScene(false);
        const std::vector<Object*> tops = world_.builder().buildScene(file);
        for (Object* top : tops) checkTree(*top, world_.population().sceneTops());
    }

    /// The templates that the game copies: resources, and those that scenes and other templates name.
    void checkUsedTemplates() {
        // The result is dropped: the call is made for what it loads, and so has to come before the
        // templates are read below.
        for (const Catalog::Resource& resource : world_.assets().catalog().resources) world_.resource(resource.name);
        // Goes over a copy, so that a template added during the checks cannot upset the loop by
        // rehashing the map. Such a latecomer is not visited.
        for (const auto& [path, top] : std::unordered_map(world_.builder().templates())) checkTree(*top, {});
    }

    /// Any template must at least be well formed, though a scene may have to complete it.
    void checkTemplateFiles() {
        for (const std::string& file : world_.assets().files().list("templates")) {
            world_.builder().buildTemplate(world_.assets().document(file), Name(file), true);
        }
    }

    void checkBundles() {
        for (const std::string& file : world_.assets().files().list("streaming")) {
            if (!file.ends_with(".yaml")) continue;
            // Each top entry of a bundle is a template of its own, named by its key.
            for (const Node& written : world_.assets().document(file).items) {
                checkTree(*world_.builder().buildTemplate(written, Name(written.key)), {});
            }
        }
    }

    std::vector<std::string> unusedComponents() const {
        std::vector<std::string> names;
        for (const auto& type : world_.registry().types()) {
            // Types are told apart by address, so both sides have to come from the same registry.
            if (!used_.contains(type.get())) names.push_back(type->name.string());
        }
        return names;
    }

private:
    void checkTree(Object& top, const std::vector<Object*>& scene) {
        top.walk([&](const Object& object) {
            for (const auto& component : object.components()) {
                used_.insert(&component->type());
                Needs needs(*component, scene);
                component->listNeeds(needs);
            }
        });
    }

    World& world_;
    std::set<const ComponentType*> used_;
};

}  // namespace

Report listComponents() {
    std::vector<std::string> names;
    for (const auto& type : game::components().types()) names.push_back(type->name.string());
    Report report;
    report.add("components", names);
    return report;
}

Report checkData() {
    GameRun run({});
    run.openMenu();
    DataCheck check(run.world());
    const auto& scenes = run.world().assets().catalog().scenes;
    // Scenes go first, since building them brings in templates that checkUsedTemplates then walks.
    // checkTemplateFiles goes last and so cannot add to what that pass sees.
    for (const auto& [index, file] : scenes) check.checkScene(file);
    check.checkBundles();
    check.checkUsedTemplates();
    check.checkTemplateFiles();

    Report report;
    if (!run.warnings().empty()) report.fail(join(run.warnings().size(), " problems in the data"));
    report.add("scenes", scenes.size());
    report.add("unused", check.unusedComponents());
    return report;
}

}  // namespace playtest
