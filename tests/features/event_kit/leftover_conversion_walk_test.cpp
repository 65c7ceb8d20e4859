// An event's leftover items met in the shipped game: counted on the map from the saved game
// and on the open board from the live one, converted into one reward per id, paid with the
// event's income report, and gone from the board, the reward stack and storage.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/items/reward_items_walk.h"
#include "economy/storage/game_storage_handler.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/leftover_conversion.h"
#include "foundation/analytics/analytics_manager.h"
#include "platform/analytics/analytics_services.h"
#include "platform/services.h"

using namespace RewardItemsWalk;
using Orvyn::Foundation::EventItemConversionData;
using Orvyn::Foundation::RewardData;
using namespace Orvyn::MetaGame::EventKit;

namespace {

// Keeps the resource events the analytics entry point sends.
class RecordedResources : public Platform::DesignAnalyticsService {
public:
    std::vector<std::string> lines;
    void Initialize() override {}
    void DesignEvent(std::string_view, std::optional<float>, const Platform::AnalyticsFields&, bool) override {}
    void ProgressionEvent(const Platform::ProgressionEventData&) override {}
    void ResourceEvent(Platform::ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                       std::string_view itemId) override {
        lines.push_back(std::string(flow == Platform::ResourceFlow::Sink ? "sink " : "source ") +
                        std::string(currency) + " " + std::to_string(static_cast<int>(amount)) + " " +
                        std::string(itemType) + " " + std::string(itemId));
    }
    void BusinessEvent(const Platform::BusinessEventData&) override {}
    void AdEvent(Platform::AdAction, Platform::AdType, std::string_view, std::string_view) override {}
    void AdImpression(const Platform::AdImpressionData&) override {}
};

class LeftoverConversionWalkTest : public RewardItemsWalkTest {
protected:
    std::shared_ptr<RecordedResources> resources = std::make_shared<RecordedResources>();

    void InstallServices() override {
        RewardItemsWalkTest::InstallServices();
        Platform::Services::SetDesignAnalytics(resources);
    }

    // Two pizzas and a honey on the board, a honey in the reward stack and a pizza in storage;
    // the gem in the stack is no event item.
    static void SaveTheGame() {
        SaveGame({{13, "1_Pizza"}, {14, "1_Pizza"}, {33, "1_Honey"}}, {"1_Honey", "2_Gem"});
        auto record = ReadGameData("CoreGamePlayDataManager");
        ASSERT_TRUE(record.has_value());
        (*record)["storageData"] = nlohmann::json::parse(
            R"({"storageData":{"storageSlotDatas":[{"itemId":"1_Pizza","data":"{\"itemId\":\"1_Pizza\"}"}]},)"
            R"("CurrentSlotCount":5,"SingleSlotCostIndex":0,"IsOldItemGiven":true})");
        WriteGameData("CoreGamePlayDataManager", record->dump());
    }
    static std::vector<EventItemConversionData> Table() {
        return {{Orvyn::KestrunFramework::ComponentId("1_Pizza"), RewardData("Coin", 10)},
                {Orvyn::KestrunFramework::ComponentId("1_Honey"), RewardData("Coin", 25)}};
    }
    static std::string SavedStorage() {
        const auto record = ReadGameData("CoreGamePlayDataManager");
        return record && record->contains("storageData") ? (*record)["storageData"].dump() : std::string();
    }
};

TEST_F(LeftoverConversionWalkTest, LeftoversAreCountedEverywhereConvertedOnceAndTakenAway) {
    ASSERT_NO_FATAL_FAILURE(SaveTheGame());
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    // On the map the board is not live: its saved cells count.
    {
        const LeftoverConversion onTheMap(LeftoverPlaces::FromLibrary());
        EXPECT_EQ(onTheMap.Count("1_Pizza"), 3);
        EXPECT_EQ(onTheMap.Count("1_Honey"), 2);
        EXPECT_EQ(onTheMap.Count(" "), 0);
    }

    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    const LeftoverConversion onTheBoard(LeftoverPlaces::FromLibrary());
    ASSERT_NE(LeftoverPlaces::FromLibrary().board, nullptr);
    EXPECT_EQ(onTheBoard.Count("1_Pizza"), 3);
    EXPECT_EQ(onTheBoard.Count("1_Honey"), 2);

    const long coins = Purse("Coin");
    const std::vector<RewardData> rewards = onTheBoard.Convert(Table());
    ASSERT_EQ(rewards.size(), 1u) << "one reward per id";
    EXPECT_EQ(rewards.front().rewardId.stringId, "Coin");
    EXPECT_EQ(rewards.front().quantity, 3 * 10 + 2 * 25);

    auto* store = View<Orvyn::Persistence::RewardDataManager>();
    ASSERT_NE(store, nullptr);
    EventRewardGrant::Grant(*store, View<Orvyn::Foundation::AnalyticsManager>(), rewards, true, "LiveOps",
                            "Dog Rescue");
    EXPECT_EQ(Purse("Coin"), coins + 80);
    EXPECT_NE(std::find(resources->lines.begin(), resources->lines.end(), "source Coin 80 LiveOps Dog Rescue"),
              resources->lines.end());

    // Gone from the board (live and saved), the reward stack and storage; the gem stays.
    EXPECT_EQ(IdAt(1, 3), "");
    EXPECT_EQ(IdAt(1, 4), "");
    EXPECT_EQ(IdAt(3, 3), "");
    EXPECT_EQ(SavedCells().find("Pizza"), std::string::npos) << SavedCells();
    EXPECT_EQ(SavedCells().find("Honey"), std::string::npos) << SavedCells();
    EXPECT_EQ(SavedGifts(), (std::vector<std::string>{"2_Gem"}));
    EXPECT_EQ(SavedStorage().find("Pizza"), std::string::npos) << SavedStorage();
    EXPECT_EQ(onTheBoard.Count("1_Pizza"), 0);
    EXPECT_TRUE(onTheBoard.Convert(Table()).empty()) << "a second conversion finds nothing";
}

TEST_F(LeftoverConversionWalkTest, OnlyCurrenciesAndEnergyAreReportedUnlessTheEventReportsEvery) {
    ASSERT_NO_FATAL_FAILURE(SaveTheGame());
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* store = View<Orvyn::Persistence::RewardDataManager>();
    auto* analytics = View<Orvyn::Foundation::AnalyticsManager>();
    ASSERT_NE(store, nullptr);
    resources->lines.clear();
    EventRewardGrant::Grant(*store, analytics, {RewardData("Gem", 3), RewardData("2_Gem", 1)}, true, "LiveOps",
                            "Merge Mania");
    EXPECT_EQ(resources->lines, (std::vector<std::string>{"source Gem 3 LiveOps Merge Mania"}));
    resources->lines.clear();
    EventRewardGrant::Grant(*store, analytics, RewardData("2_Gem", 1), true, "LiveOps", "Balloon Rise",
                            SourceReport::Every);
    EXPECT_EQ(resources->lines, (std::vector<std::string>{"source 2_Gem 1 LiveOps Balloon Rise"}));
    // Without an analytics manager the reward is still paid.
    const long gems = Purse("Gem");
    EventRewardGrant::Grant(*store, nullptr, RewardData("Gem", 2), true, "LiveOps", "Merge Mania");
    EXPECT_EQ(Purse("Gem"), gems + 2);
}

}  // namespace
