/*
 * Checks that the golden and silver chests change places when the player's rank changes, and that
 * the callback reports the end of the move. The fixture lays out the player's spot at x = -100,
 * the bot's at x = 100 and one arc point 100 above and one 100 below the middle, then places the
 * chests for rank 1.
 */
#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/scene_effects/chest_mover.h"
#include "ui/sound/library_scene.h"

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

namespace {

struct ChestMoverTest : UiSceneTest {
    Orvyn::UI::ChestMover* mover = nullptr;
    RectTransform* Rect(const char* name, Vector2 at) {
        auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name)->transform());
        rect->SetAnchoredPosition(at);
        return rect;
    }
    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            mover = GameObject::Create("Race")->AddComponent<Orvyn::UI::ChestMover>();
            mover->goldenChest = Rect("Golden", {});
            mover->silverChest = Rect("Silver", {});
            mover->playerChestPos = Rect("Player", {-100, 0});
            mover->botChestPos = Rect("Bot", {100, 0});
            mover->upperPoint = Rect("Upper", {0, 100});
            mover->lowwerPoint = Rect("Lower", {0, -100});
        });
        Engine::Step(1.0 / 32.0);
        // The starting state for the tests: at rank 1 the golden chest is on the player's side, so
        // asking for rank 1 again needs no move.
        mover->SetChestPostionasedOnPlayerRank(1);
    }
};

}  // namespace

TEST_F(ChestMoverTest, ChestsAlreadyInPlaceCallBackAtOnce) {
    int calls = 0;
    // The count is checked before any step, so the callback has to run inside this call and not on
    // a later frame.
    mover->MoveChestBasedOnPlayerRank(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Engine::Step(1.0 / 32.0);
    EXPECT_EQ(mover->goldenChest->anchoredPosition(), Vector2(-100, 0));
}

TEST_F(ChestMoverTest, LosingFirstPlaceSwapsTheChestsOverTheArcs) {
    int calls = 0;
    mover->MoveChestBasedOnPlayerRank(2, [&] { ++calls; });
    // 16 steps of 1/32 s are 0.5 s, which is still mid-move: the chest is off the straight line,
    // shrunk, and the callback has not run.
    for (int i = 0; i < 16; ++i) Engine::Step(1.0 / 32.0);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(mover->goldenChest->anchoredPosition().y, 0.0f) << "the golden chest takes the upper arc";
    EXPECT_LT(mover->goldenChest->localScale().x, 1.0f);
    // After 20 more steps, 1.125 s in all, the move must be over, with the callback run exactly
    // once and the scale back at 1.
    for (int i = 0; i < 20; ++i) Engine::Step(1.0 / 32.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mover->goldenChest->anchoredPosition(), Vector2(100, 0));
    EXPECT_EQ(mover->silverChest->anchoredPosition(), Vector2(-100, 0));
    EXPECT_EQ(mover->goldenChest->localScale().x, 1.0f);
}
