#pragma once

// The offers' icon and popup over the real manager in a small scene of its own on a scripted
// game clock (4 May 2026, 12:00): the reward store (coins, gems, energy) saving to a data folder
// of the test, the manager with its timers and a loader that already holds the offer, the
// remote row switching the feature on, the icon column and the popup canvas, and stand-ins for
// what lies around them: the player's level and the map screen, a store that journals and
// answers each purchase, and the toast manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_shop_variant.h"
#include "engine/localisation/localised_text.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_loader.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "features/iap_offer/level_trigger_so.h"
#include "features/iap_offer/views/iap_offer_prefabs.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "support/store_answer.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/toasts/common_toast_message_animation.h"
#include "ui/toasts/toast_message_manager.h"

namespace IAPOfferViewsScene {

using namespace Orvyn::Feature::IAPOffer;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;

inline constexpr const char* kOfferId = "TestOffer";
inline constexpr const char* kToastTemplate = "tests/iap_offer/toast";

// What the manager and the views ask of the scene around them.
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::UI::IPlayModeSource,
                     public Orvyn::CoreGame::IStorePurchases,
                     public Orvyn::CoreGame::IShopVariant {
public:
    std::int32_t level = 10;
    std::vector<std::string> purchases;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInMeta() const override { return true; }
    bool IsInMineBoardGameplay() const override { return false; }
    std::string ShopConfigType() const override { return "CONTROL"; }
    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        purchases.push_back(order.productId);
        TestStore::Answer(then, order, true);
    }
};

// The offer: paid packs "mz.test.paid<n>" of 100 gems each, free packs of 1000 coins each, a
// window of 24 hours from level 10.
inline std::unique_ptr<IAPOfferDataSO> Offer(std::size_t paid, std::size_t free) {
    auto offer = std::make_unique<IAPOfferDataSO>();
    offer->isEnable = true;
    offer->offerId = ComponentId(kOfferId);
    auto trigger = std::make_shared<LevelTriggerSO>();
    trigger->triggerLevel = 10;
    offer->trigger = trigger;
    for (std::size_t i = 0; i < paid; ++i) {
        offer->purchasePacks.push_back({"Paid" + std::to_string(i + 1),
                                        {RewardData(std::string("Gem"), 100)},
                                        FeatureScene::Product("mz.test.paid" + std::to_string(i + 1), "$ 0.99")});
    }
    for (std::size_t i = 0; i < free; ++i)
        offer->freePacks.push_back({"Free" + std::to_string(i + 1), {RewardData(std::string("Coin"), 1000)}, {}});
    offer->durationHours = 24;
    offer->cooldownHours = 12;
    offer->purchaseLimitDuration = -1;
    offer->purchaseLimitGlobal = -1;
    offer->autoOpenPerDay = 1;
    offer->iapOfferIcon = IAPOfferPrefabs::kIconTemplate;
    offer->iapOfferView = IAPOfferPrefabs::kViewTemplate;
    return offer;
}

class IAPOfferViewsSceneTest : public FeatureSceneTest {
protected:
    IAPOfferViewsSceneTest() : FeatureSceneTest(Engine::DateTime(2026, 5, 4, 12, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<IAPOfferDataSO> offer;
    IAPOfferManager* manager = nullptr;
    Surroundings* around = nullptr;
    Engine::GameObject* toasts = nullptr;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        AnchorGameClock(clock->UtcNow());
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        IAPOfferPrefabs::RegisterTemplates();
        Engine::Prefabs::Register(kToastTemplate, [] {
            Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Toast");
            root->AddComponent<Engine::Text>();
            auto* toast = root->AddComponent<Orvyn::UI::CommonToastMessageAnimation>();
            toast->objectToAnimate = root->transform();
            toast->messageText = root->AddComponent<Engine::LocalisedText>();
            return root;
        });
    }

    // The scene with the offer loaded, then the manager's start-up as loading's end calls it;
    // the offer's first window starts at once.
    void Start(std::size_t paid, std::size_t free) {
        offer = Offer(paid, free);
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            auto* config = services->AddComponent<IAPOfferConfig>();
            config->configData.isEnable = true;
            services->AddComponent<Orvyn::Feature::IAPOffer::IAPOfferDataManager>();
            manager = services->AddComponent<IAPOfferManager>();
            auto* loader = services->AddComponent<IAPOfferLoader>();
            loader->LoadedOffers.emplace_back(offer.get());
            manager->_offerLoader = loader;
            manager->_runtimeHandler = services->AddComponent<IAPOfferRuntimeHandler>();
            around = services->AddComponent<Surroundings>();
            services->AddComponent<Orvyn::Foundation::AnimationHandler>();
            auto* toastManager = services->AddComponent<Orvyn::UI::ToastMessageManager>();
            toastManager->commonToastMessageAnimation = Engine::Prefabs::Get(kToastTemplate);
            toasts = services;
            Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            manager->popupParent = canvas->transform();
            manager->iconParent =
                IAPOfferPrefabs::BuildIconColumn(canvas->transform(), {0, 1}, {90, -785})->transform();
        });
        LoadRecords({});
        Engine::Step(0.0);
        manager->Initialize();
        Frames(1.5);
    }

    // Frames of a tenth of a second, the game clock keeping pace.
    void Frames(double seconds) { Pass(seconds, 0.1); }
    IAPOfferView* View() const { return dynamic_cast<IAPOfferView*>(manager->TryGetOfferView(kOfferId)); }
    IAPOfferIcon* Icon() const { return dynamic_cast<IAPOfferIcon*>(manager->TryGetOfferIcon(kOfferId)); }
    IAPOfferPurchasePackView& Paid(std::size_t index) const { return *View()->_purchasePackViews[index]; }
    IAPOfferFreePackView& Free(std::size_t index) const { return *View()->_freePackViews[index]; }
    bool CloseShown() const { return Shown(View()->_closeButtonObject); }
    // The icon's tap, as a player's.
    void OpenFromTheIcon() {
        ASSERT_TRUE(Shown(Icon())) << "no offer icon";
        Icon()->_button->GetComponent<Engine::Button>()->Press();
        Frames(0.5);
        ASSERT_TRUE(Shown(View())) << "the icon's tap opened no popup";
    }
    void Buy(std::size_t index) {
        ASSERT_TRUE(Shown(Paid(index)._purchaseButton)) << "paid pack " << index << " has no price button";
        Paid(index)._purchaseButton->_button->Press();
    }
    void Claim(std::size_t index) { Free(index)._claimButton->Press(); }
    // The toasts shown so far with the term.
    std::size_t Toasts(const std::string& term) const {
        std::size_t count = 0;
        // Without a main canvas the toasts stand under the toast manager.
        for (auto* toast : toasts->GetComponentsInChildren<Orvyn::UI::CommonToastMessageAnimation>(true))
            if (toast->messageText && toast->messageText->term() == term) ++count;
        return count;
    }
    IAPOfferPlayerProgress Progress() const { return manager->GetOfferProgress(kOfferId); }
};

}  // namespace IAPOfferViewsScene
