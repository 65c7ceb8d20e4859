// Hot plate in the shipped game, by taps on what is drawn: a returning player past the shipped
// unlock level (3) whose hot plate tutorial is behind them finds the plates screen open by
// itself over the map on the day's first start, with the free run offered; the free run is
// entered, two plates are lifted on scripted draws (the rewards fly into the pot, the strip's
// arrow moves on), and the claim-and-exit button takes the pot home: the reward popup shows it,
// the store holds it, and the saved next free time is the next reset hour.

#include <gtest/gtest.h>

#include <string>

#include "economy/shop/mini_shop.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/shop_item_views.h"
#include "engine/culture/culture.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/views/hot_plate_exit_and_claim_view.h"
#include "features/hot_plate/views/hot_plate_game_over_view.h"
#include "features/hot_plate/views/hot_plate_start_view.h"
#include "features/hot_plate/views/hot_plate_view.h"
#include "support/screenshot_folder.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/late_views.h"

namespace {

using namespace ClaimWalk;
using namespace Orvyn::Feature::HotPlate;

class HotPlateWalkTest : public ClaimWalkTest {
protected:
    Engine::ScriptedRandom draws;
    bool tutorialSeen = true;

    void SetUp() override {
        ClaimWalkTest::SetUp();
        hotPlateOn = true;
        if (tutorialSeen) alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::HotPlate);
        SaveLevel(4);
        SavePurse({.coins = 500, .gems = 120, .energy = 100});
    }
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ClaimWalkTest::TearDown();
    }
    template <class T>
    T* View() const {
        return game->FindOne<T>();
    }
    HotPlateManager* Manager() const { return View<HotPlateManager>(); }
    static void Screenshot(const char* name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / name)) << name;
    }
    // The draws of a won lift in a Normal round of three plates at quantity index 0: the three
    // plate sets' picks, the fish draw (99 beats every chance), the lifted reward's index and
    // the screen's place for the fish.
    void ScriptWonLift(int liftedIndex, int fishPlace) {
        for (int i = 0; i < 3; ++i) draws.PushInt(0);
        draws.PushInt(99);
        draws.PushInt(liftedIndex);
        draws.PushInt(fishPlace);
    }
    // From the map: the free run started and its first lift drawn to the fish (the counter at its
    // maximum forces it), up to its game-over popup, settled. Null (failed) when a step is missed.
    HotPlateGameOverView* ToTheFishsGameOver(HotPlateManager& manager) {
        manager.random = &draws;
        auto* start = View<HotPlateStartView>();
        if (!StepUntil([&] { return Open(start); }, 10.0)) {
            ADD_FAILURE() << "the hot plate's start popup did not open";
            return nullptr;
        }
        Seconds(1);
        draws.PushInt(4);  // the counter at the maximum: the fish is forced
        TapOn(start->freeButtonGo.get(), kDt);
        if (!StepUntil([&] { return !Open(start); }, 3.0)) {
            ADD_FAILURE() << "the free run's tap left the start popup open";
            return nullptr;
        }
        for (int i = 0; i < 3; ++i) draws.PushInt(0);
        TapOn(View<HotPlateView>()->GetHotPlateFromPlateId(2)->gameObject(), kDt);
        auto* over = View<HotPlateGameOverView>();
        if (!StepUntil([&] { return Open(over); }, 5.0)) {
            ADD_FAILURE() << "the fish opened no game-over popup";
            return nullptr;
        }
        Seconds(1.5);
        return over;
    }
    void Lift(HotPlateView* screen, int plateId, int nextRound) {
        HotPlate* plate = screen->GetHotPlateFromPlateId(plateId);
        ASSERT_NE(plate, nullptr);
        TapOn(plate->gameObject(), kDt);
        ASSERT_TRUE(StepUntil([&] { return Manager()->CurrentData().roundNumber == nextRound; }, 8.0))
            << "the lift of plate " << plateId << " did not end the round";
    }
};

}  // namespace

TEST_F(HotPlateWalkTest, AFreeRunIsEnteredTwoPlatesAreLiftedAndThePotIsClaimed) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    HotPlateManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsEventAvailable()) << "the shipped row did not switch hot plate on";
    manager->random = &draws;
    auto* screen = View<HotPlateView>();
    auto* start = View<HotPlateStartView>();
    ASSERT_TRUE(StepUntil([&] { return Open(start); }, 10.0)) << "the plates screen did not open by itself";
    Seconds(2);
    ASSERT_TRUE(Open(screen));
    EXPECT_TRUE(start->freeButtonGo->activeInHierarchy());
    EXPECT_FALSE(start->gemButtonGo->activeInHierarchy());
    // Only the gem counter shows, above the popup.
    ASSERT_NE(Top(), nullptr);
    EXPECT_GT(Top()->_canvas->sortingOrder(), start->_canvas->sortingOrder()) << "the top bar is under the popup";
    EXPECT_TRUE(Top()->gameObject()->activeInHierarchy());
    Screenshot("hot_plate_start.png");

    draws.PushInt(1);  // the run's fish counter
    TapOn(start->freeButtonGo.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(start); }, 3.0)) << "the free button did not start the run";
    ASSERT_TRUE(manager->IsRunActive());
    EXPECT_FALSE(manager->IsFreeHotPlateAvailable());
    EXPECT_FALSE(screen->exitAndClaimButton->interactable()) << "round 1 has nothing to claim";
    Seconds(0.5);

    ScriptWonLift(0, 2);
    ASSERT_NO_FATAL_FAILURE(Lift(screen, 0, 2));
    EXPECT_EQ(screen->FishPlateId(), 2);
    ASSERT_EQ(manager->CurrentData().rewardDataList.size(), 1u);
    Seconds(1);
    Screenshot("hot_plate_round_2.png");

    ScriptWonLift(1, 0);
    TapOn(screen->GetHotPlateFromPlateId(1)->gameObject(), kDt);
    // The reveal: the fish and the other plate's reward under their lifted covers.
    Seconds(0.6);
    Screenshot("hot_plate_reveal.png");
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentData().roundNumber == 3; }, 8.0));
    ASSERT_TRUE(StepUntil([&] { return screen->exitAndClaimButton->interactable(); }, 3.0));
    const std::vector<Orvyn::Foundation::RewardData> pot = manager->CurrentData().rewardDataList;
    ASSERT_FALSE(pot.empty());
    Seconds(1);

    TapOn(screen->exitAndClaimButton->gameObject(), kDt);
    auto* claim = View<HotPlateExitAndClaimView>();
    ASSERT_TRUE(StepUntil([&] { return Open(claim); }, 3.0)) << "the claim-and-exit button opened nothing";
    Seconds(1);
    Screenshot("hot_plate_claim.png");
    long expectedCoins = StoredValue("Coin");
    for (const auto& entry : pot)
        if (entry.rewardId.stringId == "Coin") expectedCoins += entry.quantity;
    TapOn(ButtonUnder(claim, "ClaimButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(screen); }, 3.0)) << "the claim did not close the plates screen";
    EXPECT_FALSE(manager->IsRunActive());
    EXPECT_EQ(StoredValue("Coin"), expectedCoins);
    ASSERT_TRUE(StepUntil([&] { return Open(RewardPopup()); }, 3.0)) << "no reward popup shows the pot";
    Seconds(1);
    Screenshot("hot_plate_pot_claimed.png");
    ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    Seconds(1);
    EXPECT_EQ(StoredValue("Coin"), expectedCoins) << "the popup's claim paid the pot again";
    const auto saved = ReadGameData("HotPlateDataManager");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->contains("nextFreeHotPlateAvailableTime"));
}

namespace {

class HotPlateTutorialWalkTest : public HotPlateWalkTest {
protected:
    void SetUp() override {
        tutorialSeen = false;
        HotPlateWalkTest::SetUp();
    }
};

}  // namespace

// The day's first opening of a player who has not met hot plate: tutorial 25 over the start
// popup, whose free button its tap presses.
TEST_F(HotPlateTutorialWalkTest, TheFirstOpeningsTutorialPressesTheFreeButton) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    HotPlateManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    manager->random = &draws;
    auto* start = View<HotPlateStartView>();
    auto* tutorials = View<Orvyn::CoreGame::TutorialManager>();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Open(start); }, 10.0)) << "the plates screen did not open by itself";
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsTutorialRunning(Orvyn::CoreGame::Tutorials::TutorialType::HotPlate); },
                          5.0))
        << "tutorial 25 did not start over the screen";
    Seconds(2);
    Screenshot("hot_plate_tutorial.png");
    draws.PushInt(1);
    TapOn(start->freeButtonGo.get(), kDt);
    ASSERT_TRUE(StepUntil([&] { return manager->IsRunActive(); }, 3.0)) << "the tutorial's tap started no run";
    EXPECT_TRUE(StepUntil(
        [&] { return tutorials->IsTutorialCompleted(Orvyn::CoreGame::Tutorials::TutorialType::HotPlate); }, 3.0));
}

// The fish in round 1 (the counter at its maximum forces it): the game-over popup offers the
// gem revive at the ladder's first price; paying it takes the gems and the next lift wins.
TEST_F(HotPlateWalkTest, TheFishsGameOverIsRevivedForGemsAndTheNextLiftWins) {
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    HotPlateManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    HotPlateGameOverView* over = ToTheFishsGameOver(*manager);
    ASSERT_NE(over, nullptr);
    auto* screen = View<HotPlateView>();
    EXPECT_EQ(over->gemPriceText->text(), std::to_string(manager->GetGemRevivePrice()));
    EXPECT_EQ(manager->GetGemRevivePrice(), 10);
    Screenshot("hot_plate_game_over.png");
    const long gems = StoredValue("Gem");
    TapOn(ButtonUnder(over, "PlayOnButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !Open(over); }, 3.0)) << "the gem revive did not close the popup";
    EXPECT_EQ(StoredValue("Gem"), gems - 10);
    EXPECT_EQ(manager->GetGemRevivePrice(), 20) << "the next revive costs the ladder's next price";
    EXPECT_EQ(screen->GetHotPlateFromPlateId(2), nullptr) << "the fish plate is still in play";
    Seconds(0.5);
    draws.PushInt(0);
    TapOn(screen->GetHotPlateFromPlateId(0)->gameObject(), kDt);
    ASSERT_TRUE(StepUntil([&] { return manager->CurrentData().roundNumber == 2; }, 8.0)) << "the lift after the revive lost";
    EXPECT_EQ(manager->CurrentData().rewardDataList.size(), 1u);
}

// The mini shop waits in its slot until something asks for it (a popup's gem bar, as it
// shows); with too few gems for the revive the game-over popup's gem button opens it over
// itself, and made late it holds its packs' amounts as one made with the scene did.
TEST_F(HotPlateWalkTest, TooFewGemsForTheReviveOpenTheMiniShopWithItsPacks) {
    SavePurse({.coins = 500, .gems = 0, .energy = 100});
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("MiniShop");
    ASSERT_NE(slot, nullptr) << "the mini shop has no slot";
    HotPlateManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    HotPlateGameOverView* over = ToTheFishsGameOver(*manager);
    ASSERT_NE(over, nullptr);
    TapOn(ButtonUnder(over, "PlayOnButton"), kDt);
    EXPECT_TRUE(slot->IsBuilt());
    auto* shop = View<Orvyn::CoreGame::Economy::MiniShop>();
    ASSERT_TRUE(StepUntil([&] { return Open(shop); }, 3.0)) << "too few gems opened no mini shop";
    Seconds(1);
    const auto packs = shop->gameObject()->GetComponentsInChildren<Orvyn::CoreGame::Economy::ShopCurrencyItemView>(false);
    ASSERT_FALSE(packs.empty());
    for (const auto* pack : packs) {
        const auto rewards = pack->_currencyShopItemDataSO->RewardDatas(Orvyn::CoreGame::Economy::ShopConfig::CurrentType(*pack));
        ASSERT_FALSE(rewards.empty());
        EXPECT_EQ(pack->_currencyValueText->text(), Engine::Culture::FormatInteger(rewards.front().quantity));
    }
    Screenshot("hot_plate_mini_shop.png");
    // Over the popup that opened it: the player's tap on its close button reaches it.
    Click(ButtonUnder(shop, "CloseButton"), kDt);
    EXPECT_TRUE(StepUntil([&] { return !Open(shop); }, 3.0)) << "the tap on the mini shop's close button missed it";
    EXPECT_TRUE(Open(over)) << "the game-over popup waits under the shop";
}
