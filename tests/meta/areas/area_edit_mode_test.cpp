// Area edit mode: the long press on the map through the engine's input (a short press
// cancels it, a longer one enters decoration), leaving through the back key, the icon
// toggle, and the back key doing nothing while the icons are hidden.

#include <gtest/gtest.h>

#include "engine/input/input_injector.h"
#include "meta/areas/area_fixture.h"

namespace {

using namespace AreaTestScene;

class AreaEditModeTest : public AreaTest {
protected:
    static constexpr Engine::Vector2 kMap{360.0f, 640.0f};

    void SetUp() override {
        AreaTest::SetUp();
        manager->record.SetTaskSelectedOption("A1", "T3", 1);
        Load();
    }
    bool Ring() const { return edit.longPress->gameObject()->activeSelf(); }
    bool Decorating() const { return edit.toggle->gameObject()->activeSelf(); }
    // Holds the map down for that long, then lets go.
    static void Hold(double seconds) {
        Engine::InputInjector::PointerDown(kMap);
        Seconds(seconds);
        Engine::InputInjector::PointerUp(kMap);
        Engine::Step(kDt);
    }
};

TEST_F(AreaEditModeTest, AShortPressCancelsTheLongPress) {
    for (double held : {0.05, 0.5}) {
        SCOPED_TRACE(held);
        Hold(held);
        EXPECT_FALSE(Ring());
        Seconds(2);
        EXPECT_FALSE(Ring());
        EXPECT_FALSE(Decorating());
        EXPECT_TRUE(edit.editMode->IsAreaColliderEnabled());
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(AreaEditModeTest, ALongPressEntersDecorationAndTheBackKeyLeavesIt) {
    Engine::InputInjector::PointerDown(kMap);
    Seconds(0.2);
    EXPECT_TRUE(Ring());
    // Let go once the wait is over but before the ring is full: the press still counts.
    Seconds(0.9);
    Engine::InputInjector::PointerUp(kMap);
    Engine::Step(kDt);
    EXPECT_FALSE(Decorating());
    Seconds(0.2);
    EXPECT_FALSE(Ring());
    ASSERT_TRUE(Decorating());
    EXPECT_EQ(journal, (std::vector<std::string>{"home.hide", "top.hide"}));
    EXPECT_FALSE(edit.editMode->IsAreaColliderEnabled());
    EXPECT_TRUE(edit.backButton->gameObject()->activeSelf());
    EXPECT_TRUE(IconShown());

    // The toggle hides and shows the decor icons.
    Engine::InputInjector::Tap({630.0f, 260.0f});
    Engine::Step(kDt);
    EXPECT_FALSE(IconShown());
    Engine::InputInjector::Tap({630.0f, 260.0f});
    Engine::Step(kDt);
    EXPECT_TRUE(IconShown());

    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Engine::Step(kDt);
    EXPECT_FALSE(Decorating());
    EXPECT_FALSE(IconShown());
    EXPECT_TRUE(edit.editMode->IsAreaColliderEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"home.hide", "top.hide", "unload", "home.show", "top.show"}));
}

TEST_F(AreaEditModeTest, TheBackKeyDoesNothingWhileTheIconsAreHidden) {
    int exits = 0;
    edit.editMode->AreaEditModeOn([&exits] { ++exits; });
    Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
    Engine::Step(kDt);
    edit.editMode->OnBack();
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(edit.editMode->IsAreaColliderEnabled());

    // Off runs the exit action every time; it is kept.
    edit.editMode->AreaEditModeOff();
    edit.editMode->AreaEditModeOff();
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(manager->unloads, 2);
}

TEST_F(AreaEditModeTest, TheGameFlowSwitchesTheMapColliderThroughItsSeam) {
    Orvyn::CoreGame::IAreaEditMode& seam = *edit.editMode;
    seam.DisableAreaCollider();
    Hold(1.5);
    EXPECT_FALSE(Decorating());
    seam.EnableAreaCollider();
    Hold(1.5);
    EXPECT_TRUE(Decorating());
}

}  // namespace
