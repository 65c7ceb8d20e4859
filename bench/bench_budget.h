#pragma once

#include <benchmark/benchmark.h>

#include <string>

// A benchmark's budget is a figure of an optimised build. The tests also run every benchmark
// once in the sanitised debug build, to see that each still runs; work takes several times
// longer there, so only the benchmark's own errors count.
#ifdef NDEBUG
inline constexpr bool kBudgetsApply = true;
#else
inline constexpr bool kBudgetsApply = false;
#endif

// A benchmark that fails (its set-up did not reach the state it measures, its start did not
// arrive, it went over its budget) says so in its "failed" counter and in its label,
// "FAILED: <why>", which scripts/test.sh looks for. Not with the library's SkipWithError: a run
// whose repetitions (--benchmark_repetitions) mix errors and measurements stops in the
// library's statistics, at a failed check or a crash, and takes the other benchmarks' figures
// with it.
inline void Fail(benchmark::State& state, const std::string& why) {
    state.counters["failed"] = 1;
    state.SetLabel("FAILED: " + why);
}

inline void FailOverBudget(benchmark::State& state, bool over, const char* what) {
    // The counter in every repetition, so that their mean says how many went over.
    if (!state.counters.count("failed")) state.counters["failed"] = 0;
    if (kBudgetsApply && over) Fail(state, what);
}

// A set-up that did not reach the state the benchmark measures fails once the loop has run its
// course, empty: the library also checks that every repetition ran as many iterations, and one
// that returned before its loop ran none.
inline void FailBeforeMeasuring(benchmark::State& state, const char* what) {
    for (auto _ : state) {
    }
    Fail(state, what);
}
