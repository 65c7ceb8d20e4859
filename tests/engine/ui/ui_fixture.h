/*
 * Gives UI tests a freshly reset screen, builders for rectangles and canvases, and vector
 * comparisons that allow for rounding. The builders return plain pointers to objects in the scene,
 * which a test can use as parents for further ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "support/engine_fixture.h"

// An empty engine on the default 1080 x 1920 screen, with helpers to build UI trees.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::Reset();
    }
    void TearDown() override {
        // The base fixture goes first, so the screen keeps the test's values until that is done.
        // The reset then stops them from reaching the next test.
        EngineTest::TearDown();
        Engine::Screen::Reset();
    }

    // The size is written as a size delta, so it equals the rectangle's size only while both
    // anchors coincide. The cast holds because the object is created with a RectTransform as its
    // transform.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent = nullptr,
                                       Engine::Vector2 size = {100, 100}) {
        auto* o = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        auto* rt = static_cast<Engine::RectTransform*>(o->transform());
        rt->SetSizeDelta(size);
        return rt;
    }

    static Engine::Canvas* OverlayCanvas(const std::string& name = "Canvas") {
        auto* o = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        return o->AddComponent<Engine::Canvas>();
    }
};

// Copies the value first, so the expression runs once, and the loop form makes the macro a single
// statement. A mismatch is reported with the expression's text and the test goes on.
#define EXPECT_VEC2(actual, ex, ey)                 \
    do {                                            \
        const Engine::Vector2 v_ = (actual);        \
        EXPECT_NEAR(v_.x, (ex), 1e-3f) << #actual;  \
        EXPECT_NEAR(v_.y, (ey), 1e-3f) << #actual;  \
    } while (0)

#define EXPECT_VEC3(actual, ex, ey, ez)             \
    do {                                            \
        const Engine::Vector3 v_ = (actual);        \
        EXPECT_NEAR(v_.x, (ex), 1e-3f) << #actual;  \
        EXPECT_NEAR(v_.y, (ey), 1e-3f) << #actual;  \
        EXPECT_NEAR(v_.z, (ez), 1e-3f) << #actual;  \
    } while (0)
