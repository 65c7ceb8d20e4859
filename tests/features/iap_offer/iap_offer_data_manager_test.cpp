// The offers' saved record: written whole as "IAPOfferDataManager", the legacy preference
// imported once (its key deleted only after the record is on the disk), and a stored text that
// does not read logged, kept aside and replaced by a fresh record.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/iap_offer/iap_offer_data_scene.h"
#include "persistence/storage/game_data_storage.h"

namespace {

using namespace Orvyn::Feature::IAPOffer;
using Orvyn::Persistence::GameDataStorage;

class IAPOfferDataManagerTest : public IAPOfferDataScene::OfferSceneTest {
protected:
    IAPOfferDataManager* store = nullptr;

    void SetUp() override {
        OfferSceneTest::SetUp();
        store = NewStore();
    }
    // A new process on the same data folder: a new component reads the file again.
    void Restart() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        ResetProcess();
        store = NewStore();
    }
    static IAPOfferDataManager* NewStore() {
        return Engine::GameObject::Create("IAPOfferDataManager")->AddComponent<IAPOfferDataManager>();
    }
    static IAPOfferPlayerData Sample() {
        IAPOfferPlayerData data;
        IAPOfferPlayerProgress& progress = data.GetOrCreateProgress("LevelUpOffer");
        progress.purchasedPackIds = {"LevelUpOffer_Paid"};
        progress.lastStartLevel = 10;
        progress.durationStartTime = Engine::DateTime(2026, 12, 30, 9, 15, 0, Engine::DateTimeKind::Utc);
        progress.autoOpenCount = 1;
        progress.purchaseLimitDuration = 1;
        progress.purchaseLimitGlobal = 2;
        data.AddMissingRewards({{"Coin", 1000}});
        return data;
    }
};

TEST_F(IAPOfferDataManagerTest, TheRecordRoundTripsThroughItsFileAcrossARestart) {
    EXPECT_FALSE(store->GetData().has_value());
    EXPECT_TRUE(store->GetData().value_or(IAPOfferPlayerData{}).offerProgress.empty());
    // GetData's empty record is not kept.
    EXPECT_FALSE(store->GetData().has_value());

    ASSERT_TRUE(store->SetData(Sample()));
    ASSERT_TRUE(GameDataStorage::HasFile(IAPOfferDataManager::kDataId));
    Restart();
    const IAPOfferPlayerData back = store->GetData().value_or(IAPOfferPlayerData{});
    EXPECT_EQ(IAPOfferDataManager::ToText(back), IAPOfferDataManager::ToText(Sample()));
    ASSERT_EQ(back.offerProgress.size(), 1u);
    EXPECT_EQ(back.offerProgress[0].durationStartTime, Sample().offerProgress[0].durationStartTime);
    EXPECT_TRUE(back.offerProgress[0].HasDurationStarted());
    EXPECT_EQ(back.unclaimedOfferRewards[0].quantity, 1000);
}

TEST_F(IAPOfferDataManagerTest, TheLegacyPreferenceIsImportedOnceAndItsKeyGoesOnlyOnceWritten) {
    const std::string legacy = IAPOfferDataManager::ToText(Sample());
    Engine::PlayerPrefs::SetString(IAPOfferDataManager::kLegacyPrefsKey, legacy);

    // During the first-time tutorial the record cannot be written: the key stays for the next start.
    GameDataStorage::SetCanDataSave(false);
    EXPECT_EQ(store->GetData().value_or(IAPOfferPlayerData{}).offerProgress.size(), 1u);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(IAPOfferDataManager::kLegacyPrefsKey));
    EXPECT_FALSE(std::filesystem::exists(GameDataStorage::GetFilePath(IAPOfferDataManager::kDataId)));
    Restart();

    EXPECT_EQ(store->GetData().value_or(IAPOfferPlayerData{}).offerProgress.size(), 1u);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(IAPOfferDataManager::kLegacyPrefsKey));
    EXPECT_EQ(GameDataStorage::LoadData(IAPOfferDataManager::kDataId).value_or(""), legacy);

    // Once the record exists a stale legacy value is never read again.
    Restart();
    Engine::PlayerPrefs::SetString(IAPOfferDataManager::kLegacyPrefsKey, "{\"offerProgress\":[]}");
    EXPECT_EQ(store->GetData().value_or(IAPOfferPlayerData{}).offerProgress.size(), 1u);
}

TEST_F(IAPOfferDataManagerTest, AStoredTextThatDoesNotReadIsLoggedKeptAsideAndReplaced) {
    ASSERT_TRUE(GameDataStorage::SaveData(IAPOfferDataManager::kDataId, std::string("{\"offerProgress\": [")));
    Engine::LogCapture log;
    EXPECT_FALSE(store->GetData().has_value());
    EXPECT_TRUE(log.Contains("Failed to deserialize IAPOffer data: ", Engine::LogLevel::Error));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);

    ASSERT_TRUE(store->SetData(Sample()));
    Restart();
    EXPECT_EQ(store->GetData().value_or(IAPOfferPlayerData{}).offerProgress.size(), 1u);
    // The unreadable text is kept beside the new record.
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(GameDataStorage::RootFolderPath()))
        keptAside |= entry.path().filename().string().ends_with(".corrupt");
    EXPECT_TRUE(keptAside);

    // A legacy value that does not read is logged the same way and leaves no record.
    Restart();
    std::filesystem::remove(GameDataStorage::GetFilePath(IAPOfferDataManager::kDataId));
    Engine::PlayerPrefs::SetString(IAPOfferDataManager::kLegacyPrefsKey, "not json");
    Engine::LogCapture legacyLog;
    EXPECT_FALSE(store->GetData().has_value());
    EXPECT_TRUE(legacyLog.Contains("Failed to deserialize IAPOffer data: ", Engine::LogLevel::Error));
}

}  // namespace
