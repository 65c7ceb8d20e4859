#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "features/bonus_bank/bonus_bank_config.h"
#include "features/bonus_bank/bonus_bank_scene.h"

namespace {

using namespace BonusBankScene;

using BonusBankHandlerTest = BonusBankSceneTest;

struct FillCase {
    const char* name;
    std::int32_t size;
    std::int32_t total;
    std::int32_t step;
    std::vector<int> events;
    std::int32_t collected;
    std::int32_t progress;
};

// One fill step an event whatever its excess (the rest counts towards the next), and a step
// past the size stops at the size.
TEST_F(BonusBankHandlerTest, EachEventFillsAtMostOneStepAndTheVaultStopsAtItsSize) {
    const FillCase cases[] = {
        {"excess kept", 50, 100, 5, {250}, 5, 150},
        {"next event of any size", 50, 100, 5, {250, 1}, 10, 51},
        {"below the total", 50, 100, 5, {60, 39}, 0, 99},
        {"fourth step of 15 caps at 50", 50, 100, 15, {100, 100, 100, 100}, 50, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        asset->freeRewardData = Trade(c.size, c.total, c.step);
        Boot();
        for (int value : c.events) SpendEnergy(value);
        EXPECT_EQ(bank->CollectedRewardCount(), c.collected);
        EXPECT_EQ(bank->CurrentTaskPlayerData().taskCurrentProgress, c.progress);
        ASSERT_TRUE(Saved());
        EXPECT_EQ(Saved()->collectedRewardCount, c.collected) << "saved after every event";
        Engine::ResetEngine();
        ResetProcess();
        GameDataStorage::DeleteAllData();
    }
}

// Full, the claim window opens for the paid trade's seconds; later steps neither add nor move it.
TEST_F(BonusBankHandlerTest, AFullVaultOpensItsWindowOnceAndHoldsItsSize) {
    Boot();
    FillUp();
    ASSERT_TRUE(bank->IsBankFull());
    const Engine::DateTime end = bank->EndTime();
    EXPECT_EQ(end, Now().AddSeconds(3600));
    Advance(Engine::TimeSpan::FromMinutes(10));
    SpendEnergy(100);
    EXPECT_EQ(bank->CollectedRewardCount(), 50);
    EXPECT_EQ(bank->EndTime(), end) << "spending energy on a full vault moved its window";
}

TEST_F(BonusBankHandlerTest, TheShopGroupPicksTheVaultSize) {
    for (const auto& [group, size] : {std::pair{"AB2", 52}, {"AB3", 53}, {"CONTROL", 50}, {"AB9", 50}}) {
        SCOPED_TRACE(group);
        shop = group;
        Boot();
        EXPECT_EQ(bank->MaxRewardCount(), size);
        Engine::ResetEngine();
        ResetProcess();
        GameDataStorage::DeleteAllData();
    }
}

// The first vault is free; then the paid trades in order, the last repeating, the purchase
// count never past the number of trades. A claim of a vault that is not full pays nothing.
TEST_F(BonusBankHandlerTest, TheFreeVaultIsClaimedThenThePaidTradesAreBoughtInOrder) {
    Boot();
    EXPECT_FALSE(bank->ClaimReward()) << "claimed a vault that is not full";
    FillUp();
    EXPECT_EQ(bank->IAPPurchaseId(), "mz.bonusvault.small");
    ASSERT_TRUE(bank->ClaimReward());
    EXPECT_EQ(Gems(), 50);
    EXPECT_FALSE(bank->ClaimReward()) << "a second claim";
    EXPECT_EQ(Gems(), 50);

    std::int32_t paid = 50;
    const std::pair<std::int32_t, std::int32_t> trades[] = {{100, 1}, {200, 2}, {300, 3}, {300, 3}};
    const char* products[] = {"mz.bonusvault.small", "mz.bonusvault.medium", "mz.bonusvault.large",
                              "mz.bonusvault.large"};
    for (std::size_t i = 0; i < std::size(trades); ++i) {
        SCOPED_TRACE(i);
        bank->Init();
        EXPECT_FALSE(bank->IsRewardFree());
        ASSERT_EQ(bank->MaxRewardCount(), trades[i].first);
        EXPECT_EQ(bank->IAPPurchaseId(), products[i]);
        FillUp();
        ASSERT_TRUE(bank->ClaimIAPReward(products[i]));
        paid += trades[i].first;
        EXPECT_EQ(Gems(), paid);
        EXPECT_EQ(Saved()->iapPurchaseCount, trades[i].second);
    }
}

// The claim is on the disk with its grant: a game ended before the animation has neither lost
// the gems nor can claim the vault again, and its next start begins the first paid vault.
TEST_F(BonusBankHandlerTest, AClaimIsSavedWithItsGrantSoARestartNeverPaysTwice) {
    Boot();
    FillUp();
    ASSERT_TRUE(bank->ClaimReward());
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->isFeatureEnd);
    EXPECT_TRUE(Saved()->isFirstRewardClaime);
    Restart();
    EXPECT_EQ(Gems(), 50);
    EXPECT_FALSE(bank->ClaimReward());
    EXPECT_EQ(bank->MaxRewardCount(), 100);
    EXPECT_EQ(bank->CollectedRewardCount(), 0);
    EXPECT_FALSE(bank->IsFeatureEnd());
}

// A full paid vault whose window passed while the game was closed is ended at the start (its
// popup queued with the last chance); the start after it begins a new vault of the same trade.
TEST_F(BonusBankHandlerTest, APaidVaultIsGivenUpOnceItsWindowHasPassed) {
    Boot();
    FillUp();
    ASSERT_TRUE(bank->ClaimReward());
    bank->Init();
    FillUp();
    ASSERT_TRUE(bank->IsBankFull());
    Advance(Engine::TimeSpan::FromHours(2));
    Restart();
    EXPECT_TRUE(bank->IsBankFull());
    EXPECT_TRUE(bank->IsClaimTimeOver());
    EXPECT_TRUE(Saved()->isFeatureEnd);
    EXPECT_TRUE(Saved()->CanShowPopup);
    Restart();
    EXPECT_EQ(bank->CollectedRewardCount(), 0);
    EXPECT_EQ(bank->MaxRewardCount(), 100);
    EXPECT_EQ(Saved()->iapPurchaseCount, 0);
    EXPECT_EQ(Gems(), 50);
}

// An order the store hands over again after its vault moved on still pays what its product
// sells, and leaves the vault as it is; a product of no paid trade pays nothing.
TEST_F(BonusBankHandlerTest, AnOrderForAnotherVaultPaysItsTradeAndLeavesTheVault) {
    Boot();
    FillUp();
    ASSERT_TRUE(bank->ClaimReward());
    bank->Init();
    SpendEnergy(10);
    EXPECT_FALSE(bank->ClaimIAPReward("mz.bonusvault.medium"));
    EXPECT_EQ(Gems(), 50 + 200);
    EXPECT_EQ(bank->CollectedRewardCount(), 20);
    EXPECT_EQ(Saved()->iapPurchaseCount, 0);
    EXPECT_FALSE(bank->ClaimIAPReward("mz.gems.small"));
    EXPECT_EQ(Gems(), 250);
}

TEST_F(BonusBankHandlerTest, TheVaultWaitsForItsUnlockLevel) {
    level = 3;
    Boot();
    EXPECT_FALSE(bank->IsFeatureUnlocked());
    EXPECT_FALSE(Saved()) << "a locked vault wrote its record";
    SpendEnergy(500);
    facts->level = 5;
    bank->OnLevelChange(5);
    EXPECT_TRUE(bank->IsInitComplete());
    SpendEnergy(100);
    EXPECT_EQ(bank->CollectedRewardCount(), 5) << "energy spent while locked counted";
}

// Unlocked on the board, the game tells the SDK of an automatic popup and leaves for the map.
TEST_F(BonusBankHandlerTest, ReachingTheUnlockLevelOnTheBoardLeavesForTheMap) {
    level = 3;
    Boot();
    facts->onBoard = true;
    facts->level = 4;
    bank->OnLevelChange(4);
    EXPECT_EQ(facts->toTheMap, 0) << "left the board below the unlock level";
    facts->level = 5;
    bank->OnLevelChange(5);
    EXPECT_EQ(facts->autoPopupsOnTheBoard, 1);
    EXPECT_EQ(facts->toTheMap, 1);
    EXPECT_TRUE(bank->IsInitComplete());
    facts->level = 6;
    bank->OnLevelChange(6);
    EXPECT_EQ(facts->toTheMap, 1) << "a second level change left again";
}

// The older preference is read once: written as the file, then deleted.
TEST_F(BonusBankHandlerTest, TheLegacyPreferenceIsImportedOnceAndDeleted) {
    BonusBankPlayerData legacy;
    legacy.isFirstRewardClaime = true;
    legacy.iapPurchaseCount = 1;
    legacy.maxRewardCount = 200;
    legacy.collectedRewardCount = 60;
    legacy.taskPlayerData.taskID = TaskID::EnergySpend;
    legacy.taskPlayerData.taskTotalProgress = 10;
    legacy.taskPlayerData.taskCurrentProgress = 4;
    legacy.taskPlayerData.rewardPlayerData = {"Gem", 20, 0};
    Engine::PlayerPrefs::SetString(BonusBankDataManager::kLegacyPrefsKey, BonusBankDataManager::ToText(legacy));
    Engine::PlayerPrefs::Save();
    Boot();
    EXPECT_EQ(bank->CollectedRewardCount(), 60);
    EXPECT_EQ(bank->IAPPurchaseId(), "mz.bonusvault.medium");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(BonusBankDataManager::kLegacyPrefsKey));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->collectedRewardCount, 60);
    SpendEnergy(6);
    EXPECT_EQ(bank->CollectedRewardCount(), 80);
}

TEST_F(BonusBankHandlerTest, AnUnreadableRecordStartsANewFreeVault) {
    ASSERT_TRUE(GameDataStorage::SaveData(BonusBankDataManager::kDataId, "{not json"));
    Engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("Failed to deserialize BonusBank data"));
    EXPECT_TRUE(bank->IsRewardFree());
    EXPECT_EQ(bank->MaxRewardCount(), 50);
}

// The remote value over the asset: a field that does not read or is missing keeps the asset's,
// a trade of size 0 is refused, entries past the asset's paid trades are left out and every
// product stays as authored.
TEST_F(BonusBankHandlerTest, TheRemoteValueOverwritesWhatItReadsWell) {
    Engine::GameObject* object = Engine::GameObject::Create("BonusBankConfig");
    auto* config = object->AddComponent<Orvyn::CoreGame::RemoteConfig::BonusBankConfig>();
    config->_bonusBankDataSO = Engine::Ref<BonusBankDataSO>(asset.get());
    Engine::LogCapture log;
    config->Init(R"({"isBonusBankEnabled": true, "unlockLevel": "seven",
        "freeRewardData": {"maxRewardCount": 60, "maxRewardCountShopAB1": 61, "maxRewardCountShopAB2": 62,
            "maxRewardCountShopAB3": 63,
            "taskConfigData": {"taskID": 6, "taskTotalProgress": 80, "rewardPlayerData": {"rewardId": "Gem", "quantity": 6}}},
        "iapRewardData": [
            {"maxRewardCount": 0, "maxRewardCountShopAB1": 0, "maxRewardCountShopAB2": 0, "maxRewardCountShopAB3": 0,
             "taskConfigData": {"taskID": 6, "taskTotalProgress": 10, "rewardPlayerData": {"rewardId": "Gem", "quantity": 1}},
             "claimTimeInSeconds": 5},
            {"maxRewardCount": 250, "maxRewardCountShopAB1": 250, "maxRewardCountShopAB2": 250, "maxRewardCountShopAB3": 250,
             "taskConfigData": {"taskID": 6, "taskTotalProgress": 50, "rewardPlayerData": {"rewardId": "Gem", "quantity": 25}},
             "claimTimeInSeconds": 900},
            {}, {}]})");
    EXPECT_EQ(asset->unlockLevel, 5);
    EXPECT_TRUE(log.Contains("unlockLevel"));
    EXPECT_EQ(asset->freeRewardData.maxRewardCountShopAB2, 62);
    EXPECT_EQ(asset->freeRewardData.taskData.taskTotalProgress, 80);
    EXPECT_EQ(asset->iapTradeData[0].maxRewardCount, 100) << "a vault of nothing was taken";
    EXPECT_EQ(asset->iapTradeData[1].maxRewardCount, 250);
    EXPECT_EQ(asset->iapTradeData[1].claimTimeInSeconds, 900);
    EXPECT_EQ(asset->iapTradeData[1].iAPPurchaseDataSO.PackId(), "mz.bonusvault.medium");
    EXPECT_EQ(asset->iapTradeData.size(), 3u);
    EXPECT_TRUE(log.Contains("left out"));

    config->Init("[1, 2]");
    EXPECT_TRUE(log.Contains("cannot be read"));
    EXPECT_EQ(asset->iapTradeData[1].maxRewardCount, 250);
}

}  // namespace
