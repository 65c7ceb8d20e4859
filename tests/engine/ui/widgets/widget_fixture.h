#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/input_injector.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "support/engine_fixture.h"

// A 1080 x 1920 screen with an overlay canvas (one canvas unit to a pixel, so world points
// are screen pixels) that takes pointer input, and an event system. Widgets are placed by
// their offset from the screen's centre.
class WidgetTest : public EngineTest {
protected:
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* eventSystem = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Screen::Reset();
    }

    static constexpr Engine::Vector2 kCentre{540.0f, 960.0f};
    static Engine::Vector2 At(float dx, float dy) { return {kCentre.x + dx, kCentre.y + dy}; }

    // A rectangle around the centre of its parent (of the canvas when none is given).
    Engine::RectTransform* Rect(const std::string& name, Engine::Vector2 size, Engine::Vector2 offset = {},
                                Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent ? parent : canvas->transform());
        auto* rect = static_cast<Engine::RectTransform*>(object->transform());
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return rect;
    }
    // The same with an image, so the pointer can hit it.
    Engine::RectTransform* Panel(const std::string& name, Engine::Vector2 size, Engine::Vector2 offset = {},
                                 Engine::Transform* parent = nullptr) {
        Engine::RectTransform* rect = Rect(name, size, offset, parent);
        rect->gameObject()->AddComponent<Engine::Image>();
        return rect;
    }
    static Engine::RectTransform* Stretch(Engine::RectTransform* rect) {
        rect->SetRectValues({0, 0}, {1, 1}, {0, 0}, {0, 0});
        return rect;
    }

    static void Frame() { Engine::Step(1.0 / 60.0); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static void Tap(Engine::Vector2 at) {
        Engine::InputInjector::Tap(at);
        Frame();
    }
    // Press, move through the points one frame each, release at the last.
    static void Drag(Engine::Vector2 from, const std::vector<Engine::Vector2>& through, bool release = true) {
        Engine::InputInjector::PointerDown(from);
        Frame();
        for (const auto& p : through) {
            Engine::InputInjector::PointerMove(p);
            Frame();
        }
        if (release) {
            Engine::InputInjector::PointerUp(through.empty() ? from : through.back());
            Frame();
        }
    }
};
