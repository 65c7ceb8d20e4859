#pragma once

// The advert pass in a small scene of its own on a scripted game clock: the reward store (coins,
// gems, energy) saving to a data folder of the test, the manager over a data asset built here,
// and stand-ins journaling what the manager drives: the player's level and screen, the popup
// queue (which opens its entries when asked), the rewarded adverts, the store with its grant
// table, the window (which holds its token flight until told), the reward popup (which holds
// its tap) and the analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/ts_sdk_content.h"
#include "contracts/neighbours/purchase_services.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"
#include "features/ad_pass/i_ad_pass_analytics_handler.h"
#include "features/ad_pass/i_ad_pass_reward_popup.h"
#include "features/ad_pass/i_ad_pass_view.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/feature_scene.h"
#include "support/store_answer.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace AdPassScene {

using namespace Orvyn::Feature::AdPass;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

inline constexpr const char* kProduct = "mz.adpass";

// Everything the manager asks of the scene around it, journaled as "<what> <detail>".
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::UI::IGameManagerPlayMode,
                     public Orvyn::Persistence::IAutoPopupHandler,
                     public Orvyn::CoreGame::IStorePurchases,
                     public Orvyn::CoreGame::IEconomyAdverts,
                     public Orvyn::Foundation::IABTestHandler,
                     public Orvyn::CoreGame::ITsSdkRuntimes,
                     public IAdPassAnalyticsHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::int32_t level = 1;
    bool onBoard = false;
    std::vector<std::function<void()>> queued;
    bool purchaseSucceeds = true;
    std::vector<std::pair<std::string, std::function<void()>>> grants;
    // Paid orders the store holds for a grant: handed to the product's grant when it registers.
    std::vector<std::string> owed;
    // The SDK's runtime data of the player's variant "AB1".
    std::string runtimeData;
    bool advertLoaded = true;
    // The next advert is watched to its end (else closed early: neither action runs, and only
    // its hiding is announced).
    bool advertWatched = true;
    Engine::Signal<> advertHidden;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInCoreGame() const override { return onBoard; }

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

    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        Note("buy " + order.productId);
        TestStore::Answer(then, order, purchaseSucceeds);
    }
    void RegisterGrant(const std::string& productId, const Engine::Object*, std::function<void()> grant) override {
        Note("grant " + productId);
        grants.emplace_back(productId, std::move(grant));
        if (std::erase(owed, productId) > 0) grants.back().second();
    }
    // An order the store hands over with no tap waiting.
    void Redeliver(const std::string& productId) {
        for (auto& [id, grant] : grants)
            if (id == productId) grant();
    }

    bool IsRewardedAdAvailable() const override { return advertLoaded; }
    void ShowRewardAd(Orvyn::CoreGame::RewardAdPlaceType place, std::function<void()> onCompleted,
                      std::function<void()> onFailed) override {
        Note("advert " + std::to_string(static_cast<int>(place)));
        (void)onFailed;
        if (advertWatched) onCompleted();
        advertHidden.Invoke();
    }
    Engine::ScopedConnection ConnectRewardedAdHidden(std::function<void()> handler) override {
        return advertHidden.Connect(std::move(handler));
    }
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType, std::function<void()>,
                            std::function<void()> onFailed) override {
        onFailed();
    }
    std::int32_t GetRemainingAdCount(Orvyn::CoreGame::AdLocation) const override { return 1; }
    void OnAdWatched(Orvyn::CoreGame::AdLocation) override {}

    void AddABTest(const Orvyn::Foundation::ABTest&) override {}
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return "AB1"; }
    std::string GetRuntimeData(const std::string& key) const override {
        return key == "game_ad_pass_var1" ? runtimeData : std::string();
    }

    void Ad_Claimed(std::int32_t index) override { Note("event Ad_Claimed " + std::to_string(index)); }
    void IAP_Success(const std::string& iapId, std::int32_t index) override {
        Note("event IAP_Success " + iapId + " " + std::to_string(index));
    }
    void OnAdPassPopupOpenedNsec(bool isAuto) override { Note(isAuto ? "nsec opened auto" : "nsec opened"); }
    void OnAdPassAdWatchedNsec() override { Note("nsec watched"); }
    void OnAdPassPurchaseNsec() override { Note("nsec purchase"); }
    void OnAdPassRewardsEarnedNsec(const std::vector<RewardData>&) override {}
    void OnAdViewShown(const std::string& viewName) override { Note("adView " + viewName); }
    void OnAdButtonClickCount(const std::string& viewName) override { Note("adButton " + viewName); }

    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The window: its token flight waits until Land, as a drawn flight would.
class WindowStandIn : public Orvyn::UI::BaseView, public IAdPassView {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void()> flight;
    void ShowView() override { journal->push_back("window.show"); }
    void HideView() override { journal->push_back("window.hide"); }
    void PlayAdTokenRedirectAnimation(std::int32_t tokens, std::function<void()> onComplete) override {
        journal->push_back("window.tokens " + std::to_string(tokens));
        flight = std::move(onComplete);
    }
    void SetLastDisplayedClaimIndex(std::int32_t index) override {
        journal->push_back("window.lastDisplayed " + std::to_string(index));
    }
    void Land() {
        if (auto done = std::exchange(flight, nullptr)) done();
    }
};

// The reward popup: it shows the merged rewards and waits for the player's tap.
class RewardPopupStandIn : public CustomBehaviour, public IAdPassRewardPopup {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<RewardData> shown;
    std::function<void()> tap;
    void ShowRewards(const std::string& title, const std::vector<RewardData>& rewards,
                     std::function<void()> onClaimed) override {
        std::string line = "popup " + title + ":";
        for (const RewardData& reward : rewards)
            line += " " + reward.rewardId.stringId + "x" + std::to_string(reward.quantity);
        journal->push_back(line);
        shown = rewards;
        tap = std::move(onClaimed);
    }
    void Tap() {
        if (auto done = std::exchange(tap, nullptr)) done();
    }
};

class AdPassSceneTest : public FeatureSceneTest {
protected:
    static Engine::DateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
        return Engine::DateTime(2026, 5, day, hour, minute, second);
    }
    AdPassSceneTest() : FeatureSceneTest(Engine::DateTime(2026, 5, 1, 12, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<AdPassDataSO> asset;
    AdPassManager* pass = nullptr;
    Surroundings* around = nullptr;
    WindowStandIn* window = nullptr;
    RewardPopupStandIn* popup = nullptr;
    std::int32_t level = 3;
    std::int32_t calendarDay = 1;
    // With the runtime configuration on the manager's object, reading `runtimeData`, and the
    // store's owed orders at the start.
    bool withConfig = false;
    std::string runtimeData;
    std::vector<std::string> owedAtStart;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        // Friday 1 May 2026, 12:00; the weekly windows from Thursday 1 January end on Thursdays.
        SetClock(May(1, 12));
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        asset = std::make_unique<AdPassDataSO>();
        asset->isEnable = true;
        asset->unlockLevel = 2;
        asset->unlockDay = 1;
        asset->autoOpenCounter = 0;
        asset->rewards = {{"Coin", 10}, {"Gem", 2}, {"Energy", 5}};
        asset->adCooldownSeconds = {10, 20};
        asset->weeklyRewardData = {{10, {"Gem", 50}}, {20, {"Coin", 500}}, {30, {"Gem", 100}}};
        asset->iapPurchaseConfigBindings = {{"IAP_0_99", FeatureScene::Product(kProduct)}};
        asset->TrySelectIAPPurchaseDataSO("IAP_0_99");
    }

    static void SetClock(Engine::DateTime moment) { AnchorGameClock(moment); }

    // The scene, its reward records loaded from the data folder as the start does; then Init,
    // as the map screen's load does.
    void Start(bool init = true) {
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds, true);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            pass = Engine::GameObject::Create("AdPassManager", services->transform())->AddComponent<AdPassManager>();
            pass->adPassRewardDataSO = Engine::Ref<AdPassDataSO>(asset.get());
            if (withConfig) pass->gameObject()->AddComponent<AdPassSdkRuntimeConfig>();
            around = services->AddComponent<Surroundings>();
            around->journal = &journal;
            around->level = level;
            around->runtimeData = runtimeData;
            around->owed = owedAtStart;
            services->AddComponent<Orvyn::Foundation::TimeHandler>()->CalendarDayCount = calendarDay;
            window = Engine::GameObject::Create("AdPassView")->AddComponent<WindowStandIn>();
            window->journal = &journal;
            popup = services->AddComponent<RewardPopupStandIn>();
            popup->journal = &journal;
        });
        LoadRecords({rewards}, true);
        Engine::Step(0.0);
        if (init) pass->Init();
    }
    // A new process on the same data folder: what was not saved is gone. The scripted server
    // anchors its game clock where the last one stood.
    void Restart(bool init = true) {
        const Engine::DateTime now = Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime();
        NewProcess();
        SetClock(now);
        Start(init);
    }

    // The record as saved in the preferences.
    static Orvyn::Foundation::PersistantVariable<AdPassPlayerData> Record() {
        return {AdPassManager::kPrefsKey, AdPassPlayerData{}, Orvyn::Foundation::JsonSerializationService::Service()};
    }
    static AdPassPlayerData Saved() { return Record().Value(); }
    static void WriteRecord(const AdPassPlayerData& record) {
        Record().SetValue(record);
        Engine::PlayerPrefs::Save();
    }

    // An advert claim to its end: the advert, the token flight, the popup's tap.
    void ClaimByAdvert() {
        pass->RequestRewardAd();
        window->Land();
        popup->Tap();
    }
    std::size_t CountOf(const std::string& prefix) const {
        return static_cast<std::size_t>(std::count_if(
            journal.begin(), journal.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
};

}  // namespace AdPassScene
