// Dog rescue's core met in the shipped game, its handler, record, configuration and token flight
// placed beside the scene's own components as the event's scene part places them: leftover
// tokens converted once at the next board start (and counted in level-1 tokens before), an order
// served paying its token into the reward stack, and a token tapped twice flying its tokens into
// the goals, or staying put while the event does not run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/data/dog_rescue_event_sources.h"
#include "board/items/kinds/dog_rescue_item.h"
#include "board/items/reward_items_walk.h"
#include "content/orders/normal_order_handler.h"
#include "contracts/neighbours/content_services.h"
#include "engine/assets/data_assets.h"
#include "engine/ui/rect_transform.h"
#include "features/dog_rescue/core_game_event_animation_handler.h"
#include "features/dog_rescue/core_game_event_token_flight_prefab.h"
#include "features/dog_rescue/dog_rescue_config.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/dog_rescue/dog_rescue_event_handler.h"
#include "scenes/main_scene_content.h"
#include "ui/reward_fx/reward_target_location.h"

using namespace RewardItemsWalk;
using Orvyn::Foundation::RewardData;
using namespace Orvyn::MetaGame::DogRescue;

namespace {

class DogRescueWalkTest : public RewardItemsWalkTest {
protected:
    // A copy of the shipped event data, so a walk's changes stay its own.
    std::shared_ptr<DogRescueEventDataSO> asset;
    std::int32_t playerLevel = 2;

    void SetUp() override {
        RewardItemsWalkTest::SetUp();
        DogRescueEventDataSO::RegisterType();
        const Engine::Ref<DogRescueEventDataSO> shipped =
            Engine::DataAssets::Load<DogRescueEventDataSO>(DogRescueEventDataSO::kAddress);
        ASSERT_TRUE(shipped) << "the shipped event data";
        asset = std::make_shared<DogRescueEventDataSO>();
        asset->eventActivateData = shipped->eventActivateData;
        asset->orderServeReward = shipped->orderServeReward;
        asset->dogRescueRewardConversionDataList = shipped->dogRescueRewardConversionDataList;
        asset->goalSets = shipped->GoalSets();
        asset->defaultGoalSet = shipped->DefaultDataSO();
    }

    DogRescueEventHandler* Handler() const { return View<DogRescueEventHandler>(); }

    // The event as the scene part places it, handed the walk's own copy of the event data.
    Orvyn::CoreGame::GameScenes::Options WithDogRescue() {
        dogRescueOn = true;
        auto options = Options();
        auto own = options.extraMainSceneContent;
        options.extraMainSceneContent = [own, this](Orvyn::CoreGame::MainSceneParts& parts) {
            own(parts);
            const Engine::Ref<DogRescueEventDataSO> data(asset.get());
            for (auto* config : parts.services->GetComponentsInChildren<Orvyn::CoreGame::RemoteConfig::DogRescueConfig>(true))
                config->dogRescueEventDataSO = data;
            for (auto* handler : parts.services->GetComponentsInChildren<DogRescueEventHandler>(true))
                handler->dogRescueEventDataSO = data;
        };
        return options;
    }
    // The player's record of this window: entered, and perhaps ended with leftovers to convert.
    static void SaveRecord(bool ended, std::int32_t pending) {
        nlohmann::json record{{"eventStartTime", "2026-03-02T00:00:00"},
                              {"playerStartTime", "2026-03-02T08:00:00"},
                              {"dataId", "DogRescueGoals1"},
                              {"isEventAnnounced", true},
                              {"isEventStart", true},
                              {"isEventComplete", false},
                              {"isEventEnded", ended},
                              {"currentRewardIndex", 0},
                              {"currentLevel", 0},
                              {"actualProgress", 0},
                              {"remainToAddProgress", pending},
                              {"EventRunCount", 1},
                              {"canReplaceEventItem", ended}};
        WriteGameData(DogRescueDataManager::kDataId, record.dump());
    }
    static void SaveLevel(std::int32_t level) {
        auto record = ReadGameData("CoreGamePlayDataManager");
        ASSERT_TRUE(record.has_value());
        (*record)["levelData"]["levelNo"] = level;
        WriteGameData("CoreGamePlayDataManager", record->dump());
    }
    static void SaveStorage(const std::string& itemId) {
        auto record = ReadGameData("CoreGamePlayDataManager");
        ASSERT_TRUE(record.has_value());
        (*record)["storageData"] = nlohmann::json::parse(
            R"({"storageData":{"storageSlotDatas":[{"itemId":")" + itemId + R"(","data":"{\"itemId\":\")" + itemId +
            R"(\"}"}]},"CurrentSlotCount":5,"SingleSlotCostIndex":0,"IsOldItemGiven":true})");
        WriteGameData("CoreGamePlayDataManager", record->dump());
    }
    static std::optional<nlohmann::json> SavedRecord() { return ReadGameData(DogRescueDataManager::kDataId); }
    int TokensLeft() const {
        return static_cast<int>(CellsOf("1_DogToken").size() + CellsOf("2_DogToken").size());
    }
};

// The table of the example: token 1 -> 10 coins, token 2 -> 25 coins; two of the first on the
// board, one in storage, one of the second in the reward stack: 3 pending + 3 x 1 + 1 x 2 = 8
// level-1 tokens on the map, then one conversion of 55 coins at the board start, all four gone,
// and none at the next start.
TEST_F(DogRescueWalkTest, LeftoverTokensAreConvertedOnceAtTheNextBoardStart) {
    asset->dogRescueRewardConversionDataList = {
        {Orvyn::KestrunFramework::ComponentId("1_DogToken"), RewardData("Coin", 10)},
        {Orvyn::KestrunFramework::ComponentId("2_DogToken"), RewardData("Coin", 25)}};
    SaveGame({{13, "1_DogToken", ItemType::DogRescueCollectable}, {14, "1_DogToken", ItemType::DogRescueCollectable}},
             {"2_DogToken"});
    ASSERT_NO_FATAL_FAILURE(SaveStorage("1_DogToken"));
    SaveRecord(true, 3);
    Boot(WithDogRescue());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    ASSERT_NE(Handler(), nullptr);
    EXPECT_EQ(Handler()->GetDogTokenT1Balance(), 8);

    const long coins = Purse("Coin");
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    EXPECT_EQ(Purse("Coin"), coins + 55);
    EXPECT_EQ(TokensLeft(), 0);
    EXPECT_EQ(SavedGifts(), std::vector<std::string>{});
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE((*saved)["canReplaceEventItem"].get<bool>());
    EXPECT_EQ(Handler()->GetDogTokenT1Balance(), 3) << "only the pending tokens are left";

    // The reward popup shows the 55 coins; claimed, the next board start converts nothing.
    auto* popup = View<Orvyn::UI::RewardCollectionPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup && popup->gameObject()->activeInHierarchy(); }, 5.0));
    TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->activeInHierarchy(); }, 5.0));
    ASSERT_NO_FATAL_FAILURE(LeaveTheBoard());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    EXPECT_EQ(Purse("Coin"), coins + 55);
}

// While the event runs for the player, a served level order pays its token into the reward
// stack, and a token tapped twice flies to the bar's token icon and fills the goals.
TEST_F(DogRescueWalkTest, AServedOrderPaysATokenAndATappedTokenFillsTheGoals) {
    SaveGame({{13, "2_DogToken", ItemType::DogRescueCollectable}}, {});
    ASSERT_NO_FATAL_FAILURE(SaveLevel(6));
    SaveRecord(false, 0);
    Boot(WithDogRescue());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    ASSERT_NE(Handler(), nullptr);
    ASSERT_TRUE(Handler()->IsEventRunning());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());

    auto* orders = View<Orvyn::CoreGame::OrderSystem::NormalOrderHandler>();
    auto* levels = View<Orvyn::CoreGame::ICoreLevelManager>();
    ASSERT_TRUE(orders && levels && !orders->Orders().empty());
    levels->Serve(orders->Orders().front()->orderData.orderId, Orvyn::CoreGame::ServeKind::Normal);
    Seconds(1);
    EXPECT_EQ(SavedGifts(), (std::vector<std::string>{"1_DogToken"})) << "the order's token is in the stack";

    TapCell(13);
    TapCell(13);
    auto* flights = View<CoreGameEventAnimationHandler>();
    ASSERT_NE(flights, nullptr);
    EXPECT_NE(flights->LastFlight(), nullptr) << "the tokens fly";
    // The burst around the token, then the tokens on their way, left for a look by eye.
    Seconds(0.2);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dog_rescue") / "token_burst.png"));
    Seconds(0.45);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("dog_rescue") / "token_flight.png"));
    Seconds(3);
    EXPECT_TRUE(CellsOf("2_DogToken").empty()) << "the token left the board";
    EXPECT_EQ(Handler()->ActualProgress(), 2);
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ((*saved)["actualProgress"].get<int>(), 2);
    EXPECT_EQ((*saved)["remainToAddProgress"].get<int>(), 0);

    // The SDK's snapshot and running events read the event as it stands.
    auto* sources = View<Orvyn::Analytics::DogRescueEventSources>();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->RunningEventName(), "DogRescue");
    EXPECT_TRUE(sources->IsEventRunningNow());
    const auto state = sources->GetDogRescueSnapshotState();
    ASSERT_TRUE(state.has_value());
    EXPECT_TRUE(state->isEventRunning);
    EXPECT_EQ(state->goalCounts, (std::vector<std::int32_t>{5, 12, 25, 40, 60}));
    EXPECT_EQ(state->actualProgress, 2);
    EXPECT_EQ(state->tier1DogTokenBalance, 1) << "the order's token waits in the stack";
}

// While the event does not run for the player (here below its unlock level) a tapped token
// collects nothing: it stays on the board, hidden by nothing, its tokens counted nowhere.
TEST_F(DogRescueWalkTest, ATokenTappedWhileTheEventDoesNotRunStaysOnTheBoard) {
    SaveGame({{13, "2_DogToken", ItemType::DogRescueCollectable}}, {});
    SaveRecord(false, 0);
    Boot(WithDogRescue());
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    ASSERT_NO_FATAL_FAILURE(ClaimTheStartsUpdateBonus());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_FALSE(Handler()->IsEventRunning());
    TapCell(13);
    TapCell(13);
    Seconds(2);
    EXPECT_EQ(CellsOf("2_DogToken"), std::vector<int>{13});
    auto* token = CellAt(13)->BaseItem();
    ASSERT_NE(token, nullptr);
    EXPECT_TRUE(token->spriteRenderer->enabled());
    EXPECT_EQ(Handler()->RemainToAddProgress(), 0);
    EXPECT_EQ(View<CoreGameEventAnimationHandler>()->LastFlight(), nullptr);
}

}  // namespace
