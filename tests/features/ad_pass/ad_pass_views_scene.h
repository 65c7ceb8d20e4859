#pragma once

// The advert pass's views over the real manager in a small scene of its own on a scripted game
// clock (4 May 2026, 12:00, zone offset 0; the daily road resets at midnight): the reward store
// (coins, gems, energy) saving to a data folder of the test, the manager over a road of three
// rewards (10 coins, a "2_Pizza", 30 coins) with cooldowns of 60 and 120 seconds and weekly
// milestones at 2 and 4 points, the window and the map's button built by their templates, and
// stand-ins for what lies around them: the player's level, adverts that are always watched, a
// store that journals its purchases, and a reward popup the test taps away.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/i_ad_pass_reward_popup.h"
#include "features/ad_pass/views/ad_pass_prefabs.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "support/store_answer.h"

namespace AdPassViewsScene {

using namespace Orvyn::Feature::AdPass;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;

inline constexpr const char* kProduct = "mz.adpass";

// What the manager and the views ask of the scene around them, journaled.
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::CoreGame::IEconomyAdverts,
                     public Orvyn::CoreGame::IStorePurchases,
                     public IAdPassRewardPopup {
public:
    std::vector<std::string>* journal = nullptr;
    std::int32_t level = 10;
    bool purchaseSucceeds = true;
    // The reward popup's tap, while it shows.
    std::function<void()> claimPopup;
    std::vector<RewardData> shownRewards;

    std::int32_t CurrentCoreGameLevel() const override { return level; }

    bool IsRewardedAdAvailable() const override { return true; }
    void ShowRewardAd(Orvyn::CoreGame::RewardAdPlaceType, std::function<void()> onCompleted,
                      std::function<void()>) override {
        Note("advert");
        if (onCompleted) onCompleted();
    }
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType, std::function<void()>,
                            std::function<void()> onFailed) override {
        if (onFailed) onFailed();
    }
    std::int32_t GetRemainingAdCount(Orvyn::CoreGame::AdLocation) const override { return 10; }
    void OnAdWatched(Orvyn::CoreGame::AdLocation) override {}

    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        Note("buy " + order.productId);
        TestStore::Answer(then, order, purchaseSucceeds);
    }

    void ShowRewards(const std::string& titleTerm, const std::vector<RewardData>& rewards,
                     std::function<void()> onClaimed) override {
        Note("popup " + titleTerm);
        shownRewards = rewards;
        claimPopup = std::move(onClaimed);
    }
    void TapPopup() {
        if (auto claimed = std::exchange(claimPopup, nullptr)) claimed();
    }

    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

class AdPassViewsSceneTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath dataPath;
    Engine::ScopedClock clock{Engine::DateTime(2026, 5, 4, 12, 0, 0, Engine::DateTimeKind::Utc)};
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<AdPassDataSO> asset;
    Orvyn::Persistence::RewardDataManager* rewards = nullptr;
    AdPassManager* manager = nullptr;
    Surroundings* around = nullptr;
    AdPassView* view = nullptr;
    AdPassButton* button = nullptr;
    std::int32_t level = 10;
    // The store product the configuration selects; none: the pass runs with adverts alone.
    bool withProduct = true;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::PlayerPrefs::DeleteAll();
        Orvyn::Foundation::CustomeTimer::startTime = Engine::DateTime(2026, 5, 4, 12, 0, 0, Engine::DateTimeKind::Utc);
        Orvyn::Foundation::CustomeTimer::SetTickTime();
        currencyIds = std::make_unique<Orvyn::Persistence::RewardIdsSO>();
        for (const char* id : {"Coin", "Gem", "Energy"}) currencyIds->rewardIds.emplace_back(id);
        currencyIds->defaultValue = {0, 0, 0};
        asset = std::make_unique<AdPassDataSO>();
        asset->isEnable = true;
        asset->unlockLevel = 5;
        asset->rewards = {RewardData(std::string("Coin"), 10), RewardData(std::string("2_Pizza"), 1),
                          RewardData(std::string("Coin"), 30)};
        asset->adCooldownSeconds = {60, 120};
        asset->weeklyRewardData = {{2, RewardData(std::string("Gem"), 5)}, {4, RewardData(std::string("Coin"), 100)}};
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Orvyn::Persistence::GameDataStorage::ResetState();
        Orvyn::Foundation::CustomeTimer::Reset();
        Engine::PlayerPrefs::DeleteAll();
    }

    static Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef Product(const std::string& id) {
        auto product = std::make_shared<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>();
        product->_packIdAndroid = id;
        product->_packIdAndroidAB1 = id;
        product->_packIdAndroidAB2 = id;
        product->_packIdAndroidAB3 = id;
        product->defaultPriceAndroid = "$ 0.99";
        product->OnLoaded();
        return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::InPlace(product);
    }

    // The scene, then the manager's Init as the map's load calls it.
    void Start() {
        if (withProduct) {
            asset->iapPurchaseConfigBindings = {{"IAP_0_99", Product(kProduct)}};
            asset->TrySelectIAPPurchaseDataSO("IAP_0_99");
        }
        {
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            Engine::GameObject* store = Engine::GameObject::Create("RewardDataManager");
            rewards = store->AddComponent<Orvyn::Persistence::RewardDataManager>();
            rewards->id = ComponentId("RewardDataManager");
            auto* handler = Engine::GameObject::Create("Currency", store->transform())
                                ->AddComponent<Orvyn::Persistence::CurrencyDataHandler>();
            handler->_prefsKeyString = ComponentId("Currency");
            handler->rewardIdHelperSO = Engine::Ref<Orvyn::Persistence::RewardIdsSO>(currencyIds.get());
            rewards->_dataHandlers.emplace_back(handler);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            manager = services->AddComponent<AdPassManager>();
            manager->adPassRewardDataSO = Engine::Ref<AdPassDataSO>(asset.get());
            around = services->AddComponent<Surroundings>();
            around->journal = &journal;
            around->level = level;
            services->AddComponent<Orvyn::Foundation::AnimationHandler>();
            Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            view = AdPassPrefabs::BuildAdPassView(canvas->transform());
            button = AdPassPrefabs::BuildButton(canvas->transform(), {0, 1}, {90, -450});
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            library->ScanScene();
        }
        rewards->Init();
        Engine::Step(0.0);
        manager->Init();
    }

    // Game time passes in one-second frames.
    void Pass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->Advance(Engine::TimeSpan::FromSeconds(1));
            Engine::Step(1.0);
        }
    }
    // Frames of a tenth of a second (the scroll, the claimed clip).
    static void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) Engine::Step(0.1);
    }
    void Open() {
        view->ShowView();
        Frames(1);
    }
    // An advert claim from the window's button, its reward popup tapped away.
    void WatchAdvert() {
        view->_adButton->Press();
        Engine::Step(0.1);
        around->TapPopup();
    }
    AdPassRewardCard& Card(std::size_t index) const { return *view->_rewardCards[index]; }
    std::int32_t Balance(const std::string& id) const { return rewards->GetRewardValue(id); }
    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const Engine::Component* component) { return component && Shown(component->gameObject()); }
    bool Journaled(const std::string& line) const {
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }
};

}  // namespace AdPassViewsScene
