#pragma once

// The daily reward manager in a small scene of its own, on a scripted game clock: the reward
// store (coins, gems and energy) and the time handler saving to a data folder of the test, a
// stand-in game (level, screen, the way back to the map), a stand-in popup queue and a
// stand-in popup journaling what the manager tells them. A restart is a new process on the same
// data folder; each start counts itself as the time-based analytics does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "features/daily_reward/i_daily_reward_popup.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace DailyRewardScene {

using namespace Orvyn::Feature::DailyReward;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

class FakeGame : public CustomBehaviour,
                 public Orvyn::Foundation::ICoreGameLevelSource,
                 public Orvyn::UI::IGameManagerPlayMode,
                 public Orvyn::CoreGame::IGameManagerFlow {
public:
    std::int32_t level = 10;
    bool onTheBoard = false;
    std::vector<std::string>* journal = nullptr;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onTheBoard; }
    void StartMergeGamePlay(std::function<void()>) override {}
    void GotoMetaGameplay(std::function<void()>) override {
        onTheBoard = false;
        journal->push_back("game.map");
    }
};

// Keeps what is queued; Open runs the front entry as the queue would when its turn comes.
class FakeQueue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::function<void()>> queued;
    std::vector<std::string>* journal = nullptr;

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()> action) override {
        queued.push_back(std::move(action));
        journal->push_back("queue.add");
    }
    void Open() {
        std::function<void()> action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
    }
};

class PopupStandIn : public Orvyn::UI::BaseView, public IDailyRewardPopup {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<DailyRewardData> days;
    std::int32_t today = -1;

    void SetView(const std::vector<DailyRewardData>& shown, std::int32_t currentDay) override {
        days = shown;
        today = currentDay;
    }
    void ShowView() override { journal->push_back("popup.show"); }
    void HideView() override { journal->push_back("popup.hide"); }
};

inline std::vector<RewardData> Rewards(std::initializer_list<std::pair<const char*, int>> rewards) {
    std::vector<RewardData> made;
    for (const auto& [id, amount] : rewards) made.emplace_back(std::string(id), amount);
    return made;
}

// The rewards as "Coin 10, Energy 5", for comparisons that name them.
inline std::string Text(const std::vector<RewardData>& rewards) {
    std::string text;
    for (const RewardData& reward : rewards)
        text += (text.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
    return text;
}

// Two sets of 7 days: set 0 pays 10 * day coins, set 1 pays day gems; unlock level 5.
inline std::unique_ptr<DailyRewardDataSO> TestAsset(bool resetOnMissedDay) {
    auto asset = std::make_unique<DailyRewardDataSO>();
    asset->isDailyRewardEnabled = true;
    asset->unlockLevel = 5;
    asset->resetOnMissedDay = resetOnMissedDay;
    for (const char* currency : {"Coin", "Gem"}) {
        DailyRewardDataSet set;
        for (int day = 1; day <= 7; ++day)
            set.dayRewardDatas.push_back({Rewards({{currency, std::string(currency) == "Coin" ? 10 * day : day}})});
        asset->dailyRewardDataSet.push_back(std::move(set));
    }
    return asset;
}

class DailyRewardSceneTest : public FeatureSceneTest {
public:
    static Engine::DateTime At(int day, int hour, int minute = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }

protected:
    DailyRewardSceneTest() : FeatureSceneTest(At(1, 10)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<DailyRewardDataSO> asset = TestAsset(true);
    Orvyn::Foundation::TimeHandler* time = nullptr;
    FakeGame* fakeGame = nullptr;
    FakeQueue* queue = nullptr;
    PopupStandIn* popup = nullptr;
    DailyRewardManager* manager = nullptr;
    std::int32_t level = 10;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
    }

    // The scene at the game clock's now, its records read from the data folder, started as the
    // game starts: the day's bookkeeping, the start counted, then the daily reward's Init.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            fakeGame = services->AddComponent<FakeGame>();
            fakeGame->level = level;
            fakeGame->journal = &journal;
            queue = services->AddComponent<FakeQueue>();
            queue->journal = &journal;
            popup = services->AddComponent<PopupStandIn>();
            popup->journal = &journal;
            services->AddComponent<Orvyn::Feature::DailyReward::DailyRewardDataManager>();
            manager = services->AddComponent<DailyRewardManager>();
            manager->_dailyRewardDataSO = Engine::Ref<DailyRewardDataSO>(asset.get());
        });
        LoadRecords({rewards});
        time->Init();
        time->AdvanceSessionCounters();
        manager->Init();
    }
    // The game is killed where it stands (nothing more is written, the preferences of the run
    // included unless kept) and starts again at the game clock's now.
    void Restart(bool keepPreferences = true) {
        if (keepPreferences) Engine::PlayerPrefs::Save();
        level = fakeGame->level;
        NewProcess();
        Start();
    }
    // The game starts again later: the clock moves to that moment while it is not running.
    void RestartAt(const Engine::DateTime& utc) {
        Engine::PlayerPrefs::Save();
        clock->SetDeviceUtc(utc);
        Restart();
    }

    static std::optional<DailyRewardPlayerData> Saved() {
        return SavedAs<DailyRewardPlayerData>(DailyRewardDataManager::kDataId);
    }
};

}  // namespace DailyRewardScene
