#pragma once

#include <benchmark/benchmark.h>

// A benchmark's budget is a figure of an optimised build. The tests also run every benchmark
// once in the sanitised debug build, to see that each still runs; work takes several times
// longer there, so only the benchmark's own errors count.
#ifdef NDEBUG
inline constexpr bool kBudgetsApply = true;
#else
inline constexpr bool kBudgetsApply = false;
#endif

inline void FailOverBudget(benchmark::State& state, bool over, const char* what) {
    if (kBudgetsApply && over) state.SkipWithError(what);
}
