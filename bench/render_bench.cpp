// Drawing costs: the budget is a frame of 500 sprites and 200 texts offscreen in under 4 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/sprites.h"
#include "engine/loop/engine.h"
#include "engine/io/temp_data_path.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"

namespace {

// A board-like screen at the game's 1080 x 1920: a grid of 500 placeholder sprites of 20
// kinds, 80 pixels each, and 200 labels of distinct text on an overlay canvas.
void BuildScene(int sprites, int texts) {
    Engine::ResetEngine();
    Engine::Screen::Reset();
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition(Engine::Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    for (int i = 0; i < sprites; ++i) {
        auto* object = Engine::GameObject::Create("sprite");
        const float x = -5.0f + static_cast<float>(i % 20) * 0.5f;
        const float y = -8.5f + static_cast<float>(i / 20) * 0.7f;
        object->transform()->SetPosition(Engine::Vector3(x, y, 0));
        object->transform()->SetLocalScale(Engine::Vector3(0.8f, 0.8f, 1));
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprites::Get("items/kind_" + std::to_string(i % 20)).get());
        renderer->SetSortingOrder(i % 7);
    }
    auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    for (int i = 0; i < texts; ++i) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("label", canvasObject->transform());
        auto* rt = static_cast<Engine::RectTransform*>(object->transform());
        rt->SetAnchoredPosition(Engine::Vector2(-400.0f + static_cast<float>(i % 4) * 270.0f,
                                                -900.0f + static_cast<float>(i / 4) * 36.0f));
        rt->SetSizeDelta(Engine::Vector2(260, 34));
        auto* text = object->AddComponent<Engine::Text>();
        text->SetText("Label " + std::to_string(i) + ": " + std::to_string(i * 37));
        text->SetFontSize(26);
    }
    Engine::Step(1.0 / 60);
}

// A whole frame drawn offscreen: draw list, then pixels.
void RenderFrameOffscreen(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::RenderSystem::RenderOffscreen();  // textures made outside the measurement
    for (auto _ : state) benchmark::DoNotOptimize(Engine::RenderSystem::RenderOffscreen());
    Engine::RenderSystem::Shutdown();
    Engine::ResetEngine();
}
BENCHMARK(RenderFrameOffscreen)->Args({500, 200})->Unit(benchmark::kMillisecond);
// The same frame's CPU time over every drawing thread: the work itself, which a loaded
// machine's scheduling does not change as it changes the wall time above.
BENCHMARK(RenderFrameOffscreen)
    ->Args({500, 200})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// That frame written as the screenshot's PNG (the file on the disk of the data folder).
void WriteTheFramePng(benchmark::State& state) {
    Engine::ScopedTempDataPath folder;
    BuildScene(500, 200);
    SDL_Surface* frame = Engine::RenderSystem::RenderOffscreen();
    if (!frame) state.SkipWithError("the frame could not be drawn offscreen");
    for (auto _ : state) {
        if (!frame) break;
        const std::string error = Engine::PngWriter::Write(frame, folder.Path() / "frame.png");
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    Engine::RenderSystem::Shutdown();
    Engine::ResetEngine();
}
BENCHMARK(WriteTheFramePng)->Unit(benchmark::kMillisecond);

// The draw list alone, the part that walks the scene.
void BuildDrawList(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::DrawListBuilder::Build());
    Engine::ResetEngine();
}
BENCHMARK(BuildDrawList)->Args({500, 200})->Unit(benchmark::kMicrosecond);

}  // namespace
