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
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/i_ad_pass_reward_popup.h"
#include "features/ad_pass/views/ad_pass_prefabs.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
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

class AdPassViewsSceneTest : public FeatureSceneTest {
protected:
    AdPassViewsSceneTest() : FeatureSceneTest(Engine::DateTime(2026, 5, 4, 12, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<AdPassDataSO> asset;
    AdPassManager* manager = nullptr;
    Surroundings* around = nullptr;
    AdPassView* view = nullptr;
    AdPassButton* button = nullptr;
    std::int32_t level = 10;
    // The store product the configuration selects; none: the pass runs with adverts alone.
    bool withProduct = true;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        AnchorGameClock(clock->UtcNow());
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        asset = std::make_unique<AdPassDataSO>();
        asset->isEnable = true;
        asset->unlockLevel = 5;
        asset->rewards = {RewardData(std::string("Coin"), 10), RewardData(std::string("2_Pizza"), 1),
                          RewardData(std::string("Coin"), 30)};
        asset->adCooldownSeconds = {60, 120};
        asset->weeklyRewardData = {{2, RewardData(std::string("Gem"), 5)}, {4, RewardData(std::string("Coin"), 100)}};
    }

    // The scene, then the manager's Init as the map's load calls it.
    void Start() {
        if (withProduct) {
            asset->iapPurchaseConfigBindings = {{"IAP_0_99", FeatureScene::Product(kProduct, "$ 0.99")}};
            asset->TrySelectIAPPurchaseDataSO("IAP_0_99");
        }
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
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
        });
        LoadRecords({});
        Engine::Step(0.0);
        manager->Init();
    }

    // Frames of a tenth of a second (the scroll, the claimed clip).
    static void Frames(double seconds) { FeatureSceneTest::Frames(seconds, 0.1); }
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
};

}  // namespace AdPassViewsScene
