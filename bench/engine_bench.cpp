// Frame-loop costs the game's budget rests on. Built with the project, run by hand:
//   build/release-bench/bench/engine_bench   (see docs/performance.md)

#include <benchmark/benchmark.h>

#include "engine/core/ref.h"
#include "engine/loop/engine.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"

namespace {

struct Idle : Engine::Behaviour {
    void Update() override {}
};

struct Looper : Engine::Behaviour {
    int64_t resumes = 0;
    // The loop never returns, so a started routine does not finish by itself and stays there to be
    // resumed in the measured frames. It suspends before it counts: the run up to the first
    // co_await adds nothing to resumes.
    Engine::Routine Loop() {
        for (;;) {
            co_await Engine::NextFrame{};
            ++resumes;
        }
    }
};

void FrameWithIdleBehaviours(benchmark::State& state) {
    Engine::ResetEngine();
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("idle")->AddComponent<Idle>();
    Engine::Step(1.0 / 60);  // Start runs once, outside the measurement
    for (auto _ : state) Engine::Step(1.0 / 60);
    Engine::ResetEngine();
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameResumingRoutines(benchmark::State& state) {
    Engine::ResetEngine();
    auto* owner = Engine::GameObject::Create("routines")->AddComponent<Looper>();
    // The routines share one Looper and so one counter: 1000 routines resumed once each add 1000
    // to resumes.
    for (int i = 0; i < state.range(0); ++i) owner->StartCoroutine(owner->Loop());
    Engine::Step(1.0 / 60);
    for (auto _ : state) Engine::Step(1.0 / 60);
    benchmark::DoNotOptimize(owner->resumes);
    Engine::ResetEngine();
}
BENCHMARK(FrameResumingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameEmpty(benchmark::State& state) {
    Engine::ResetEngine();
    // No object is created after the reset, so this is the bare cost of a step, a baseline for the
    // two frame benchmarks above.
    for (auto _ : state) Engine::Step(1.0 / 60);
}
BENCHMARK(FrameEmpty)->Unit(benchmark::kMicrosecond);

void RefDereference(benchmark::State& state) {
    Engine::ResetEngine();
    Engine::Ref<Engine::GameObject> ref = Engine::GameObject::Create("target");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ref.get());
        // Makes the compiler assume memory has changed, so it can't read the reference once and
        // reuse the answer in later passes.
        benchmark::ClobberMemory();
    }
    Engine::ResetEngine();
}
BENCHMARK(RefDereference);

}  // namespace
