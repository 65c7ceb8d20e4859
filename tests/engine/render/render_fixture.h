/*
 * Gives each rendering test a fresh engine with a fixed screen size and default sorting layers,
 * plus static builders for the objects it draws. A builder creates a game object, sets it up and
 * returns the component or transform the test will adjust further. Tests then compare what the
 * renderer produced, through the name list and the rectangle macro below. Screen size and sorting
 * layers are set by static calls, so they outlive a test unless they are reset.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/sprites.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sorting_layers.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"

// An empty engine on a small 400 x 300 screen, so pictures stay cheap, with builders for
// cameras, sprites and UI.
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::SortingLayers::Reset();
    }
    // The engine goes down first, while the screen and layers still hold the test's values. The
    // resets then keep those values from leaking into the next test.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::SortingLayers::Reset();
        Engine::Screen::Reset();
    }

    // A main camera at the origin seeing 3 world units up and down: 50 pixels a unit.
    static Engine::Camera* MakeCamera(const Engine::Color& background = Engine::Color(0.0f, 0.0f, 0.25f, 1.0f)) {
        auto* object = Engine::GameObject::Create("Main Camera");
        object->transform()->SetPosition(Engine::Vector3(0, 0, -10));
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetTaggedMainCamera(true);
        // At 50 pixels a unit the 400 pixel width shows 8 units, so x runs from -4 to 4 and y from
        // -3 to 3.
        camera->SetOrthographicSize(3.0f);
        camera->SetBackgroundColor(background);
        return camera;
    }

    static Engine::SpriteRenderer* MakeSprite(const std::string& name, const std::string& sprite, Engine::Vector3 position,
                                              int order = 0) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(Engine::Sprites::Get(sprite).get());
        renderer->SetSortingOrder(order);
        return renderer;
    }

    static Engine::Canvas* MakeCanvas(const std::string& name, int order = 0) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(order);
        return canvas;
    }

    // A rectangle of that size whose centre sits at (x, y) from its parent's centre.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 centre,
                                           Engine::Vector2 size) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        // The cast holds only because CreateWith gave the object a RectTransform. With a plain
        // Create it would be undefined behaviour.
        auto* rt = static_cast<Engine::RectTransform*>(object->transform());
        rt->SetAnchoredPosition(centre);
        rt->SetSizeDelta(size);
        return rt;
    }

    // Keeps the order of the commands, so one vector comparison checks both what is drawn and in
    // which sequence.
    static std::vector<std::string> Names(const Engine::DrawList& list) {
        std::vector<std::string> names;
        for (const auto& command : list.commands) names.push_back(command.name);
        return names;
    }
};

// Copies the value once, so an expression with side effects runs a single time. The do-while makes
// it one statement, usable in an unbraced if.
#define EXPECT_RECT(actual, ex, ey, ew, eh)             \
    do {                                                \
        const Engine::Rect r_ = (actual);               \
        EXPECT_NEAR(r_.x, (ex), 0.01f) << #actual;      \
        EXPECT_NEAR(r_.y, (ey), 0.01f) << #actual;      \
        EXPECT_NEAR(r_.width, (ew), 0.01f) << #actual;  \
        EXPECT_NEAR(r_.height, (eh), 0.01f) << #actual; \
    } while (0)
