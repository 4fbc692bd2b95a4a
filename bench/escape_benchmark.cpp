// vemra3's exact escape counts over its whole grid against the same loop with the plain modulus.
#include <benchmark/benchmark.h>

#include "bench/bench_support.hpp"
#include "bench/escape_counts.hpp"
#include "common/full_square_axis.hpp"
#include "tests/support/plot_grid.hpp"

namespace {

const std::vector<float> axis = axisValues(fullSquareAxis());

// A pass that returns a total other than the grid's is not the work measured: stop the benchmark.
bool checkTotal(benchmark::State& state, std::int64_t total) {
  benchmark::DoNotOptimize(total);
  if (total == referenceStepTotal) return true;
  state.SkipWithError("the counts do not add up to the reference total");
  return false;
}

template <class Count>
void runPasses(benchmark::State& state, Count count) {
  for (auto _ : state) {
    if (!checkTotal(state, gridTotal(axis, count))) break;
  }
  state.counters["points_per_s"] =
      benchmark::Counter(static_cast<double>(axis.size() * axis.size()),
                         benchmark::Counter::kIsIterationInvariantRate);
}

void exactEscape(benchmark::State& state) { runPasses(state, exactPointCount); }
void plainEscape(benchmark::State& state) { runPasses(state, plainPointCount); }

// Both loops in each iteration, in alternating order, so that the ratio sees the same machine.
void exactOverPlain(benchmark::State& state) {
  double exactSeconds = 0.0;
  double plainSeconds = 0.0;
  bool exactFirst = true;
  for (auto _ : state) {
    std::int64_t exactTotal = 0;
    std::int64_t plainTotal = 0;
    const auto exact = [&] { exactTotal = gridTotal(axis, exactPointCount); };
    const auto plain = [&] { plainTotal = gridTotal(axis, plainPointCount); };
    if (exactFirst) {
      exactSeconds += secondsOf(exact);
      plainSeconds += secondsOf(plain);
    } else {
      plainSeconds += secondsOf(plain);
      exactSeconds += secondsOf(exact);
    }
    exactFirst = !exactFirst;
    if (!checkTotal(state, exactTotal) || !checkTotal(state, plainTotal)) break;
  }
  const auto perPass = benchmark::Counter::kAvgIterations;
  state.counters["exact_ms"] = benchmark::Counter(exactSeconds * 1e3, perPass);
  state.counters["plain_ms"] = benchmark::Counter(plainSeconds * 1e3, perPass);
  state.counters["ratio"] = exactSeconds / plainSeconds;
}

}  // namespace

BENCHMARK(exactEscape)->Unit(benchmark::kMillisecond);
BENCHMARK(plainEscape)->Unit(benchmark::kMillisecond);
BENCHMARK(exactOverPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
