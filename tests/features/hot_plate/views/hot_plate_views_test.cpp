// The plates screen as the prefabs build it, driven by the manager on scripted draws: the rows
// shown for the round's plates, the claim button of round 1, the fish placed under another plate
// of a won round, the fish plate out of play after a revive, and a priority reward's new widget
// at the pot's front.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/hot_plate/views/hot_plate_prefabs.h"
#include "features/hot_plate/views/hot_plate_view.h"
#include "features/hot_plate/views/hot_plate_views.h"
#include "tests/features/hot_plate/hot_plate_scene.h"

namespace {

using namespace HotPlateScene;

class HotPlateViewsTest : public HotPlateSceneTest {
protected:
    HotPlateView* screen = nullptr;
    HotPlateViews* bridge = nullptr;

    void SetUp() override {
        HotPlateSceneTest::SetUp();
        fakeViews = false;
        extra = [this](Engine::GameObject* services) {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            bridge = services->AddComponent<HotPlateViews>();
            bridge->screens = HotPlateViews::PlaceScreens(canvas->transform());
        };
        Start();
        // The screen as the manager first asks for it, made then in its slot.
        screen = dynamic_cast<HotPlateView*>(bridge->PlatesViewBehaviour());
        ASSERT_NE(screen, nullptr);
        screen->ShowView();
    }
    bool Shown(const Engine::GameObject* object) const { return object && object->activeInHierarchy(); }
};

TEST_F(HotPlateViewsTest, TheRoundsPlatesAndRowsAndRoundOnesClaimButton) {
    draws.PushInt(2);
    manager->StartNewFreeHotPlateGame();
    // Round 1 has two plates of the screen's four: the bottom row goes.
    EXPECT_EQ(screen->hotPlateList.size(), 2u);
    EXPECT_FALSE(Shown(screen->bottomPlateContainer.get()));
    EXPECT_FALSE(screen->exitAndClaimButton->interactable()) << "nothing to claim in round 1";
    screen->OnStartRound(2);
    EXPECT_EQ(screen->hotPlateList.size(), 3u);
    EXPECT_TRUE(Shown(screen->bottomPlateContainer.get()));
    EXPECT_TRUE(screen->exitAndClaimButton->interactable());
}

// Round 2 (Safe, three plates), plate 0 lifted and won: the screen's first draw picks a place
// for the fish, and a draw of the lifted plate moves on by the second draw.
TEST_F(HotPlateViewsTest, AWonRoundsFishLiesUnderAnotherPlateUniformly) {
    draws.PushInt(2);
    manager->StartNewFreeHotPlateGame();
    screen->OnStartRound(2);
    const std::vector<RewardData> others{RewardData("Gem", 1), RewardData("Energy", 5)};
    const RewardData lifted("Coin", 10);
    const struct {
        int first;
        std::optional<int> step;
        int fish;
    } cases[] = {{0, 1, 1}, {0, 2, 2}, {1, std::nullopt, 1}, {2, std::nullopt, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        draws.PushInt(c.first);
        if (c.step) draws.PushInt(*c.step);
        screen->SetRewardAndFish(0, others, false, &lifted);
        EXPECT_EQ(screen->FishPlateId(), c.fish);
        EXPECT_TRUE(screen->GetHotPlateFromPlateId(c.fish)->ShowsFish());
        EXPECT_FALSE(screen->GetHotPlateFromPlateId(0)->ShowsFish());
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

TEST_F(HotPlateViewsTest, AfterARevivetheFishPlateStaysOpenAndOutOfPlay) {
    draws.PushInt(3);
    manager->StartNewFreeHotPlateGame();
    for (int i = 0; i < 4; ++i) draws.PushInt(0);
    manager->OnPlateClick(0);
    Pass(1.0, 0.05);
    ASSERT_TRUE(manager->IsFishRevealInThisRound());
    HotPlate* fish = screen->GetHotPlateFromPlateId(0);
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(fish->ShowsFish());
    EXPECT_TRUE(fish->IsOpen());
    manager->ReviveUsingGem();
    EXPECT_EQ(screen->GetHotPlateFromPlateId(0), nullptr) << "the fish plate can be lifted again";
    EXPECT_TRUE(fish->IsOpen());
    EXPECT_TRUE(Shown(fish->gameObject()));
    EXPECT_EQ(screen->hotPlateList.size(), 1u);
}

TEST_F(HotPlateViewsTest, ACoinWonOverALeafPopsInAtThePotsFront) {
    draws.PushInt(1);
    manager->StartNewFreeHotPlateGame();
    manager->MutableCurrentData().rewardDataList = {RewardData("Leaf", 2)};
    RewardsHolder* pot = screen->rewardsHolder.get();
    pot->SetAllReward();
    pot->AddNewReward(0, RewardData("Coin", 10));
    Pass(0.5, 0.05);
    ASSERT_EQ(pot->rewardItemsCount, 2);
    EXPECT_EQ(pot->rewardItemViewList[0]->RewardText()->text(), "x10");
    EXPECT_EQ(pot->rewardItemViewList[1]->RewardText()->text(), "x2");
    EXPECT_LT(pot->rewardItemViewList[0]->transform()->position().x, pot->rewardItemViewList[1]->transform()->position().x);
}

}  // namespace
