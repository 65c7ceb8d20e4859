// Tween costs per frame: the budget is 1,000 running tweens in under 0.2 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace {

// Whole frames with that many float tweens running (looping, so none finishes).
void FrameAdvancingFloatTweens(benchmark::State& state) {
    Engine::ResetEngine();
    std::vector<float> values(static_cast<size_t>(state.range(0)));
    for (float& value : values) {
        Engine::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::Step(1.0 / 60);  // start values read outside the measurement
    for (auto _ : state) Engine::Step(1.0 / 60);
    benchmark::DoNotOptimize(values.data());
    Engine::ResetEngine();
    Engine::Tweens::TotalActiveTweens();  // drops the tweens while the values they point at live
}
BENCHMARK(FrameAdvancingFloatTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with moves of scene objects, each setting a transform.
void FrameAdvancingMoveTweens(benchmark::State& state) {
    Engine::ResetEngine();
    for (int i = 0; i < state.range(0); ++i) {
        Engine::Transform* t = Engine::GameObject::Create("mover")->transform();
        Engine::Tweens::LocalMove(t, Engine::Vector3(5, 5, 0), 1.0f).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::Step(1.0 / 60);
    for (auto _ : state) Engine::Step(1.0 / 60);
    Engine::ResetEngine();
    Engine::Tweens::TotalActiveTweens();
}
BENCHMARK(FrameAdvancingMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
