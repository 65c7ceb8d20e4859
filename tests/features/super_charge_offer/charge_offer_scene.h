#pragma once

// The super charge and the diamond dash in a small scene of their own, on a scripted game clock:
// the reward store (gems and energy) saving to a data folder of the test, both handlers with
// their shipped popups and configurations, and stand-ins journaling what they drive: the
// player's level and shop group, the store with its grant table, the interstitial advert, the
// analytics and the energy system's two popups (the purchase popup and the energy offer). A
// restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "contracts/shop/i_shop_variant.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/i_energy_analytics_handler.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "features/diamond_dash_offer/diamond_dash_offer_config.h"
#include "features/diamond_dash_offer/diamond_dash_offer_handler.h"
#include "features/diamond_dash_offer/diamond_dash_offer_prefabs.h"
#include "features/super_charge_offer/i_super_charge_offer_analytics_handler.h"
#include "features/super_charge_offer/super_charge_offer_config.h"
#include "features/super_charge_offer/super_charge_offer_handler.h"
#include "features/super_charge_offer/super_charge_offer_prefabs.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/feature_scene.h"
#include "support/store_answer.h"

namespace ChargeOfferScene {

using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;
namespace Charge = Orvyn::Events::IAPOffer::SuperChargeOffer;
namespace Dash = Orvyn::Events::IAPOffer::DiamondDashOffer;

inline constexpr const char* kSuperProduct = "mz.offer.supercharge";
inline constexpr const char* kUltraProduct = "mz.offer.ultracharge";
inline constexpr const char* kDashSmall = "mz.offer.diamonddash.small";
inline constexpr const char* kDashLarge = "mz.offer.diamonddash.large";

// 100 energy (ultra 300) in the control group, 250 in "AB2"; from level 5.
inline constexpr const char* kChargeValue =
    R"({"isEnable":true,"unlockLevel":5,"energyCount":100,"energyCountForShopAB1":110,"energyCountForShopAB2":250,)"
    R"("energyCountForShopAB3":130,"ultraChargeEnergyCount":300,"ultraChargeEnergyCountForShopAB1":310,)"
    R"("ultraChargeEnergyCountForShopAB2":320,"ultraChargeEnergyCountForShopAB3":330})";
// 150 and 450 gems in the control group, 30% shown on pack two; "AB3" has its own packs.
inline constexpr const char* kDashValue =
    R"({"isEnable":true,"unlockLevel":5,"packOneReward":{"rewardId":"Gem","quantity":150,"duration":0},)"
    R"("packOneRewardShopAB1":{"rewardId":"Gem","quantity":151,"duration":0},)"
    R"("packOneRewardShopAB2":{"rewardId":"Gem","quantity":152,"duration":0},)"
    R"("packOneRewardShopAB3":{"rewardId":"Gem","quantity":153,"duration":0},"packTwoBenefitPercentage":30,)"
    R"("packTwoReward":{"rewardId":"Gem","quantity":450,"duration":0},)"
    R"("packTwoRewardShopAB1":{"rewardId":"Gem","quantity":451,"duration":0},)"
    R"("packTwoRewardShopAB2":{"rewardId":"Gem","quantity":452,"duration":0},)"
    R"("packTwoRewardShopAB3":{"rewardId":"Gem","quantity":453,"duration":0}})";

// Everything the offers ask of the scene around them, journaled as "<what> <detail>".
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::CoreGame::IShopVariant,
                     public Orvyn::CoreGame::IStorePurchases,
                     public Orvyn::CoreGame::IEconomyAdverts,
                     public Orvyn::CoreGame::Economy::IShortageAnalyticsHandler,
                     public Orvyn::Foundation::ITessaraSdkAnalyticsHandler,
                     public Charge::ISuperChargeOfferAnalyticsHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::int32_t level = 10;
    std::string shop = "CONTROL";
    bool purchaseSucceeds = true;
    bool interstitialShown = true;
    std::vector<std::pair<std::string, std::function<void()>>> grants;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    std::string ShopConfigType() const override { return shop; }

    void Buy(const Orvyn::CoreGame::StoreOrder& order, Continuation then) override {
        Note("buy " + order.productId);
        TestStore::Answer(then, order, purchaseSucceeds);
    }
    void RegisterGrant(const std::string& productId, const Engine::Object*, std::function<void()> grant) override {
        std::erase_if(grants, [&](const auto& entry) { return entry.first == productId; });
        grants.emplace_back(productId, std::move(grant));
    }
    // An order the store hands over with no tap waiting; false without a grant for it.
    bool Redeliver(const std::string& productId) {
        for (auto& [id, grant] : grants)
            if (id == productId) {
                grant();
                return true;
            }
        return false;
    }

    bool IsRewardedAdAvailable() const override { return false; }
    void ShowRewardAd(Orvyn::CoreGame::RewardAdPlaceType, std::function<void()>,
                      std::function<void()> onFailed) override {
        onFailed();
    }
    void ShowInterstitialAd(Orvyn::CoreGame::InterstitialAdPlaceType place, std::function<void()> onCompleted,
                            std::function<void()> onFailed) override {
        Note("interstitial " + std::to_string(static_cast<int>(place)));
        if (interstitialShown)
            onCompleted();
        else
            onFailed();
    }
    std::int32_t GetRemainingAdCount(Orvyn::CoreGame::AdLocation) const override { return 0; }
    void OnAdWatched(Orvyn::CoreGame::AdLocation) override {}

    void Out_of_Energy_Displayed(const std::string& popupName) override { Note("energy displayed " + popupName); }
    void Out_of_Gem_Displayed(const std::string& popupName) override { Note("gem displayed " + popupName); }
    void OnPopupOpenInCoreGame(bool isAuto) override { Note(isAuto ? "auto popup" : "popup"); }
    void SuperChargeIAPSuccessful(const std::string& productId, std::int32_t dayCount, std::int32_t level) override {
        Note("event SuperChargeIAPSuccessful " + productId + " day " + std::to_string(dayCount) + " level " +
             std::to_string(level));
    }

    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

// The energy system's purchase popup: it journals its showing, and its closing runs the
// one-shot action as the real one does.
class EnergyPurchaseStandIn : public Orvyn::CoreGame::Economy::EnergyPurchaseView {
public:
    std::vector<std::string>* journal = nullptr;
    void ShowView() override { journal->push_back("energy purchase popup"); }
    void Close() { AfterHideFxComplete(); }
};

class EnergyOfferStandIn : public Orvyn::CoreGame::Economy::EnergyOffer {
public:
    std::vector<std::string>* journal = nullptr;
    void ShowView() override { journal->push_back("energy offer"); }
};

class ChargeOfferSceneTest : public FeatureSceneTest {
protected:
    static Engine::DateTime Moment(int day, int hour, int minute = 0) {
        return Engine::DateTime(2026, 12, day, hour, minute, 0, Engine::DateTimeKind::Utc);
    }
    ChargeOfferSceneTest() : FeatureSceneTest(Moment(30, 10)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    Surroundings* around = nullptr;
    Charge::SuperChargeOfferHandler* charge = nullptr;
    Charge::SuperChargeOfferConfig* chargeConfig = nullptr;
    Charge::SuperChargeOfferPopup* superPopup = nullptr;
    Charge::SuperChargeOfferPopup* ultraPopup = nullptr;
    Dash::DiamondDashOfferHandler* dash = nullptr;
    Dash::DiamondDashOfferConfig* dashConfig = nullptr;
    Dash::DiamondDashOfferView* dashView = nullptr;
    EnergyPurchaseStandIn* purchasePopup = nullptr;
    std::int32_t level = 10;
    std::string shop = "CONTROL";
    // The values the configurations hand over at the start; empty leaves them unapplied.
    std::string chargeValue = kChargeValue;
    std::string dashValue = kDashValue;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {0});
    }

    // The scene at the game clock's now, its records read from the data folder; the remote
    // configuration hands both values over, as the start does.
    void Boot() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            around = services->AddComponent<Surroundings>();
            around->journal = &journal;
            around->level = level;
            around->shop = shop;
            services->AddComponent<Orvyn::Foundation::TimeHandler>();
            charge = services->AddComponent<Charge::SuperChargeOfferHandler>();
            charge->_superChargeOfferId = ComponentId(Charge::SuperChargeOfferPrefabs::kSuperChargeId);
            charge->_ultraChargeOfferId = ComponentId(Charge::SuperChargeOfferPrefabs::kUltraChargeId);
            charge->_superChargeIAPPurchaseDataSO = FeatureScene::Product(kSuperProduct);
            charge->_ultraChargeIAPPurchaseDataSO = FeatureScene::Product(kUltraProduct);
            chargeConfig = services->AddComponent<Charge::SuperChargeOfferConfig>();
            chargeConfig->defaultConfigString = kChargeValue;
            dash = services->AddComponent<Dash::DiamondDashOfferHandler>();
            dash->leaveConfirmationText = "Leave?";
            dash->_packOne.IAPPurchaseDataSO = FeatureScene::Product(kDashSmall);
            dash->_packTwo.IAPPurchaseDataSO = FeatureScene::Product(kDashLarge);
            dashConfig = services->AddComponent<Dash::DiamondDashOfferConfig>();
            dashConfig->defaultConfigString = kDashValue;
            superPopup = Charge::SuperChargeOfferPrefabs::BuildSuperChargePopup(nullptr);
            ultraPopup = Charge::SuperChargeOfferPrefabs::BuildUltraChargePopup(nullptr);
            dashView = Dash::DiamondDashOfferPrefabs::BuildView(nullptr);
            purchasePopup = Engine::GameObject::Create("EnergyPurchaseView")->AddComponent<EnergyPurchaseStandIn>();
            purchasePopup->journal = &journal;
            Engine::GameObject::Create("EnergyOffer")->AddComponent<EnergyOfferStandIn>()->journal = &journal;
        });
        LoadRecords({rewards});
        Engine::Step(0.0);
        if (!chargeValue.empty()) chargeConfig->Init(chargeValue);
        if (!dashValue.empty()) dashConfig->Init(dashValue);
    }
    // The game ends here (nothing more is written) and starts again at the same moment.
    void Restart() {
        NewProcess();
        Boot();
    }
    // Game time passes with frames of a quarter second, moving the game clock.
    void Pass(double seconds) { FeatureSceneTest::Pass(seconds, 0.25); }
    // The clock jumps (a night away) between two starts.
    void Jump(Engine::TimeSpan span) { clock->Advance(span); }

    std::int32_t Energy() const { return Balance("Energy"); }
    std::int32_t Gems() const { return Balance("Gem"); }
    static Engine::DateTime Today() { return Orvyn::Foundation::CustomeTimer::GetCurrentTime().Date(); }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Presses the button of that name under the object, as a tap would.
    static void Press(Engine::Component* under, const std::string& name) {
        ASSERT_NE(under, nullptr);
        for (Engine::Button* button : under->gameObject()->GetComponentsInChildren<Engine::Button>(true))
            if (button->gameObject()->name() == name) {
                button->Press();
                return;
            }
        FAIL() << "no button " << name << " under " << under->gameObject()->name();
    }
};

}  // namespace ChargeOfferScene
