/*
 * Plays the game on spoilt saves and spoilt scene data, to find crashes, hangs and stores that do
 * not recover. Each case has its own seed, which steers the spoiling, the number of players and
 * the bot, and runs in a child process, so a crash ends that case alone. What all cases share, the
 * sound record or the lists of files behind the scenes, is prepared in the parent before the first
 * fork. Spoilt files are written to memory, and to a folder too if one is given to keep them.
 */
#include "playtest/stress/fuzz.h"

#include <set>

#include "engine/core/registry.h"
#include "engine/render/compose.h"
#include "engine/render/draw_list.h"
#include "engine/storage/bool_store.h"
#include "engine/storage/preferences.h"
#include "engine/storage/record.h"
#include "game/components.h"
#include "game/flow/state/front_end.h"
#include "game/flow/state/game_launcher.h"
#include "playtest/bot/bot.h"
#include "playtest/game_run.h"
#include "playtest/stress/child.h"
#include "playtest/stress/mutator.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int mostSecondsACase = 30;
// The least number of spoilt saves that a case reads before it plays on one.
constexpr int readsACase = 100;
constexpr const char* recordFile = "Save_0.pso";
constexpr const char* soundPreferences =
    R"({"p1current": 8, "p2current": 16, "CurVol": -4.5, "fxVol": 0.5, "difficulty": 1})";
constexpr const char* soundFlags = R"({"Level1": true, "Level2": false})";

/// The shipped assets, with a note of each YAML file that is read.
class WatchedAssets final : public Files {
public:
    bool exists(const std::string& path) const override { return shipped_.exists(path); }
    std::optional<std::string> read(const std::string& path) const override {
        if (path.ends_with(".yaml")) seen.insert(path);
        return shipped_.read(path);
    }
    bool write(const std::string& /*path*/, std::string_view /*bytes*/) override { return false; }
    std::vector<std::string> list(const std::string& folder) const override { return shipped_.list(folder); }
    std::string locate(const std::string& path) const override { return shipped_.locate(path); }

    // Mutable because read() is const and still has to take its note.
    mutable std::set<std::string> seen;

private:
    platform::DiskFiles shipped_{platform::assetFolder()};
};

// Seeds count up from the first: seed 40 with three cases plays 40, 41 and 42. The report names
// the seed of a failed case, so that it can be played again alone.
Report runCases(const FuzzOptions& options, const std::function<bool(std::uint64_t seed)>& play) {
    Report report;
    for (int index = 0; index < options.cases; ++index) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(index);
        // The work refers to local variables, which the child has in its own copy; what it changes
        // there does not reach the parent or the next case.
        const std::string trouble = Child([&] { return play(seed); }, mostSecondsACase).wait();
        if (!trouble.empty()) report.fail(join("the case with seed ", seed, " ", trouble));
    }
    report.add("cases", options.cases);
    return report;
}

// Called before the bytes are used, so after a crash the kept folder already holds what led to it.
void plant(Files& files, const std::string& path, const std::string& bytes, const FuzzOptions& options) {
    files.write(path, bytes);
    if (!options.keep.empty()) platform::DiskFiles(options.keep).write(path, bytes);
}

void letBotPlay(GameRun& run, int frames) {
    Bot bot(run.world(), run.options().players, run.options().seed);
    for (int frame = 0; frame < frames; ++frame) {
        bot.act();
        run.step();
        // Takes the drawing code through the odd state as well; the result is not needed.
        if (frame % 20 == 0) compose(run.world());
    }
}

/// Whatever the stores make of their files, they read back without complaint what they then write.
bool storesRecover(const Files& spoilt) {
    // The stores write to this layer, and the spoilt files beneath stay as they are for the checks
    // that follow.
    MemoryFiles files(&spoilt);
    // Complaints about the spoilt files are expected and go unread; only the second log must stay
    // empty.
    Log first;
    Preferences preferences(files, first);
    BoolStore flags(files, first);
    preferences.setInt("probe", 7);
    flags.set("probe", true);
    preferences.save();
    flags.save();
    Log second;
    return Preferences(files, second).getInt("probe") == 7 && BoolStore(files, second).get("probe") &&
           second.warnings().empty();
}

/// A record is either taken whole, and then survives being saved, or left as it was.
bool readsRecordSoundly(Component& record, const std::string& bytes) {
    // Compares the record as text, before and after, to notice a reading that was refused but
    // still changed something.
    const std::string before = recordToJson(record);
    const bool taken = overwriteFromJson(record, decodeTextRecord(bytes).value_or(""));
    const std::string after = recordToJson(record);
    return taken ? overwriteFromJson(record, after) && recordToJson(record) == after : after == before;
}

// Works on the child's copy of the record, so each case starts from the sound one. Answers false
// as soon as a store or the record misbehaves; a crash or a hang shows in how the child ends.
bool playSpoiltSaves(std::uint64_t seed, Component& record, const FuzzOptions& options) {
    const std::string soundRecord = recordToJson(record);
    Mutator mutator(seed);
    for (const std::string& text : {soundRecord, std::string(soundPreferences), std::string(soundFlags)}) {
        mutator.learn(text);
    }
    const auto spoil = [&](const std::string& text) {
        return mutator.oneIn(3) ? mutator.spoilBytes(text) : mutator.spoilTree(text);
    };

    MemoryFiles saves;
    bool playable = false;
    // It ends on a record that is accepted, since one that is refused leaves nothing odd to play with.
    for (int read = 0; read < readsACase || !playable; ++read) {
        const std::string framed = encodeTextRecord(spoil(soundRecord));
        // The text is spoilt before it is framed, so that the damage gets through the decoding to
        // the reader behind it. One time in four the frame is spoilt too, which tries the decoder
        // itself.
        plant(saves, recordFile, mutator.oneIn(4) ? mutator.spoilBytes(framed) : framed, options);
        plant(saves, "preferences.json", spoil(soundPreferences), options);
        plant(saves, "flags.json", spoil(soundFlags), options);
        const std::string bytes = *saves.read(recordFile);
        if (!storesRecover(saves) || !readsRecordSoundly(record, bytes)) return false;
        // The check above has already read these bytes; reading them again tells whether they were
        // accepted.
        playable = overwriteFromJson(record, decodeTextRecord(bytes).value_or(""));
    }

    const int players = mutator.oneIn(2) ? 1 : 2;
    GameRun run({.players = players, .seed = seed, .quiet = true, .saves = &saves});
    run.openMenu();
    const auto launcher = run.world().findByName("Launcher").component<game::GameLauncher>();
    players == 1 ? launcher->ContinueSingleplayer() : launcher->ContinueMultiPlayer();
    run.step();
    // If continuing did not lead out of the menu, a scene is launched outright, so that the bot
    // has something to play with the odd record.
    if (run.world().sceneIndex() == game::menuScene) run.launch("8");
    letBotPlay(run, 600);
    return true;
}

/// The files that a scene is made of, beyond those of the menu. The menu's are its own.
std::vector<std::string> filesBehind(int scene) {
    WatchedAssets assets;
    GameRun run({.players = 2, .assets = &assets});
    run.openMenu();
    if (scene != game::menuScene) {
        // Forgets what the menu read, so that only files read from the launch on are left.
        assets.seen.clear();
        run.launch(join(scene));
    }
    // Playing on also notes files that are read only in the course of the scene.
    letBotPlay(run, 600);
    // The set gives each file once and in sorted order, whatever the order of reading.
    return {assets.seen.begin(), assets.seen.end()};
}

bool playSpoiltScene(std::uint64_t seed, int scene, const std::vector<std::string>& files, const FuzzOptions& options) {
    const platform::DiskFiles shipped(platform::assetFolder());
    MemoryFiles assets(&shipped);
    Log log;
    Mutator mutator(seed);
    for (int count = 0; count < 12; ++count) mutator.learn(*shipped.read(mutator.pick(files)));
    // Teaches the mutator a freshly made record of every component type, beyond what the twelve
    // files happen to contain.
    for (const auto& type : game::components().types()) {
        mutator.learnComponent(type->name.string(), recordToJson(*type->make()));
    }
    // The loader goes on after a mistake, so one case can try many.
    const std::string sceneFile = Assets(shipped, log).catalog().scenes.at(scene);
    do {
        // The scene's own file gets an extra chance of one in eight, or it would be just one among
        // all those picked from.
        const std::string& file = mutator.oneIn(8) ? sceneFile : mutator.pick(files);
        // Read from the layer in memory and not from the shipped files, so a file picked twice is
        // spoilt further.
        const std::string text = *assets.read(file);
        plant(assets, file, mutator.oneIn(12) ? mutator.spoilBytes(text) : mutator.spoilTree(text), options);
    } while (!mutator.oneIn(32));

    GameRun run({.players = mutator.oneIn(2) ? 1 : 2, .seed = seed, .quiet = true, .assets = &assets});
    run.startAt(scene == game::menuScene ? "2" : join(scene));
    letBotPlay(run, 1200);
    return true;
}

}  // namespace

// The game stays alive through all cases because the record belongs to its world.
Report fuzzSaves(const FuzzOptions& options) {
    GameRun run({});
    Component& record = *game::SaveManager::load(run.world());
    return runCases(options, [&](std::uint64_t seed) { return playSpoiltSaves(seed, record, options); });
}

Report fuzzData(const FuzzOptions& options) {
    const std::size_t scenes = GameRun({}).world().assets().catalog().scenes.size();
    const auto sceneOf = [&](std::uint64_t seed) { return static_cast<int>(seed % scenes); };
    std::map<int, std::vector<std::string>> files;
    // Seeds follow one another, so the first cases fall on different scenes, and after as many
    // cases as scenes they repeat. With 20 scenes, seed 19 and three cases, these are scenes 19, 0
    // and 1. Each list is made once, and the children find it in their copy of the map.
    for (std::size_t index = 0; index < std::min<std::size_t>(options.cases, scenes); ++index) {
        files[sceneOf(options.seed + index)] = filesBehind(sceneOf(options.seed + index));
    }
    return runCases(options, [&](std::uint64_t seed) {
        return playSpoiltScene(seed, sceneOf(seed), files[sceneOf(seed)], options);
    });
}

}  // namespace playtest
