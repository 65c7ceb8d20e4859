#pragma once

// The bonus bank handler in a small scene of its own, on a scripted game clock: the reward
// store (gems and energy) saving to a data folder of the test, the task bus, a level source
// and a shop group the test sets, and a data asset with a free trade and three paid ones. No
// popup or button: the handler fills and saves the vault without them. A restart is a new
// process on the same data folder.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/shop/i_shop_variant.h"
#include "engine/scene/game_object.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "features/bonus_bank/bonus_bank_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_ids_so.h"
#include "persistence/rewards/value_data_handlers.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "ui/xp/xp_neighbours.h"

namespace BonusBankScene {

using namespace Orvyn::Feature::BonusBank;
using Orvyn::Foundation::TaskID;
using Orvyn::KestrunFramework::ComponentId;
using Orvyn::KestrunFramework::CustomBehaviour;
using Orvyn::Persistence::GameDataStorage;

class SceneFacts : public CustomBehaviour,
                   public Orvyn::Foundation::ICoreGameLevelSource,
                   public Orvyn::CoreGame::IShopVariant,
                   public Orvyn::UI::IGameManagerPlayMode,
                   public Orvyn::CoreGame::IGameManagerFlow,
                   public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    std::int32_t level = 10;
    std::string shop = "CONTROL";
    bool onBoard = false;
    int toTheMap = 0;
    int autoPopupsOnTheBoard = 0;
    std::int32_t CurrentCoreGameLevel() const override { return level; }
    std::string ShopConfigType() const override { return shop; }
    bool IsInCoreGame() const override { return onBoard; }
    void StartMergeGamePlay(std::function<void()>) override { onBoard = true; }
    void GotoMetaGameplay(std::function<void()>) override {
        ++toTheMap;
        onBoard = false;
    }
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override {
        if (isItAutoPopup && onBoard) ++autoPopupsOnTheBoard;
    }
};

inline TradeData Trade(std::int32_t size, std::int32_t total, std::int32_t step) {
    TradeData trade;
    trade.maxRewardCount = size;
    trade.maxRewardCountShopAB1 = size + 1;
    trade.maxRewardCountShopAB2 = size + 2;
    trade.maxRewardCountShopAB3 = size + 3;
    trade.taskData.taskID = TaskID::EnergySpend;
    trade.taskData.taskTotalProgress = total;
    trade.taskData.rewardData = Orvyn::Foundation::RewardData(std::string("Gem"), step);
    return trade;
}

// The free vault of 50 gems, 5 for every 100 energy; three paid vaults of 100, 200 and 300
// gems (20 a step of 10 energy) with windows of one, two and three hours, bought with
// "mz.bonusvault.small", ".medium" and ".large".
inline std::unique_ptr<BonusBankDataSO> TestAsset() {
    auto asset = std::make_unique<BonusBankDataSO>();
    asset->isBonusBankEnabled = true;
    asset->unlockLevel = 5;
    asset->taskIcon = "home/icons/gem";
    asset->leaveConfirmationText = "Give up?";
    asset->freeRewardData = Trade(50, 100, 5);
    const char* products[] = {"mz.bonusvault.small", "mz.bonusvault.medium", "mz.bonusvault.large"};
    for (int i = 0; i < 3; ++i) {
        IAPTradeData paid;
        static_cast<TradeData&>(paid) = Trade(100 * (i + 1), 10, 20);
        paid.claimTimeInSeconds = 3600 * (i + 1);
        paid.iAPPurchaseDataSO = Orvyn::CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct(products[i]);
        asset->iapTradeData.push_back(std::move(paid));
    }
    return asset;
}

class BonusBankSceneTest : public FeatureSceneTest {
protected:
    static Engine::DateTime Start() { return Engine::DateTime(2026, 12, 30, 10, 0, 0, Engine::DateTimeKind::Utc); }
    BonusBankSceneTest() : FeatureSceneTest(Start()) {}

    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> currencyIds;
    std::unique_ptr<Orvyn::Persistence::RewardIdsSO> energyIds;
    std::unique_ptr<BonusBankDataSO> asset = TestAsset();
    Orvyn::Foundation::TaskEngine* bus = nullptr;
    SceneFacts* facts = nullptr;
    BonusBankHandler* bank = nullptr;
    std::int32_t level = 10;
    std::string shop = "CONTROL";

    void SetUp() override {
        FeatureSceneTest::SetUp();
        clock->SetMonotonicMs(3'600'000);
        currencyIds = RewardStore::Ids({"Coin", "Gem"}, {0, 0});
        energyIds = RewardStore::Ids({"Energy"}, {100});
    }

    // The scene at the game clock's now, its records read from the data folder; the game flow's
    // start-up calls Init.
    void Boot() {
        AnchorGameClock(clock->UtcNow());
        BuildScene([&] {
            AddRewardStore();
            AddRewards<Orvyn::Persistence::CurrencyDataHandler>("Currency", *currencyIds);
            AddRewards<Orvyn::Persistence::EnergyDataHandler>("Energy", *energyIds);
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            bus = services->AddComponent<Orvyn::Foundation::TaskEngine>();
            facts = services->AddComponent<SceneFacts>();
            facts->level = level;
            facts->shop = shop;
            services->AddComponent<Orvyn::Feature::BonusBank::BonusBankDataManager>();
            bank = services->AddComponent<BonusBankHandler>();
            bank->bonusBankDataSO = Engine::Ref<BonusBankDataSO>(asset.get());
        });
        LoadRecords({rewards});
        bank->Init();
    }
    // The game ends here (nothing more is written) and starts again at the same moment.
    void Restart() {
        NewProcess();
        Boot();
    }
    void Advance(Engine::TimeSpan span) { clock->Advance(span); }
    Engine::DateTime Now() const { return Orvyn::Foundation::CustomeTimer::GetCurrentTime(); }

    void SpendEnergy(int value) { bus->InvokeAction(TaskID::EnergySpend, value); }
    // Events of exactly one fill step each until the vault is full.
    void FillUp() {
        for (int i = 0; i < 1000 && !bank->IsBankFull(); ++i)
            SpendEnergy(bank->CurrentTaskPlayerData().taskTotalProgress);
    }
    std::int32_t Gems() const { return Balance("Gem"); }

    // The record as its file holds it.
    static std::optional<BonusBankPlayerData> Saved() {
        return SavedAs<BonusBankPlayerData>(BonusBankDataManager::kDataId);
    }
};

}  // namespace BonusBankScene
