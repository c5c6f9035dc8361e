// What must not grow with the size of the world. Run build/engine_benchmarks and compare the rows of each.

#include <benchmark/benchmark.h>

#include "engine/core/host.h"
#include "engine/core/memory_files.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace {

using namespace engine;

struct Sleeper : Component {
    // At 1/60 s a frame this wait lasts about 6e10 frames, so no routine ends while the benchmark
    // runs.
    static Routine sleep() { co_await seconds(1e9F); }
};

Registry sleeperRegistry() {
    Registry registry;
    registerEngine(registry);
    registry.add<Sleeper>("Sleeper");
    return registry;
}

// Members are built in the order written: assets takes files and log, and world takes the other
// five, so world must stay last.
struct EmptyWorld {
    Registry registry = sleeperRegistry();
    MemoryFiles files;
    Log log;
    Host host;
    Assets assets{files, log};
    World world{{registry, assets, files, host, log}};
};

void lookUpByTag(benchmark::State& state) {
    EmptyWorld empty;
    for (int count = 0; count < state.range(0); ++count) empty.world.createEmpty("bystander");
    // The one match is made last, so a search by age would have to pass every bystander first.
    empty.world.createEmpty("fighter").setTag("Player");
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(empty.world.findByTag("Player"));
}
BENCHMARK(lookUpByTag)->Arg(100)->Arg(10'000);

void frameWithWaitingRoutines(benchmark::State& state) {
    EmptyWorld empty;
    auto& sleeper = empty.world.createEmpty("sleeper").add<Sleeper>();
    for (int count = 0; count < state.range(0); ++count) sleeper.start(Sleeper::sleep());
    for ([[maybe_unused]] auto round : state) empty.world.frame(1.F / 60);
}
// The row for 0 is the bare cost of a frame; what the second row adds is the price of 10'000
// waiting routines.
BENCHMARK(frameWithWaitingRoutines)->Arg(0)->Arg(10'000);

}  // namespace
