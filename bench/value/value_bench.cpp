// Val, Str and variant arithmetic run on every click and every 16 ms tick. Each benchmark reports
// "allocs", the heap allocations per call, counted at malloc: it must stay 0 for Val and the
// arithmetic, and 1 (the result text) for Str and the caption text.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

#include "runtime/value/math.h"
#include "runtime/value/numbers.h"

// glibc's own entry points. The replacements below go through them, since calling malloc inside
// malloc would recurse without end. Blocks still come from glibc's heap, so free needs no
// replacement.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);

namespace {
std::atomic<long> allocations{0};
}

extern "C" void* malloc(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

// A call counts even when the block grows in place, so a text built up in steps shows more than
// one.
extern "C" void* realloc(void* p, std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}

namespace {

using namespace forms;

// The difference in the count is divided by the iterations: 3000 calls over 1000 iterations give
// 3. Callers make their operands beforehand, which keeps those allocations out of the figure.
template <class F>
void measure(benchmark::State& state, F&& body) {
  const long before = allocations.load();
  for (auto _ : state) body();
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void BM_Val(benchmark::State& state) {
  const QString text = QStringLiteral(" -12 345.678e-2 kg");
  measure(state, [&] { benchmark::DoNotOptimize(Val(text)); });
}

void BM_ValHex(benchmark::State& state) {
  const QString text = QStringLiteral("&HFFFF");
  measure(state, [&] { benchmark::DoNotOptimize(Val(text)); });
}

void BM_StrDouble(benchmark::State& state) {
  const Variant v = Double(-17.777777777777779);
  measure(state, [&] { benchmark::DoNotOptimize(Str(v)); });
}

void BM_StrSingle(benchmark::State& state) {
  const Variant v = Single(-35152260.0f);
  measure(state, [&] { benchmark::DoNotOptimize(Str(v)); });
}

void BM_CaptionText(benchmark::State& state) {
  const Variant v = Double(0.630957344480193);
  measure(state, [&] { benchmark::DoNotOptimize(toText(v)); });
}

void BM_VariantFormula(benchmark::State& state) {
  Variant x = Double(2);
  measure(state, [&] {
    // Makes the compiler treat x as changed, so the formula is worked out anew in each iteration.
    benchmark::DoNotOptimize(x);
    Variant y = Double(0.3) * x + Integer(5) * power(x, Integer(2));
    benchmark::DoNotOptimize(y);
  });
}

void BM_VariantDrift(benchmark::State& state) {
  // Kept across iterations, so the sum grows by 2 a call instead of repeating one addition.
  Variant drift;
  measure(state, [&] {
    drift = drift + Integer(2);
    benchmark::DoNotOptimize(toSingle(Variant(Single(9960)) - drift));
  });
}

void BM_TextArithmetic(benchmark::State& state) {
  // Stays text, so each call pays for the conversion to a number: (98.6 - 32) * 5 / 9 = 37.
  const Variant f = QStringLiteral("98.6");
  measure(state, [&] { benchmark::DoNotOptimize((f - Integer(32)) * Integer(5) / Integer(9)); });
}

BENCHMARK(BM_Val);
BENCHMARK(BM_ValHex);
BENCHMARK(BM_StrDouble);
BENCHMARK(BM_StrSingle);
BENCHMARK(BM_CaptionText);
BENCHMARK(BM_VariantFormula);
BENCHMARK(BM_VariantDrift);
BENCHMARK(BM_TextArithmetic);

}  // namespace

BENCHMARK_MAIN();
