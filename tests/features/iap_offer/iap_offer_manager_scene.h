#pragma once

// The in-app offers in a small scene of their own on a scripted game clock: the reward store
// (coins, gems, energy) saving to a data folder of the test, the manager with its loader and
// timers over offers built here (handed to the loader as loaded bundles), the remote
// configuration's chosen row, and stand-ins journaling what the manager drives: the player's
// level and screen, the calendar, the popup queue (which opens its entries when asked), the
// store's grant table, the bundle addresses asked for, and the icon and popup templates.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_full_profile.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "features/iap_offer/i_iap_offer_icon.h"
#include "features/iap_offer/i_iap_offer_view.h"
#include "features/iap_offer/iap_offer_config.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_loader.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_runtime_handler.h"
#include "features/iap_offer/level_day_trigger_so.h"
#include "features/iap_offer/level_trigger_so.h"
#include "foundation/assets/asset_interfaces.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "purchases/iap/iap_manager.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "support/feature_scene.h"
#include "support/store_answer.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/base_view.h"

namespace IAPOfferManagerScene {

using namespace Orvyn::Feature::IAPOffer;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

inline constexpr const char* kIconTemplate = "Test/IAPOfferIcon";
inline constexpr const char* kViewTemplate = "Test/IAPOfferView";

// Everything the manager asks of the scene around it, journaled as "<what> <detail>".
class Surroundings : public CustomBehaviour,
                     public Orvyn::Foundation::ICoreGameLevelSource,
                     public Orvyn::UI::IPlayModeSource,
                     public Orvyn::Persistence::IAutoPopupHandler,
                     public Orvyn::CoreGame::IStorePurchases,
                     public Orvyn::Foundation::IAssetManager {
public:
    std::vector<std::string>* journal = nullptr;
    std::int32_t level = 1;
    bool inMeta = true;
    std::vector<std::function<void()>> queued;
    std::vector<std::pair<std::string, std::function<void()>>> grants;
    // The bundle addresses the loader asked about; every one answers "unknown".
    std::vector<std::string> askedAddresses;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    bool IsInMeta() const override { return inMeta; }
    bool IsInMineBoardGameplay() const override { return false; }

    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour> view, std::function<void()> action) override {
        Note("queue " + (view ? view->gameObject()->name() : std::string("?")));
        queued.push_back(std::move(action));
    }
    // The queue opens its next entry (the one before it has closed).
    bool OpenNext() {
        if (queued.empty()) return false;
        auto action = std::move(queued.front());
        queued.erase(queued.begin());
        action();
        return true;
    }

    void Buy(const Orvyn::CoreGame::StoreOrder&, Continuation) override {}
    void RegisterGrant(const std::string& productId, const Engine::Object*, std::function<void()> grant) override {
        Note("grant " + productId);
        grants.emplace_back(productId, std::move(grant));
    }
    // An order the store hands over with no tap waiting.
    void Redeliver(const std::string& productId) {
        for (auto& [id, grant] : grants)
            if (id == productId) grant();
    }

    void Init() override {}
    void SetRemoteURL(std::string_view) override {}
    std::shared_ptr<Orvyn::Foundation::AssetOperationHandle> IsAssetDownloaded(
        const Orvyn::Foundation::AssetAddress& address) override {
        return Answer(address);
    }
    std::shared_ptr<Orvyn::Foundation::AssetOperationHandle> IsValidAddress(
        const Orvyn::Foundation::AssetAddress& address) override {
        askedAddresses.push_back(address.assetKey);
        return Answer(address);
    }

    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }

private:
    static std::shared_ptr<Orvyn::Foundation::AssetOperationHandle> Answer(const Orvyn::Foundation::AssetAddress& a) {
        auto handle = std::make_shared<Orvyn::Foundation::AssetOperationHandle>(a);
        handle->IsDone = true;
        return handle;
    }
};

// The offer's icon: shown while its window runs, as the drawn icon is.
class IconStandIn : public CustomBehaviour, public IIAPOfferIcon {
public:
    static inline std::vector<std::string>* journal = nullptr;
    bool shown = false;
    std::string lastTick;
    void Initialize() override {
        auto* manager = FindOne<IAPOfferManager>();
        IAPOfferRuntimeHandler* timers = manager ? manager->RuntimeHandler() : nullptr;
        if (!timers) return;
        const std::string offerId = id.stringId;
        timers->RegisterOnDurationStart(offerId, this, [this] { ShowIcon(); });
        timers->RegisterOnDurationOver(offerId, this, [this] { HideIcon(); });
        timers->RegisterOnCooldownStart(offerId, this, [this] { Note("cooldown"); });
        timers->RegisterOnDurationTimerTickText(offerId, this, [this](const std::string& text) { lastTick = text; });
    }
    void ShowIcon() override {
        shown = true;
        Note("show");
    }
    void HideIcon() override {
        shown = false;
        Note("hide");
    }
    void Note(const std::string& what) {
        if (journal) journal->push_back("icon." + what + " " + id.stringId);
    }
};

// The offer's popup: ShowOffer shows it until the test hides it.
class PopupStandIn : public Orvyn::UI::BaseView, public IIAPOfferView {
public:
    static inline std::vector<std::string>* journal = nullptr;
    const IAPOfferDataSO* offer = nullptr;
    void Initialize(const IAPOfferDataSO& shownOffer) override { offer = &shownOffer; }
    void ShowOffer() override {
        if (journal) journal->push_back("popup.show " + id.stringId);
        ShowWithoutFx();
    }
};

class IAPOfferSceneTest : public FeatureSceneTest {
protected:
    static Engine::DateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
        return Engine::DateTime(2026, 5, day, hour, minute, second);
    }
    IAPOfferSceneTest() : FeatureSceneTest(Engine::DateTime(2026, 5, 1, 10, 0, 0, Engine::DateTimeKind::Utc)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::vector<std::unique_ptr<IAPOfferDataSO>> offers;
    std::vector<std::shared_ptr<Orvyn::CommonPurchaseSystem::IAPPurchaseDataSO>> products;
    IAPOffersConfigData configRow;
    IAPOfferManager* manager = nullptr;
    // The saved progress's component of the scene.
    IAPOfferDataManager* offerStore = nullptr;
    IAPOfferRuntimeHandler* timers = nullptr;
    Surroundings* around = nullptr;
    Orvyn::UI::RewardCollectionPopup* rewardPopup = nullptr;
    Engine::GameObject* canvas = nullptr;
    std::int32_t level = 10;
    std::int32_t calendarDay = 2;
    bool dayChanged = false;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        SetClock(May(1, 10));
        currencyIds = RewardStore::Ids({"Coin", "Gem", "Energy"}, {0, 0, 0});
        configRow.ABTestType = "CONTROL";
        configRow.isEnable = true;
        IconStandIn::journal = &journal;
        PopupStandIn::journal = &journal;
        Engine::Prefabs::Register(kIconTemplate, [] {
            auto* root = Engine::GameObject::Create("OfferIcon");
            root->AddComponent<IconStandIn>();
            return root;
        });
        Engine::Prefabs::Register(kViewTemplate, [] {
            auto* root = Engine::GameObject::Create("OfferPopup");
            root->AddComponent<PopupStandIn>();
            root->SetActive(false);
            return root;
        });
    }
    void TearDown() override {
        FeatureSceneTest::TearDown();
        IconStandIn::journal = nullptr;
        PopupStandIn::journal = nullptr;
    }

    static void SetClock(Engine::DateTime moment) { AnchorGameClock(moment); }

    // The remote row of an offer triggered by a level, with one paid pack ("<id>.paid", 100 gems,
    // product "mz.<id>") and the given free packs ("<id>.free<k>", 1000 coins each).
    OfferConfigData& AddOffer(const std::string& offerId, std::int32_t unlockLevel = 10, int freePacks = 1,
                              int paidPacks = 1) {
        OfferConfigData row;
        row.offerId = offerId;
        row.isEnable = true;
        row.unlockAtLevel = unlockLevel;
        row.durationHours = 24;
        row.cooldownHours = 12;
        row.cooldownLevels = 0;
        row.purchaseLimitDuration = -1;
        row.purchaseLimitGlobal = -1;
        row.autoOpenPerDay = 2;
        configRow.offers.push_back(row);

        auto offer = std::make_unique<IAPOfferDataSO>();
        offer->offerId = ComponentId(offerId);
        auto trigger = std::make_shared<LevelTriggerSO>();
        trigger->triggerLevel = unlockLevel;
        offer->trigger = trigger;
        for (int i = 0; i < paidPacks; ++i) {
            IAPOfferPackDataSO pack;
            pack.packId = offerId + ".paid" + std::to_string(i);
            pack.rewards = {RewardData("Gem", 100)};
            pack.iapPurchaseData = Product("mz." + offerId + std::to_string(i), "$ 0.99");
            offer->purchasePacks.push_back(pack);
        }
        for (int i = 0; i < freePacks; ++i) {
            IAPOfferPackDataSO pack;
            pack.packId = offerId + ".free" + std::to_string(i);
            pack.rewards = {RewardData("Coin", 1000)};
            offer->freePacks.push_back(pack);
        }
        offer->iapOfferIcon = kIconTemplate;
        offer->iapOfferView = kViewTemplate;
        offers.push_back(std::move(offer));
        return configRow.offers.back();
    }

    // A product of the offers, kept for the store's catalogue.
    Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef Product(const std::string& id, const std::string& price) {
        products.push_back(FeatureScene::ProductAsset(id, price));
        return Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::InPlace(products.back());
    }

    static void Author(IAPOfferDataSO& offer, const OfferConfigData& row) {
        offer.isEnable = row.isEnable;
        offer.durationHours = row.durationHours;
        offer.cooldownHours = row.cooldownHours;
        offer.cooldownLevels = row.cooldownLevels;
        offer.purchaseLimitDuration = row.purchaseLimitDuration;
        offer.purchaseLimitGlobal = row.purchaseLimitGlobal;
        offer.autoOpenPerDay = row.autoOpenPerDay;
        offer.discountRate = row.discountRate;
    }

    // The scene, its reward records loaded from the data folder as the start does. With
    // `initialize` the offers count as loaded and Initialize runs, as at load complete.
    void Start(bool initialize = true) {
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds, true);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            offerStore = services->AddComponent<IAPOfferDataManager>();
            manager =
                Engine::GameObject::Create("IAPOfferManager", services->transform())->AddComponent<IAPOfferManager>();
            auto* loader = manager->gameObject()->AddComponent<IAPOfferLoader>();
            timers = manager->gameObject()->AddComponent<IAPOfferRuntimeHandler>();
            manager->_offerLoader = loader;
            manager->_runtimeHandler = timers;
            canvas = Engine::GameObject::Create("Canvas");
            manager->popupParent = canvas->transform();
            manager->iconParent = Engine::GameObject::Create("LeftColumn")->transform();
            services->AddComponent<IAPOfferConfig>()->configData = configRow;
            around = services->AddComponent<Surroundings>();
            around->journal = &journal;
            around->level = level;
            auto* time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            time->CalendarDayCount = calendarDay;
            time->IsDayChanged = dayChanged;
            auto* store = services->AddComponent<Orvyn::Plugins_InAppPurchase::IAPManager>();
            for (const auto& product : products) store->products.emplace_back(product.get());
            auto* popupObject = Engine::GameObject::Create("RewardCollectionPopup");
            rewardPopup = popupObject->AddComponent<Orvyn::UI::RewardCollectionPopup>();
            popupObject->SetActive(false);
        });
        LoadRecords({rewards}, true);
        Engine::Step(0.0);
        // Each bundle is authored with its remote row's values, so that the rules are tried on
        // values an asset may hold and a remote row may not set (-1 unlimited, no cooldown).
        for (std::size_t i = 0; i < offers.size() && i < configRow.offers.size(); ++i)
            Author(*offers[i], configRow.offers[i]);
        if (!initialize) return;
        for (const auto& offer : offers) manager->_offerLoader->LoadedOffers.emplace_back(offer.get());
        manager->Initialize();
    }
    // A new process on the same data folder: what was not saved is gone. The scripted server
    // anchors its game clock where the last one stood.
    void Restart(bool initialize = true) {
        const Engine::DateTime now = Orvyn::Foundation::CustomeTimer::GetCurrentUtcTime();
        NewProcess();
        SetClock(now);
        Start(initialize);
    }

    IconStandIn* Icon(const std::string& offerId) const {
        return dynamic_cast<IconStandIn*>(manager->TryGetOfferIcon(offerId));
    }
    PopupStandIn* Popup(const std::string& offerId) const {
        return dynamic_cast<PopupStandIn*>(manager->TryGetOfferView(offerId));
    }
    // The progress as saved in "IAPOfferDataManager".
    static IAPOfferPlayerProgress Saved(const std::string& offerId) {
        IAPOfferPlayerData data = Engine::FullJson::FromJson<IAPOfferPlayerData>(
                                      GameDataStorage::LoadData(IAPOfferDataManager::kDataId).value_or("null"))
                                      .value_or(IAPOfferPlayerData{});
        const IAPOfferPlayerProgress* progress = data.FindProgress(offerId);
        return progress ? *progress : IAPOfferPlayerProgress(offerId);
    }
    std::size_t CountOf(const std::string& line) const {
        return static_cast<std::size_t>(std::count(journal.begin(), journal.end(), line));
    }
};

}  // namespace IAPOfferManagerScene
