// vemra3's paints through a GL that does nothing: what computing and keeping the points adds to
// the first paint, against the plain escape loop and the first touch of a list's worth of memory.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/mman.h>

#include <array>

#include "bench/bench_support.hpp"
#include "bench/escape_counts.hpp"
#include "common/full_square_axis.hpp"
#include "common/point_display.hpp"
#include "tests/support/plot_grid.hpp"
#include "vemra3/vemra3.hpp"

namespace {

const std::vector<float> axis = axisValues(fullSquareAxis());
const std::size_t pointTotal = axis.size() * axis.size();

// vemra3's display on a list of the benchmark's own.
void paint(PointList& list) {
  displayPoints(list, vemra3::outerAxis, vemra3::innerAxis, vemra3::pointColor);
}

// Red, green, blue, yellow, magenta, cyan over the whole grid.
constexpr std::array<std::size_t, 6> referenceColorTotals{192'775, 164'342, 104'404,
                                                          204'672, 185'510, 150'298};

bool hasReferenceColors(const PointList& list) {
  std::array<std::size_t, 6> totals{};
  for (const ColoredPoint& point : list.points) {
    const Color3 c = point.color;
    const std::size_t index = c.r == 1.0f ? (c.g == 1.0f   ? 3
                                             : c.b == 1.0f ? 4
                                                           : 0)
                                          : (c.g == 1.0f ? (c.b == 1.0f ? 5 : 1) : 2);
    ++totals[index];
  }
  return list.points.size() == pointTotal && totals == referenceColorTotals;
}

// A first paint from a fresh list. The list is released and its memory handed back to the system
// outside the timing, so that every first paint faults its pages in as the program's does.
double firstPaintSeconds(benchmark::State& state) {
  double seconds = 0.0;
  {
    PointList list;
    seconds = secondsOf([&] { paint(list); });
    if (!hasReferenceColors(list)) state.SkipWithError("the first paint kept other points");
  }
  malloc_trim(0);
  return seconds;
}

double laterPaintSeconds(PointList& built) {
  return secondsOf([&] { paint(built); });
}

double plainLoopSeconds(benchmark::State& state) {
  std::int64_t total = 0;
  const double seconds = secondsOf([&] { total = gridTotal(axis, plainPointCount); });
  benchmark::DoNotOptimize(total);
  if (total != referenceStepTotal) state.SkipWithError("the plain counts differ");
  return seconds;
}

// 24 bytes a point written once into pages the process has not touched before.
double freshBufferSeconds(benchmark::State& state) {
  const std::size_t bytes = pointTotal * sizeof(ColoredPoint);
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    state.SkipWithError("mmap failed");
    return 0.0;
  }
  auto* points = static_cast<ColoredPoint*>(memory);
  const double seconds = secondsOf([&] {
    std::size_t i = 0;
    for (const float x : axis) {
      for (const float y : axis) points[i++] = {pointVertex(x, y), {x, y, x}};
    }
    benchmark::ClobberMemory();
  });
  munmap(memory, bytes);
  return seconds;
}

PointList& builtList() {
  static PointList list;
  if (!list.built) paint(list);
  return list;
}

void firstPaint(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(firstPaintSeconds(state));
  // What the kept list takes from the heap, blocks and their bookkeeping included.
  const std::size_t before = mallinfo2().uordblks;
  PointList list;
  paint(list);
  const std::size_t after = mallinfo2().uordblks;
  state.counters["list_bytes_per_point"] =
      static_cast<double>(after - before) / static_cast<double>(pointTotal);
}

void laterPaint(benchmark::State& state) {
  PointList& list = builtList();
  for (auto _ : state) state.SetIterationTime(laterPaintSeconds(list));
}

void plainLoop(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(plainLoopSeconds(state));
}

void freshBuffer(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(freshBufferSeconds(state));
}

// All four in each iteration: (first - later) / (plain loop + fresh buffer).
void paintBudget(benchmark::State& state) {
  PointList& list = builtList();
  double first = 0.0;
  double later = 0.0;
  double plain = 0.0;
  double buffer = 0.0;
  for (auto _ : state) {
    const double passes[] = {firstPaintSeconds(state), laterPaintSeconds(list),
                             plainLoopSeconds(state), freshBufferSeconds(state)};
    first += passes[0];
    later += passes[1];
    plain += passes[2];
    buffer += passes[3];
    state.SetIterationTime(passes[0] + passes[1] + passes[2] + passes[3]);
  }
  const auto perPass = benchmark::Counter::kAvgIterations;
  state.counters["first_ms"] = benchmark::Counter(first * 1e3, perPass);
  state.counters["later_ms"] = benchmark::Counter(later * 1e3, perPass);
  state.counters["plain_ms"] = benchmark::Counter(plain * 1e3, perPass);
  state.counters["buffer_ms"] = benchmark::Counter(buffer * 1e3, perPass);
  state.counters["ratio"] = (first - later) / (plain + buffer);
}

}  // namespace

BENCHMARK(firstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(laterPaint)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(plainLoop)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(freshBuffer)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(paintBudget)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

BENCHMARK_MAIN();
