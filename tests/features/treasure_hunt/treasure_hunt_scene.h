#pragma once

// The treasure hunt's handler in a small scene of its own, on a scripted game clock: the reward
// store (coins, gems and energy) and the time handler saving to a data folder of the test, a
// stand-in popup queue, stand-in views and analytics journaling what the handler tells them. A
// restart is a new process on the same data folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "features/treasure_hunt/treasure_hunt_all_set_so.h"
#include "features/treasure_hunt/treasure_hunt_data_manager.h"
#include "features/treasure_hunt/treasure_hunt_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "purchases/purchase_data/ad_purchase_data_so.h"
#include "purchases/purchase_data/free_purchase_data_so.h"
#include "support/feature_scene.h"
#include "ui/views/base_view.h"

namespace TreasureHuntScene {

using namespace Orvyn::Feature::TreasureHunt;
using Orvyn::CommonPurchaseSystem::PurchaseDataRef;
using Orvyn::Foundation::RewardData;
using Orvyn::KestrunFramework::CustomBehaviour;
using Type = TreasureHuntPurchaseType;

class Queue : public CustomBehaviour, public Orvyn::Persistence::IAutoPopupHandler {
public:
    std::vector<std::string>* journal = nullptr;
    void AddInAutoPopupList(Engine::Ref<Engine::Behaviour>, std::function<void()>) override {
        journal->push_back("queue.add");
    }
};

class PopupStandIn : public Orvyn::UI::BaseView {};

// The views and the analytics as the handler sees them, each call a journal line.
class Faces : public CustomBehaviour, public ITreasureHuntViews, public ITreasureHuntAnalyticsHandler {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<TreasureHuntCardPlayerData> cards;
    std::string buttonText;
    std::string popupText;
    PopupStandIn* popup = nullptr;

    void ActiveButton() override { journal->push_back("button.active"); }
    void SetPopup(const std::vector<TreasureHuntCardPlayerData>& shown) override {
        cards = shown;
        journal->push_back("popup.set " + std::to_string(shown.size()));
    }
    void SetButtonTimerText(const std::string& text) override { buttonText = text; }
    void SetPopupTimerText(const std::string& text) override { popupText = text; }
    Orvyn::UI::BaseView* PopupView() override { return popup; }
    void TreasureHunt_Eligible() override { journal->push_back("eligible"); }
    void TreasureHunt_Claimed(std::int32_t index) override { journal->push_back("claimed " + std::to_string(index)); }
    void TreasureHunt_Full_Claimed() override { journal->push_back("full claimed"); }
    void TreasureHunt_AdAttempt(std::int32_t index) override { journal->push_back("ad attempt " + std::to_string(index)); }
    void TreasureHunt_AdSucces(std::int32_t index) override { journal->push_back("ad success " + std::to_string(index)); }
};

inline CardData Card(Type type, std::initializer_list<std::pair<const char*, int>> rewards) {
    CardData card;
    card.purchaseType = type;
    for (const auto& [id, amount] : rewards) card.rewardDatas.emplace_back(std::string(id), amount);
    return card;
}

inline constexpr const char* kProduct = "test.hunt.199";

// Three sets: five cards (free, advert, store, free, a type without purchase data), two, one.
inline std::unique_ptr<TreasureHuntAllSetSO> TestAsset() {
    auto asset = std::make_unique<TreasureHuntAllSetSO>();
    asset->isEnable = true;
    asset->unlockAt = 5;
    auto list = Engine::Ref<TreasureHuntSetDataSO>(new TreasureHuntSetDataSO());
    list->dataId = "Sets";
    list->treasureHuntSetDatas = {
        {{Card(Type::Free, {{"Coin", 10}}), Card(Type::Ad, {{"Coin", 20}, {"Energy", 2}}),
          Card(Type::IAP_199, {{"Gem", 30}}), Card(Type::Free, {{"Coin", 40}}), Card(Type::IAP_499, {{"Gem", 50}})}},
        {{Card(Type::Free, {{"Energy", 5}}), Card(Type::Ad, {{"Energy", 6}})}},
        {{Card(Type::Free, {{"Gem", 1}})}},
    };
    asset->defaultSetList = list;
    asset->treasureHuntPurchaseData = {
        {Type::Free, PurchaseDataRef::InPlace(std::make_shared<Orvyn::CommonPurchaseSystem::FreePurchaseDataSO>())},
        {Type::Ad, PurchaseDataRef::InPlace(std::make_shared<Orvyn::CommonPurchaseSystem::ADPurchaseDataSO>())},
        {Type::IAP_199, PurchaseDataRef::InPlace(FeatureScene::ProductAsset(kProduct))},
    };
    return asset;
}

// The rewards of the cards as "Coin 10 | Coin 20, Energy 2".
inline std::string Text(const std::vector<TreasureHuntCardPlayerData>& cards) {
    std::string text;
    for (const TreasureHuntCardPlayerData& card : cards) {
        std::string one;
        for (const auto& reward : card.rewardDatas)
            one += (one.empty() ? "" : ", ") + reward.rewardId + " " + std::to_string(reward.quantity);
        text += (text.empty() ? "" : " | ") + one;
    }
    return text;
}

class TreasureHuntSceneTest : public FeatureSceneTest {
public:
    static Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
        return Engine::DateTime(2027, 3, day, hour, minute, second, Engine::DateTimeKind::Utc);
    }

protected:
    TreasureHuntSceneTest() : FeatureSceneTest(At(1, 10)) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<TreasureHuntAllSetSO> asset = TestAsset();
    Orvyn::Foundation::TimeHandler* time = nullptr;
    Faces* faces = nullptr;
    TreasureHuntDataManager* store = nullptr;
    TreasureHuntHandler* handler = nullptr;
    std::int32_t level = 6;

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {0});
    }

    // The scene at the game clock's now, its record read from the data folder, then the load's
    // Init with the level.
    void Start() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            services->AddComponent<Queue>()->journal = &journal;
            faces = services->AddComponent<Faces>();
            faces->journal = &journal;
            faces->popup = services->AddComponent<PopupStandIn>();
            store = services->AddComponent<TreasureHuntDataManager>();
            handler = services->AddComponent<TreasureHuntHandler>();
            handler->_treasureHuntAllSetSO = Engine::Ref<TreasureHuntAllSetSO>(asset.get());
        });
        // The record loads at its first use, as the handler asks for it.
        LoadRecords({rewards});
        time->Init();
        time->AdvanceSessionCounters();
        handler->Init(level);
    }
    void RestartAt(const Engine::DateTime& utc) {
        Engine::PlayerPrefs::Save();
        clock->SetDeviceUtc(utc);
        NewProcess();
        Start();
    }
    static std::optional<TreasureHuntProgressData> Saved() {
        return SavedAs<TreasureHuntProgressData>(TreasureHuntDataManager::kDataId);
    }
};

}  // namespace TreasureHuntScene
