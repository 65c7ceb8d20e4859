// The event system's ray test over a full screen of UI: every pointer step of every frame
// pays it once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace {

using namespace Engine;

// 2,000 graphics on one overlay canvas: a grid of 40 x 50 cells over the 1080 x 1920
// screen, or (stacked) all of them on top of each other under the pointer.
EventSystem* BuildScreen(bool stacked) {
    ResetEngine();
    Screen::Reset();
    auto* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    constexpr int kColumns = 40, kRows = 50;
    const float w = 1080.0f / kColumns, h = 1920.0f / kRows;
    for (int row = 0; row < kRows; ++row) {
        auto* rowObject = GameObject::CreateWith<RectTransform>("Row", canvasObject->transform());
        for (int column = 0; column < kColumns; ++column) {
            auto* object = GameObject::CreateWith<RectTransform>("Cell", rowObject->transform());
            auto* rect = static_cast<RectTransform*>(object->transform());
            rect->SetSizeDelta({stacked ? 400.0f : w, stacked ? 400.0f : h});
            if (!stacked) rect->SetAnchoredPosition({(column + 0.5f) * w - 540.0f, (row + 0.5f) * h - 960.0f});
            object->AddComponent<Graphic>();
        }
    }
    auto* system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Step(1.0 / 60);  // canvases and draw lists settle outside the measurement
    return system;
}

void RaycastAllOverUiGraphics(benchmark::State& state) {
    const bool stacked = state.range(0) != 0;
    EventSystem* system = BuildScreen(stacked);
    PointerEventData data(system);
    std::vector<RaycastResult> results;
    // The pointer wanders, as a finger does, so no answer is reused: across the screen, or
    // within the stack.
    const float left = stacked ? 400.0f : 40.0f, span = stacked ? 280.0f : 1000.0f;
    float x = 0.0f;
    for (auto _ : state) {
        x = x >= span ? 0.0f : x + 7.0f;
        data.position = Vector2(left + x, 960.0f);
        system->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
    ResetEngine();
}
BENCHMARK(RaycastAllOverUiGraphics)->ArgName("stacked")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
