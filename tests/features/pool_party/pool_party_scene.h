#pragma once

// Pool party's manager in a small scene of its own, on a scripted clock and scripted draws: the
// reward store (energy, leaves) saving to a data folder of the test, the record, the calendar,
// the board's order handler with a journaling order strip, and stand-ins journaling what the
// manager asks of the scene around it: the game (level, screen), the purchases, the popup queue,
// the views and the SDK's race snapshot. A restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/analytics_services.h"
#include "contracts/neighbours/content_services.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/pool_party/i_pool_party_views.h"
#include "features/pool_party/pool_party_data_manager.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_manager.h"
#include "features/pool_party/pool_party_order_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace PoolPartyScene {

using namespace Orvyn::Feature::PoolParty;
using Orvyn::KestrunFramework::CustomBehaviour;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::CoreGame::IAnalyticsDataHandler {
public:
    std::int32_t level = 10;
    bool onTheBoard = true;
    std::int32_t purchases = 0;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    void UpdateEmptyCellTracking() override {}
};

// Keeps what is queued; Open runs the front entry as the queue would.
class FakeQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    std::vector<std::string>* journal = nullptr;

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue.add");
    }
    void Open() {
        ASSERT_FALSE(queued.empty());
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
};

class FakePopup : public Orvyn::UI::BaseView {};

// Journals the popups the manager opens.
class FakeViews : public CustomBehaviour, public IPoolPartyViews {
public:
    FakePopup* popup = nullptr;
    std::vector<std::string>* journal = nullptr;

    Orvyn::UI::BaseView* PopupView(PoolPartyPopup) override { return popup; }
    void ShowPopup(PoolPartyPopup which) override {
        static const char* const names[] = {"announcement", "intro", "end", "race"};
        journal->push_back(std::string("show.") + names[static_cast<int>(which)]);
    }
};

class FakeSnapshot : public CustomBehaviour, public IPoolPartySnapshotSink {
public:
    std::string last;
    void SetPoolPartyDataNsecEvent(std::int32_t order, const std::string& status, double given, double taken) override {
        last = std::to_string(order) + "_" + status + "_" + std::to_string(static_cast<int>(given)) + "_" +
               (taken < 0 ? std::string("Null") : std::to_string(static_cast<int>(taken)));
    }
    void ResetPoolPartyDataNsecEvent() override { last.clear(); }
};

// The strip: journals the cards the handler makes.
class FakeStrip : public CustomBehaviour, public Orvyn::CoreGame::IGameOrderView {
public:
    std::vector<std::string>* journal = nullptr;
    void SetOrderViewPos() override {}
    void GenerateOrderView(const std::shared_ptr<Orvyn::CoreGame::OrderSystem::BaseOrder>& order) override {
        journal->push_back("card." + order->OrderId());
    }
    void ArrangeOrderListData() override {}
    void SetSiblingIndexOfOrderViews() override {}
    std::vector<SmileyRewardPlace> GetSmileyRewardPlaces() const override { return {}; }
};

// Two profiles and one frame; seven groups for the non-paying player, six for the paying one
// (the seventh milestone of a paying race takes the last group); 10 minutes an order but 20 for
// the second; 500 energy for 20 winners (non-paying) or 40 (paying).
inline std::shared_ptr<PoolPartyDataSO> TestAsset() {
    auto asset = std::make_shared<PoolPartyDataSO>();
    asset->isEnable = true;
    asset->unlockAtLevel = 5;
    asset->unlockAtDay = 0;
    asset->durationHours = 24;
    asset->announcementHour = 1;
    asset->eventGapHours = 24;
    for (int k = 1; k <= 7; ++k) asset->nonPayingUserOrderTierData.push_back({{k}});
    for (int k = 1; k <= 6; ++k) asset->payingUserOrderTierData.push_back({{k, k}});
    asset->orderTimeMinutes = {10, 20, 10};
    asset->energyRewardCount = 500;
    asset->nonPayingUserWinnerRange = {20, 20};
    asset->payingUserWinnerRange = {40, 40};
    asset->botProfileIds = {Orvyn::KestrunFramework::ComponentId("Profile_1"),
                            Orvyn::KestrunFramework::ComponentId("Profile_2")};
    asset->botFrameDataList = {{"ring", "pool_party/frame_ring"}};
    asset->autoTriggerMileStoneIndex = {1, 7};
    asset->autoTriggerdaySpendEnergy = 10;
    return asset;
}

class PoolPartySceneTest : public FeatureSceneTest {
public:
    // March 2027: the 1st is a Monday.
    static Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, second, Engine::DateTimeKind::Utc);
    }

protected:
    PoolPartySceneTest() : FeatureSceneTest(At(2, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::shared_ptr<PoolPartyDataSO> asset = TestAsset();
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeViews* views = nullptr;
    FakeSnapshot* snapshot = nullptr;
    PoolPartyDataManager* store = nullptr;
    PoolPartyManager* manager = nullptr;
    PoolPartyOrderHandler* orders = nullptr;
    Orvyn::Foundation::TimeHandler* calendar = nullptr;
    Engine::ScriptedRandom draws;
    std::int32_t level = 10;
    std::int32_t purchases = 0;
    bool onTheBoard = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        energyIds = RewardStore::Ids({"Energy"}, {100});
        currencyIds = RewardStore::Ids({"Leaf"}, {0});
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // manager's Init as at load complete.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            game = services->AddComponent<FakeGame>();
            game->level = level;
            game->onTheBoard = onTheBoard;
            game->purchases = purchases;
            calendar = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            calendar->CalendarDayCount = 1;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            views = services->AddComponent<FakeViews>();
            views->journal = &journal;
            auto* popupObject = Engine::GameObject::Create("Popup");
            views->popup = popupObject->AddComponent<FakePopup>();
            popupObject->SetActive(false);
            snapshot = services->AddComponent<FakeSnapshot>();
            services->AddComponent<FakeStrip>()->journal = &journal;
            store = services->AddComponent<PoolPartyDataManager>();
            manager = services->AddComponent<PoolPartyManager>();
            manager->poolPartyDataSO = Engine::Ref<PoolPartyDataSO>(asset.get());
            manager->random = &draws;
            orders = Engine::GameObject::Create("CoreGamePlay")->AddComponent<PoolPartyOrderHandler>();
        });
        LoadRecords({rewards, store});
        manager->Init();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        level = game->level;
        onTheBoard = game->onTheBoard;
        purchases = game->purchases;
        NewProcess();
        Start();
    }

    // The draws of a join: the winners, then r for the seven cuts, then the profiles of the
    // bots beyond the two listed and the frames of all 17.
    void ScriptJoin(int winners, float r = 1.0f) {
        draws.PushInt(winners);
        for (int i = 0; i < 7; ++i) draws.PushFloat(r);
        for (int i = 0; i < 15; ++i) draws.PushInt(i % 2);
        for (int i = 0; i < 17; ++i) draws.PushInt(0);
    }
    // Bots removed from the front when the field shrinks.
    void ScriptRemovals(int count) {
        for (int i = 0; i < count; ++i) draws.PushInt(0);
    }
    // Spends energy as a generator does.
    void Spend(int amount) { rewards->SubtractRewardValue("Energy", amount, true); }
    // The card's serve: through the level manager's serve path, which asks the handler.
    void ServeCurrentOrder() {
        const auto order = orders->CurrentOrder();
        ASSERT_NE(order, nullptr) << "no pool party order is open";
        Orvyn::CoreGame::OrderData served;
        ASSERT_TRUE(orders->ServeOrder(order->OrderId(), served));
        orders->OnOrderServeAnimationComplete();
    }

    const PoolPartyRaceData& Race() const { return *manager->RaceData(); }
    static std::optional<PoolPartySavedData> Saved() {
        return SavedAs<PoolPartySavedData>(PoolPartyDataManager::kDataId);
    }
};

}  // namespace PoolPartyScene
