#pragma once

// Wave rush's handler in a small scene of its own, on a scripted clock and scripted draws: the
// reward store (coins, energy, leaves) saving to a data folder of the test, the state, the
// calendar, the board's race order handler with a journaling order strip, and stand-ins
// journaling what the handler asks of the scene around it: the game (level, screen), the two
// popup queues and the views. A restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/content_services.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/wave_rush_data_manager.h"
#include "features/wave_rush/wave_rush_event_data_so.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "features/wave_rush/wave_rush_order_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace WaveRushScene {

using namespace Orvyn::Feature::WaveRush;
using Orvyn::KestrunFramework::CustomBehaviour;

inline const char* NameOf(WaveRushPopup popup) {
    static const char* const names[] = {"intro", "info", "next", "winner", "reward", "end", "race"};
    return names[static_cast<int>(popup)];
}

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode {
public:
    std::int32_t level = 10;
    bool onTheBoard = true;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
};

class FakePopup : public Orvyn::UI::BaseView {
public:
    WaveRushPopup which = WaveRushPopup::Intro;
};

// Keeps what is queued, the next-to-open entries at the front; Open runs the front entry as the
// queue would. Each entry is journaled with its popup.
class FakeQueue : public CustomBehaviour,
                  public Orvyn::Persistence::IAutoPopupHandler,
                  public Orvyn::UI::IAutoPopupImmediateQueue {
public:
    std::vector<std::pair<std::string, std::function<void()>>> queued;
    std::vector<std::string>* journal = nullptr;

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        const std::string name = NameOf(static_cast<FakePopup*>(view.get())->which);
        queued.emplace_back(name, std::move(action));
        journal->push_back("queue." + name);
    }
    void AddImmediateNextInAutoPopupList(Orvyn::UI::BaseView* view, std::function<void()> action) override {
        const std::string name = NameOf(static_cast<FakePopup*>(view)->which);
        queued.insert(queued.begin(), {name, std::move(action)});
        journal->push_back("next." + name);
    }
    // Runs the front entry; its popup's name.
    std::string Open() {
        EXPECT_FALSE(queued.empty());
        if (queued.empty()) return {};
        auto [name, action] = std::move(queued.front());
        queued.erase(queued.begin());
        action();
        return name;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : queued) names.push_back(entry.first);
        return names;
    }
};

// Journals what the handler opens, hides and resets.
class FakeViews : public CustomBehaviour, public IWaveRushViews {
public:
    std::map<WaveRushPopup, FakePopup*> popups;
    std::vector<std::string>* journal = nullptr;

    Orvyn::UI::BaseView* PopupView(WaveRushPopup popup) override { return popups.at(popup); }
    void ShowPopup(WaveRushPopup popup) override { journal->push_back(std::string("show.") + NameOf(popup)); }
    void HidePopup(WaveRushPopup popup) override { journal->push_back(std::string("hide.") + NameOf(popup)); }
    void ResetRaceScreen() override { journal->push_back("reset"); }
};

// The strip: journals the cards the handler makes.
class FakeStrip : public CustomBehaviour, public Orvyn::CoreGame::IGameOrderView {
public:
    std::vector<std::string>* journal = nullptr;
    void SetOrderViewPos() override {}
    void GenerateOrderView(const std::shared_ptr<Orvyn::CoreGame::OrderSystem::BaseOrder>& order) override {
        journal->push_back("card." + order->orderData.itemIds.front().stringId);
    }
    void ArrangeOrderListData() override {}
    void SetSiblingIndexOfOrderViews() override {}
    std::vector<SmileyRewardPlace> GetSmileyRewardPlaces() const override { return {}; }
};

inline WaveRushRaceData Race(const std::string& prefix, std::vector<float> botMinutes, std::int32_t coins) {
    WaveRushRaceData race;
    for (std::size_t i = 0; i < botMinutes.size(); ++i) {
        Orvyn::CoreGame::OrderData order;
        order.customerType = Orvyn::CoreGame::CustomerType::WaveRushPlayer;
        order.itemIds.emplace_back(prefix + std::to_string(i + 1));
        order.rewardDatas = {Orvyn::Foundation::RewardData("Leaf", 1)};
        race.orderDataList.push_back(order);
        race.botOrderCompleteTimeRange.push_back({botMinutes[i], botMinutes[i] + 5.0f});
    }
    race.firstRankRewardList = {Orvyn::Foundation::RewardData("Coin", coins)};
    race.secondRankRewardList = {Orvyn::Foundation::RewardData("Coin", 1)};
    return race;
}

// Windows of 48 hours with a gap of 24 from 1 March 2027, midnight; races of an hour, joinable
// until 6 hours before a window's end, announced an hour before; three counted races a window.
// Race 1's bot orders come at 5, 12, 30 and 45 minutes, race 2's at 5, 40, 20 and 45.
inline std::shared_ptr<WaveRushEventDataSO> TestAsset() {
    auto asset = std::make_shared<WaveRushEventDataSO>();
    asset->isEnable = true;
    asset->unlockLevel = 5;
    asset->unlockAtDay = 0;
    asset->referenceDate = "2027-03-01 00:00:00";
    asset->eventDuration = 48.0f;
    asset->eventGap = 24.0f;
    asset->raceDuration = 1.0f;
    asset->minimumRemainingTimeToJoinEvent = 6.0f;
    asset->announcementHour = 1.0f;
    asset->maxRacePerEvent = 3;
    asset->waveRushRaceDataList = {Race("A", {5, 12, 30, 45}, 50), Race("B", {5, 40, 20, 45}, 70)};
    asset->botProfileDataList = {{"Marina", "dolphin"}, {"Reef", "shark"}, {"Tom", "turtle"}};
    return asset;
}

class WaveRushSceneTest : public FeatureSceneTest {
public:
    static Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, second, Engine::DateTimeKind::Utc);
    }

protected:
    WaveRushSceneTest() : FeatureSceneTest(At(1, 12)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::shared_ptr<WaveRushEventDataSO> asset = TestAsset();
    FakeGame* game = nullptr;
    FakeQueue* queue = nullptr;
    FakeViews* views = nullptr;
    WaveRushDataManager* store = nullptr;
    WaveRushHandler* handler = nullptr;
    WaveRushOrderHandler* orders = nullptr;
    Orvyn::Foundation::TimeHandler* calendar = nullptr;
    Engine::ScriptedRandom draws;
    std::int32_t level = 10;
    std::int32_t calendarDay = 1;
    bool onTheBoard = true;
    // A scene without wave rush's views (before they are built).
    bool withViews = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        energyIds = RewardStore::Ids({"Energy"}, {100});
        currencyIds = RewardStore::Ids({"Coin", "Leaf"}, {0, 0});
    }

    // The scene at the game clock's now, its records read from the data folder, then the
    // handler's Init as at the managers' initialisation.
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
            calendar = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            calendar->CalendarDayCount = calendarDay;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            if (withViews) {
                views = services->AddComponent<FakeViews>();
                views->journal = &journal;
                for (int p = 0; p <= static_cast<int>(WaveRushPopup::RaceScreen); ++p) {
                    auto* object = Engine::GameObject::Create(std::string("Popup ") + NameOf(WaveRushPopup(p)));
                    auto* popup = object->AddComponent<FakePopup>();
                    popup->which = WaveRushPopup(p);
                    object->SetActive(false);
                    views->popups[WaveRushPopup(p)] = popup;
                }
            }
            services->AddComponent<FakeStrip>()->journal = &journal;
            store = services->AddComponent<WaveRushDataManager>();
            handler = services->AddComponent<WaveRushHandler>();
            handler->waveRushEventDataSO = Engine::Ref<WaveRushEventDataSO>(asset.get());
            handler->random = &draws;
            orders = Engine::GameObject::Create("CoreGamePlay")->AddComponent<WaveRushOrderHandler>();
        });
        LoadRecords({rewards, store});
        draws.PushInt(1);
        handler->Init();
    }
    // The game is killed where it stands and starts again at the game clock's now.
    void Restart() {
        Engine::PlayerPrefs::Save();
        level = game->level;
        onTheBoard = game->onTheBoard;
        NewProcess();
        Start();
    }

    // The intro's join, as its button does.
    void Join() { handler->StartRace(true); }
    // The card's serve through the level manager's serve path, then the customer leaving.
    void ServeCurrentOrder() {
        const auto order = orders->CurrentOrder();
        ASSERT_NE(order, nullptr) << "no race order is open";
        Orvyn::CoreGame::OrderData served;
        ASSERT_TRUE(orders->ServeOrder(order->OrderId(), served));
        orders->OrderServeAnimationComplete();
    }
    // The race screen shows the new counts and reports its boats stopped.
    void BoatsStop() { handler->OnRaceScreenBoatsStopped(); }
    // The result popups close as the views do: the reward popup after a win, then the next step.
    void CloseResult() { handler->CheckForNextRace(); }

    const WaveRushRaceSavedData& RaceRecord() const { return *handler->GetCurrentRaceSavedData(); }
    static std::optional<WaveRushEventSavedData> Saved() {
        return SavedAs<WaveRushEventSavedData>(WaveRushDataManager::kDataId);
    }
    std::size_t Count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
    }
};

}  // namespace WaveRushScene
