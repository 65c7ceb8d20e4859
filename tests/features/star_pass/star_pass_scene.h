#pragma once

// The star pass in a small scene of its own on a scripted game clock: the reward store (coins,
// gems, energy and "ChefPassPoint") saving to a data folder of the test, the data handler and
// the handler over a data asset of two ladders, and stand-ins journaling what the handler
// drives: the player's level and screen, the popup queue (which opens its entries when asked),
// the window, the two end views, the daily tasks and the store.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/board_services.h"
#include "contracts/neighbours/purchase_services.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/star_pass/i_star_pass_analytics_handler.h"
#include "features/star_pass/i_star_pass_last_chance_view.h"
#include "features/star_pass/i_star_pass_unclaimed_reward_view.h"
#include "features/star_pass/i_star_pass_view.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "support/store_answer.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace StarPassScene {

using namespace Orvyn::Feature::StarPass;
using Orvyn::Feature::DailyTask::SeasonPassPurchaseType;
using Orvyn::Feature::DailyTask::StarPassRemoteDatesConfig;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

inline StarPassCardData Card(int target, const char* freeId, int freeAmount, const char* premiumId, int premiumAmount) {
    StarPassCardData card;
    card.targetPoint = target;
    card.freeRewardData = Orvyn::Foundation::RewardData(std::string(freeId), freeAmount);
    card.premiumRewardData = Orvyn::Foundation::RewardData(std::string(premiumId), premiumAmount);
    return card;
}

// Counters the reward store files under the handlers of the gift queue and the card packs (it
// knows them by their class names), so that rewards of those kinds can be paid in this scene.
class CharacterDataHandler : public Orvyn::Persistence::CurrencyDataHandler {};
class CollectionPacketDataHandler : public Orvyn::Persistence::CurrencyDataHandler {};

// Everything the handler asks of the scene around it, journaled as "<what> <detail>".
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::UI::IGameManagerPlayMode,
                     public Orvyn::UI::IPlayModeSource,
                     public Orvyn::Persistence::IAutoPopupHandler,
                     public Orvyn::Feature::DailyTask::IStarPassDailyTasks,
                     public Orvyn::CoreGame::IStorePurchases,
                     public IStarPassAnalyticsHandler,
                     public Orvyn::CoreGame::ICharacterGiftView,
                     public Orvyn::UI::IRewardFlights {
public:
    std::vector<std::string>* journal = nullptr;
    std::int32_t level = 1;
    bool onBoard = false;
    // Queued popups, opened by OpenQueued as the queue would.
    std::vector<std::function<void()>> queued;
    // The store's answer to the next purchase.
    bool purchaseSucceeds = true;
    std::vector<std::pair<std::string, std::function<void()>>> grants;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onBoard; }
    bool IsInMeta() const override { return !onBoard; }
    bool IsInMineBoardGameplay() const override { return false; }

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        Note("queue " + (view ? view->gameObject()->name() : std::string("?")));
        queued.push_back(std::move(action));
    }
    void OpenQueued() {
        while (!queued.empty()) {
            auto action = std::move(queued.front());
            queued.erase(queued.begin());
            action();
        }
    }

    void Init() override { Note("tasks.init"); }
    void OnStarPassEnd() override { Note("tasks.end"); }
    std::int32_t GetNumberOfUnclaimedTask() const override { return 0; }
    std::string GetSuperPassIAPID() const override { return "mz.superpass"; }
    void PurchasePremiumTask() override { Note("tasks.premium"); }
    bool IsPremiumTaskPurchased() const override { return false; }
    void ShowDailyTaskPopup() override {}
    void HideDailyTaskPopup() override { Note("tasks.hidePopup"); }
    void SetNotificationIcon(bool, bool) override {}

    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        Note("buy " + order.productId);
        TestStore::Answer(then, order, purchaseSucceeds);
    }
    void RegisterGrant(const std::string& productId, const Engine::Object*, std::function<void()> grant) override {
        grants.emplace_back(productId, std::move(grant));
    }
    // An order the store hands over with no tap waiting.
    void Redeliver(const std::string& productId) {
        for (auto& [id, grant] : grants)
            if (id == productId) grant();
    }

    // The snapshot's reports: "free <id>x<amount>...", "premium ...", "capture <clear>".
    std::vector<std::string> snapshot;
    int giftRefreshes = 0;
    // The flights asked for: "<kind> <id>".
    std::vector<std::string> flights;

    void Season_Pass_Progression(const std::string&, std::int32_t) override {}
    void Season_Pass_End_Progress(const std::string&, const std::string&, std::int32_t) override {}
    void OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Orvyn::Foundation::RewardData>& rewards) override {
        snapshot.push_back("free" + Rewards(rewards));
    }
    void OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Orvyn::Foundation::RewardData>& rewards) override {
        snapshot.push_back("premium" + Rewards(rewards));
    }
    void CaptureFinalUnclaimedRewardsNsecData(bool clear) override {
        snapshot.push_back(std::string("capture ") + (clear ? "cleared" : "kept"));
    }
    static std::string Rewards(const std::vector<Orvyn::Foundation::RewardData>& rewards) {
        std::string text;
        for (const auto& reward : rewards)
            text += " " + reward.rewardId.stringId + "x" + std::to_string(reward.quantity);
        return text;
    }

    void EnableGift() override {}
    void SetInteractable(bool) override {}
    void SetLatestGiftAccordingToData() override { ++giftRefreshes; }

    void PlayCollectionPacketAnimation(const std::string& id, Action) override { flights.push_back("pack " + id); }
    void PlayRewardCollectionAnimation(const std::string& id, Engine::Transform*, Action) override {
        flights.push_back("play " + id);
    }
    void PlayCharacterRewardCollectionAnimation(const std::string& id, Engine::Transform*, Action) override {
        flights.push_back("gift " + id);
    }
    void PlayCurrencyCollectAnimation(const std::string& id, Engine::Vector3, int count, float, Action,
                                      Action) override {
        flights.push_back("currency " + id + " " + std::to_string(count));
    }

    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The window and the two end views, as views of the popup queue.
class WindowStandIn : public Orvyn::UI::BaseView, public IStarPassView {
public:
    std::vector<std::string>* journal = nullptr;
    void ShowView() override { journal->push_back("window.show"); }
    void HideView() override { journal->push_back("window.hide"); }
    void UnlockPremiumCards() override { journal->push_back("window.unlock"); }
    void SetNotificationIcon(bool, bool) override {}
};
class LastChanceStandIn : public Orvyn::UI::BaseView, public IStarPassLastChanceView {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> hideAction;
    void SetData(const StarPassPlayerData&, std::function<void()> hide) override { hideAction = std::move(hide); }
    void ShowView() override { journal->push_back("lastChance.show"); }
    // The player closes it (or buys there): its hide runs the handler's next step.
    void Close() {
        if (auto action = std::exchange(hideAction, nullptr)) action();
    }
};
class UnclaimedStandIn : public Orvyn::UI::BaseView, public IStarPassUnclaimedRewardView {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> endPass;
    void SetData(const StarPassPlayerData&, std::function<void()> end) override { endPass = std::move(end); }
    void ShowView() override { journal->push_back("unclaimed.show"); }
    void Claim() {
        if (auto action = std::exchange(endPass, nullptr)) action();
    }
};

class StarPassSceneTest : public FeatureSceneTest {
protected:
    // 1 May 2026, 12:00 on the game clock (zone offset 0).
    static Engine::DateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
        return Engine::DateTime(2026, 5, day, hour, minute, second);
    }
    StarPassSceneTest() : FeatureSceneTest(Engine::DateTime(2026, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> giftIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> packIds;
    std::unique_ptr<StarPassDataSO> asset;
    StarPassDataHandler* data = nullptr;
    StarPassHandler* pass = nullptr;
    Surroundings* around = nullptr;
    WindowStandIn* window = nullptr;
    LastChanceStandIn* lastChance = nullptr;
    UnclaimedStandIn* unclaimed = nullptr;
    // The scene's level and views; without views the end flow goes on without them.
    std::int32_t level = 6;
    bool withViews = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        SetClock(May(1, 12));
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Energy", "ChefPassPoint"}, {0, 0, 0, 0});
        giftIds = RewardStore::Ids({"1_Pizza"}, {0});
        packIds = RewardStore::Ids({"Pack1"}, {0});
        asset = std::make_unique<StarPassDataSO>();
        asset->isEnable = true;
        asset->unlockLevel = 6;
        asset->iapRewardData = {Orvyn::Foundation::RewardData(std::string("Gem"), 20)};
        asset->starPassSlotDataSos = {
            {"P1", {Card(10, "Coin", 10, "Gem", 1), Card(20, "Coin", 20, "Gem", 2), Card(30, "Coin", 30, "Gem", 3)}},
            {"P2", {Card(10, "Coin", 5, "Gem", 5)}}};
        asset->starPassRemoteDatesConfigs = {{"P1", May(1), May(8)}, {"P2", May(8), May(15)}};
    }

    // The game clock reads the moment (the scripted server anchors it there).
    static void SetClock(Engine::DateTime moment) { AnchorGameClock(moment); }

    // The scene; its records loaded from the data folder as the start does; then Init, as the
    // map screen's load does.
    void Start(bool init = true) {
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds, true);
            AddRewards<CharacterDataHandler>("Gifts", *giftIds);
            AddRewards<CollectionPacketDataHandler>("Packs", *packIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            data = services->AddComponent<StarPassDataHandler>();
            data->starPassDataSO = Engine::Ref<StarPassDataSO>(asset.get());
            pass = services->AddComponent<StarPassHandler>();
            pass->starPassDataSO = Engine::Ref<StarPassDataSO>(asset.get());
            pass->superPassIAPPurchaseData = FeatureScene::Product("mz.superpass");
            pass->dailyTaskPremiumIAPPurchaseData = FeatureScene::Product("mz.dailytaskpremium");
            asset->iAPPurchaseDataSO = FeatureScene::Product("mz.chefpass");
            around = services->AddComponent<Surroundings>();
            around->journal = &journal;
            around->level = level;
            if (withViews) {
                window = Engine::GameObject::Create("StarPassView")->AddComponent<WindowStandIn>();
                window->journal = &journal;
                lastChance = Engine::GameObject::Create("StarPassLastChanceView")->AddComponent<LastChanceStandIn>();
                lastChance->journal = &journal;
                unclaimed = Engine::GameObject::Create("StarPassUnclaimedRewardView")->AddComponent<UnclaimedStandIn>();
                unclaimed->journal = &journal;
            }
        });
        LoadRecords({rewards, data}, true);
        Engine::Step(0.0);
        if (init) pass->Init();
    }
    // A new process on the same data folder, with the preferences as the run left them (where
    // the tests write an older build's); the scripted server anchors its game clock where the
    // last one stood.
    void Restart(bool init = true) {
        const Engine::DateTime now = Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime();
        Engine::PlayerPrefs::Save();
        NewProcess();
        SetClock(now);
        Start(init);
    }

    // Star points arrive as the daily tasks pay them.
    void EarnStars(int points) { rewards->AddRewardValue("ChefPassPoint", points, false); }
    // The window's fill, as it applies pending points to levels.
    void ApplyPending() {
        const std::vector<StarPassCardData>& cards = data->Cards();
        while (data->GetCurrentIndex() < static_cast<int>(cards.size())) {
            const int need =
                cards[static_cast<std::size_t>(data->GetCurrentIndex())].targetPoint - data->GetCurrentPoint();
            if (data->GetRemainingPointToAdd() < need) break;
            data->RemoveProgress(need);
            data->IncrementLevel();
            data->ResetCurrentPoint();
        }
        data->AddCurrentPoint(data->GetRemainingPointToAdd());
        data->ResetProgress();
    }
    static std::string Saved(const std::string& id) { return SavedFile(id).value_or("<none>"); }
};

}  // namespace StarPassScene
