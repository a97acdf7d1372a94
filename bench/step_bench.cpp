// The game's own work, with nothing drawn.
#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/log.hpp"
#include "late_game.hpp"
#include "play/delivered_count.hpp"
#include "routes/map_probe.hpp"
#include "support/sync_hook.hpp"

namespace {

// Atomic because any thread may allocate. Relaxed order is enough, as no other data depends on the
// count.
std::atomic<std::int64_t> allocations = 0;

}  // namespace

// NOLINTBEGIN(*-no-malloc): replaced only to count.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard array form of new calls this one by default, so arrays are counted too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
// Both forms of delete are replaced along with new, since memory from malloc must go back through
// free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
// NOLINTEND(*-no-malloc)

namespace velarion {
namespace {

// Runs with 15, 30 and 60 airports to show how a step's cost grows with the map. Counting planes
// and restocking happen outside the timed call.
void LateGameStep(benchmark::State& state) {
    LateGame late(static_cast<std::size_t>(state.range(0)));
    Timings steps;
    double worstDeparture = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const int flying = late.planesFlying();
        const double seconds = steps.time([&] { late.game().step(); });
        state.SetIterationTime(seconds);
        // More planes in the air than before the step means that one left during it. The counter
        // stays 0 if that is never seen.
        if (late.planesFlying() > flying) worstDeparture = std::max(worstDeparture, seconds);
        late.restock();
    }
    steps.report(state);
    state.counters["worst departure"] = worstDeparture;
}
BENCHMARK(LateGameStep)->ArgName("airports")->Arg(15)->Arg(30)->Arg(60)->Iterations(20'000)->UseManualTime();

/// Steps that each set a new best result, twenty a second, on a disk that takes 30 ms over a sync.
void RecordStepOnASlowDisk(benchmark::State& state) {
    using namespace std::chrono_literals;
    LateGame late(30);
    auto& count = late.game().scene().tagged(tag::buttonManager).get<pocetPrepravenych>();
    // The hook sleeps before it answers, so a step that waited for a sync itself would show at
    // least 0.03 s.
    const SyncHook slowDisk([] {
        std::this_thread::sleep_for(30ms);
        return true;
    });
    Timings steps;
    for ([[maybe_unused]] const auto iteration : state) {
        // Raised before the step, so that each timed step finds a new count.
        ++count.pocet_Prepravenych;
        state.SetIterationTime(steps.time([&] { late.game().step(); }));
        // Longer than the 30 ms of the slow sync, which leaves time for one to finish between
        // steps.
        std::this_thread::sleep_for(50ms);
    }
    steps.report(state);
}
BENCHMARK(RecordStepOnASlowDisk)->Iterations(100)->UseManualTime();

void LayingATrack(benchmark::State& state) {
    LateGame late(30);
    auto& line = late.game().scene().create("In hand").add<Line>(0.2f, black);
    // Sized before the loop, so that growing the line to this length is not counted as part of
    // laying it.
    line.points.resize(TrackPoints().size());
    // A fixed seed gives the same sequence of end points in each run.
    Random random(1);
    std::int64_t made = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::int64_t before = allocations;
        layLine(line, {}, Vec2{random.real(-12, 12), random.real(-6, 6)}, {});
        // Takes the difference around the one call, which leaves out what the benchmark library
        // allocates. The counter is the total over all iterations, not an average.
        made += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(LayingATrack);

}  // namespace
}  // namespace velarion

// Written out to quieten the log and to set the exit status. A failing button handler is logged
// and not thrown, so a benchmark can run to its end and the program still report failure.
int main(int argc, char** argv) {
    velarion::log::setThreshold(velarion::log::Level::warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return velarion::log::errorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
