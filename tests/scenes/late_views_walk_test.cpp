#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/main_scene_button_walk.h"
#include "support/shipped_game/scene_taps.h"
#include "ui/views/base_view.h"

using namespace ButtonWalk;
using SceneTaps::ButtonUnder;
using SceneTaps::Click;

namespace {

// The views the main scene builds only when a player first opens them, each with the map
// screen's button that opens it.
struct LateOpened {
    const char* view;
    const char* button;
};
constexpr LateOpened kLateViews[] = {
    {"DiscoveryView", "DiscoveryButton"},
};

// The popup canvas's view of that name, switched on or not; nullptr while it is not built.
Engine::GameObject* ViewNamed(Engine::GameObject* canvas, const std::string& name) {
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        if (Engine::GameObject* child = canvas->transform()->GetChild(i)->gameObject(); child->name() == name)
            return child;
    return nullptr;
}

int OpenViewsOn(Engine::GameObject* canvas) {
    int open = 0;
    for (Orvyn::UI::BaseView* view : canvas->GetComponentsInChildren<Orvyn::UI::BaseView>(false))
        if (view->IsActive()) ++open;
    return open;
}

}  // namespace

// The start arrives on the map with none of the late views built, each stood in for in the
// scene's library (a view made late without a row here fails). Each then opens
// through its own button as a player taps it: built on that tap, in its place on the popup
// canvas, drawn, the only view open, and closed by its close button.
TEST_F(ButtonWalkTest, TheStartBuildsNoLateViewAndEachOpensThroughItsButtonDrawn) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    Engine::GameObject* home = MainRoot("HomeCanvas");
    Engine::GameObject* canvas = MainRoot("Canvas");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), std::size(kLateViews));
    for (const LateOpened& late : kLateViews) {
        SCOPED_TRACE(late.view);
        EXPECT_EQ(ViewNamed(canvas, late.view), nullptr) << "built with the scene";
    }
    ASSERT_EQ(OpenViewsOn(canvas), 0) << "a view stands over the map";

    for (const LateOpened& late : kLateViews) {
        SCOPED_TRACE(late.view);
        Click(ButtonUnder(home->transform(), late.button), kDt);
        Seconds(1);
        Engine::GameObject* view = ViewNamed(canvas, late.view);
        ASSERT_NE(view, nullptr) << "its button did not build it";
        EXPECT_TRUE(view->activeInHierarchy());
        EXPECT_EQ(OpenViewsOn(canvas), 1);
        Engine::Button* close = ButtonUnder(view->transform(), "CloseButton");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(SceneTaps::DrawnCentreOf(close->gameObject()).has_value()) << "it is not drawn";
        Click(close, kDt);
        Seconds(1);
        EXPECT_FALSE(view->activeInHierarchy()) << "its close button did not close it";
    }
    EXPECT_EQ(ShippedGame::LateViewsNotBuilt(), 0u);
}
