#include "playtest/stress/kills.h"

#include <sys/mman.h>

#include <atomic>
#include <thread>

#include "engine/storage/bool_store.h"
#include "engine/storage/preferences.h"
#include "game/flow/state/record_keeper.h"
#include "game/flow/state/save_manager.h"
#include "playtest/stress/child.h"

namespace playtest {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// The states that are saved have numbers. These are the ones in the preferences, the flags and the record.
using Numbers = std::array<int, 3>;
constexpr int flagBits = 24;

/// What the game tells its killer, in memory that both share.
struct Diary {
    Numbers found{};
    bool warned = false;
    std::atomic<bool> started = false;
    std::array<std::atomic<int>, 3> saved{};
};

auto shareDiary() {
    void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    const auto release = [](Diary* diary) { munmap(diary, sizeof(Diary)); };
    return std::unique_ptr<Diary, decltype(release)>(new (memory) Diary, release);
}

Numbers readNumbers(World& world) {
    int flags = 0;
    for (int bit = 0; bit < flagBits; ++bit) flags |= world.boolStore().get(join("bit", bit)) ? 1 << bit : 0;
    return {world.preferences().getInt("number"), flags,
            std::atoi(game::SaveManager::load(world)->playerOneName.c_str())};
}

void saveNext(World& world, Diary& diary) {
    world.preferences().setInt("number", diary.saved[0] + 1);
    world.preferences().save();
    ++diary.saved[0];

    const int flags = diary.saved[1] + 1;
    for (int bit = 0; bit < flagBits; ++bit) world.boolStore().set(join("bit", bit), (flags >> bit & 1) != 0);
    world.boolStore().save();
    ++diary.saved[1];

    game::SaveManager::load(world)->playerOneName = join(diary.saved[2] + 1);
    const auto keeper = world.findByName("State").component<game::persistSO>();
    keeper.setEnabled(false);  // As quitting does.
    ++diary.saved[2];
    keeper.setEnabled(true);
}

[[noreturn]] bool startAndSaveForEver(const GameOptions& options, Diary& diary) {
    GameRun run(options);
    run.openMenu();
    diary.found = readNumbers(run.world());
    diary.warned = !run.warnings().empty();
    std::ranges::copy(diary.found, diary.saved.begin());
    diary.started = true;
    while (true) saveNext(run.world(), diary);
}

/// Answers how long it took, or nothing if patience ran out.
std::optional<std::chrono::duration<float>> waitUntil(const std::function<bool()>& condition) {
    const auto began = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() > began + 2min) return {};
        std::this_thread::sleep_for(200us);
    }
    return std::chrono::steady_clock::now() - began;
}

}  // namespace

Report killWhileSaving(const GameOptions& options, int times) {
    Report report;
    Random random(options.seed);
    Numbers saved{};
    int newStates = 0;
    // One start more than there are kills, to see what the last one left.
    for (int start = 0; start <= times && report.ok(); ++start) {
        const auto diary = shareDiary();
        Child game([&] { return startAndSaveForEver(options, *diary); }, 60);
        if (!waitUntil([&] { return diary->started.load(); }) || diary->warned) {
            report.fail(join("no clean start after kill ", start));
            break;
        }
        // One round of saving is timed, so that the kill falls anywhere in the next, however slow the disk.
        const auto round = waitUntil([&] { return diary->saved[2] > diary->found[2]; });
        std::this_thread::sleep_for(round.value_or(0s) * random.real(0, 1));
        game.kill();

        for (std::size_t file = 0; file < saved.size(); ++file) {
            const int ahead = start == 0 ? 0 : diary->found[file] - saved[file];
            if (ahead != 0 && ahead != 1) {
                report.fail(join("kill ", start, " left state ", diary->found[file], " after state ", saved[file]));
            }
            newStates += ahead;
            saved[file] = diary->saved[file];
        }
    }
    report.add("kills", times);
    report.add("saves", saved[0] + saved[1] + saved[2]);
    report.add("found_new_state", newStates);
    return report;
}

}  // namespace playtest
