// Hot plate's data: the round table read from its CSV text, the quantity index of a round, the
// plates' rewards drawn from the reward sets, the remote row written into the data asset, and
// the saved record with its legacy import and its repair.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "features/hot_plate/hot_plate_config.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"
#include "tests/features/hot_plate/hot_plate_scene.h"

namespace {

using namespace Orvyn::Feature::HotPlate;
using Orvyn::Foundation::RewardData;
using Orvyn::Persistence::GameDataStorage;

// Follows the hot plate data along its way: CSV text to rounds, a round to its quantity index, the
// index to drawn rewards, then the remote row written over the asset, and last the record on disk.
// The table and reward tests work on plain objects, with scripted draws that make each result
// known beforehand. The config tests pass one asset to a config component and read the changes
// back from that asset. The record tests use a temporary data folder and reset preferences,
// engine, framework and storage state around each test, because that state outlives a single test.
TEST(HotPlateRoundTable, ColumnsAreReadByNameAndTypesExactly) {
    // The Extra column shifts the ones after it, so reading by position would take the wrong
    // cells.
    const std::vector<HotPlateRoundData> rounds = HotPlateDataSO::ParseCSV(
        "Round,Extra,Type,Fish update,Number of Plates\n"
        "1,x,normal,0,2\n"
        "2,x,\"Lucky\",-1,3\n"
        "3,x,Safe,2,4\n"
        "4,x,Final,0,1\n"
        "5,x,Normal,0,5\n"
        "6,x,Jackpot,0,0\n");
    // An assertion, because a wrong count would make the indexing below compare the wrong rows or
    // run past the end.
    ASSERT_EQ(rounds.size(), 6u);
    // The probability is 100 divided by the plates without a fraction: 2 plates give 50, 3 give
    // 33, and 0 plates give 0 instead of a division by zero. "Lucky" is the text that makes a
    // Jackpot round, with its quotes removed, while the text "Jackpot" is not known and ends as
    // Normal.
    const struct {
        HotPlateRoundType type;
        std::int32_t offset;
        std::int32_t plates;
        float probability;
    } expected[] = {{HotPlateRoundType::Normal, 0, 2, 50},  {HotPlateRoundType::Jackpot, -1, 3, 33},
                    {HotPlateRoundType::Safe, 2, 4, 25},    {HotPlateRoundType::Final, 0, 1, 100},
                    {HotPlateRoundType::Normal, 0, 5, 20},  {HotPlateRoundType::Normal, 0, 0, 0}};
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rounds[i].RoundNumber, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(rounds[i].hotPlateRoundType, expected[i].type);
        EXPECT_EQ(rounds[i].fishOffset, expected[i].offset);
        EXPECT_EQ(rounds[i].plateCount, expected[i].plates);
        EXPECT_FLOAT_EQ(rounds[i].fishProbability, expected[i].probability);
    }
}

TEST(HotPlateRoundTable, AnAssetWithoutAStoredListReadsItsCsvWhenItLoads) {
    HotPlateDataSO asset;
    asset.csvRoundData = "Round,Type,Fish update,Number of Plates\n1,normal,0,3\n2,Final,0,1\n";
    // The round list is still empty here, which is the condition for parsing the text.
    asset.OnLoaded();
    ASSERT_EQ(asset.RoundCount(), 2);
    // Rounds are looked up by number from 1, not by index: 2 finds the second row, and 3, one past
    // the last, gives a null pointer that callers must check for.
    EXPECT_EQ(asset.GetHotPlateRoundData(2)->hotPlateRoundType, HotPlateRoundType::Final);
    EXPECT_EQ(asset.GetHotPlateRoundData(3), nullptr);
}

HotPlateRewardSetDataSO Sets() {
    HotPlateRewardSetDataSO set;
    // Each entry is first round, last round and index, both ends included. The index then picks
    // one of the three quantities of a reward, so Coin pays 10 in rounds 1 to 3 and 20 in rounds 4
    // to 6.
    set.quantityIndexDataList = {{1, 3, 0}, {4, 6, 1}, {7, 9, 2}};
    // Leaf is not offered at index 1.
    set.normalPlateRewardSetList = {HotPlateScene::Plate({{"Coin", {10, 20, 30}}, {"Leaf", {1, 0, 3}}}),
                                    HotPlateScene::Plate({{"Gem", {1, 2, 3}}})};
    set.jackpotPlateRewardSetList = {HotPlateScene::Plate({{"Energy", {5, 6, 7}}})};
    set.finalRoundReward = RewardData("Coin", 999);
    return set;
}

TEST(HotPlateRewardSets, QuantityIndexByRoundRangeAndTheLastRangeBeyond) {
    const HotPlateRewardSetDataSO set = Sets();
    EXPECT_EQ(set.GetQuantityIndex(1), 0);
    EXPECT_EQ(set.GetQuantityIndex(5), 1);
    EXPECT_EQ(set.GetQuantityIndex(9), 2);
    // Round 20 lies past the last range of 7 to 9 and keeps its index, 2, so late rounds still
    // have a quantity to pay.
    EXPECT_EQ(set.GetQuantityIndex(20), 2);
}

TEST(HotPlateRewardSets, DrawsOnePerPlateSetSkippingZeroQuantities) {
    const HotPlateRewardSetDataSO set = Sets();
    // Round 5 (index 1): the first plate has only Coin to offer, whatever the draw.
    Engine::ScriptedRandom draws{0, 0};
    // Two scripted values, one for each normal plate set. Index 1 gives Leaf a quantity of 0,
    // which takes it off the list and leaves Coin at 20.
    std::vector<RewardData> rewards = set.GetRewardDatas(HotPlateRoundType::Normal, 5, draws);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].rewardId.stringId, "Coin");
    EXPECT_EQ(rewards[0].quantity, 20);
    EXPECT_EQ(rewards[1].rewardId.stringId, "Gem");
    // Round 8 (index 2): Leaf at 3 is offered and drawn second.
    Engine::ScriptedRandom leaf{1, 0};
    // A Safe round draws from the normal plate sets. Here the value 1 picks the second entry,
    // Leaf, with its quantity at index 2, which is 3.
    rewards = set.GetRewardDatas(HotPlateRoundType::Safe, 8, leaf);
    EXPECT_EQ(rewards[0].rewardId.stringId, "Leaf");
    EXPECT_EQ(rewards[0].quantity, 3);
    Engine::ScriptedRandom jackpot{0};
    // Round 2 has index 0, so Energy pays 5. The jackpot list holds one plate set, hence one
    // reward.
    rewards = set.GetRewardDatas(HotPlateRoundType::Jackpot, 2, jackpot);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardId.stringId, "Energy");
    EXPECT_EQ(rewards[0].quantity, 5);
    // No values are scripted, since the final round pays its fixed reward without a draw and
    // without a quantity index.
    Engine::ScriptedRandom none;
    rewards = set.GetRewardDatas(HotPlateRoundType::Final, 10, none);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].quantity, 999);
}

class HotPlateConfigTest : public EngineTest {
protected:
    // Held by the fixture for the whole test, while the config refers to the same object, so what
    // Init writes can be read here.
    std::shared_ptr<HotPlateDataSO> asset = std::make_shared<HotPlateDataSO>();

    // Each call makes a new component over the same asset, so changes from one Init are still
    // there for the next.
    HotPlateConfig* Config() {
        auto* config = Engine::GameObject::Create("HotPlateConfig")->AddComponent<HotPlateConfig>();
        config->_hotPlateDataSO = Engine::Ref<HotPlateDataSO>(asset.get());
        return config;
    }
};

// Without an A/B handler the player's variant is "CONTROL".
TEST_F(HotPlateConfigTest, ThePlayersRowChangesThePricesButNotTheSafeRoundsOrFishBounds) {
    // These three settings are absent from the row below; the values are set so that an unwanted
    // write would show.
    asset->numberOfSafeRoundsWhenPurchasedUsingTicket = 2;
    asset->minFishCount = 3;
    asset->maxFishCount = 6;
    // The AB1 row comes first and must be passed over, or the unlock level would be 40 instead of
    // 4. The matching row spells its key in lower case and is found all the same.
    Config()->Init(R"([{"ABTestType":"AB1","unlockAtLevel":40},)"
                   R"({"abtesttype":"CONTROL","isEnable":true,"unlockAtLevel":4,"replayTicketPrice":3,)"
                   R"("replayGemPrice":25,"dayResetHour":5,"gemRevivePriceList":[5,15]}])");
    EXPECT_TRUE(asset->isEnable);
    EXPECT_EQ(asset->unlockAtLevel, 4);
    EXPECT_EQ(asset->replayTicketPrice, 3);
    EXPECT_EQ(asset->replayGemPrice, 25);
    EXPECT_EQ(asset->hotplateDayResetHour, 5);
    EXPECT_EQ(asset->gemRevivePriceList, (std::vector<std::int32_t>{5, 15}));
    EXPECT_EQ(asset->numberOfSafeRoundsWhenPurchasedUsingTicket, 2);
    EXPECT_EQ(asset->minFishCount, 3);
    EXPECT_EQ(asset->maxFishCount, 6);
}

TEST_F(HotPlateConfigTest, NoRowForTheVariantKeepsTheAsset) {
    asset->unlockAtLevel = 7;
    Engine::LogCapture log;
    Config()->Init(R"([{"ABTestType":"AB2","unlockAtLevel":9}])");
    Config()->Init("not json");
    EXPECT_EQ(asset->unlockAtLevel, 7);
    // One warning for each Init: the first text has no CONTROL row, the second cannot be parsed.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

TEST_F(HotPlateConfigTest, ValuesOutOfRangeKeepTheAuthoredValueEachWithOneLine) {
    asset->replayGemPrice = 30;
    asset->hotplateDayResetHour = 6;
    asset->gemRevivePriceList = {10, 20};
    Engine::LogCapture log;
    // Good and bad values share a row on purpose. Each is judged alone: level 2 is taken, while
    // the price of -5, the hour 24 and the empty list leave their authored values in place.
    Config()->Init(R"([{"ABTestType":"CONTROL","isEnable":true,"unlockAtLevel":2,"replayGemPrice":-5,)"
                   R"("dayResetHour":24,"gemRevivePriceList":[]}])");
    EXPECT_EQ(asset->unlockAtLevel, 2);
    EXPECT_EQ(asset->replayGemPrice, 30);
    EXPECT_EQ(asset->hotplateDayResetHour, 6);
    EXPECT_EQ(asset->gemRevivePriceList, (std::vector<std::int32_t>{10, 20}));
    // The warning names the key as the row spells it, not the asset's field: "dayResetHour" stands
    // for hotplateDayResetHour.
    EXPECT_TRUE(log.Contains("\"replayGemPrice\"", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"dayResetHour\"", Engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("\"gemRevivePriceList\"", Engine::LogLevel::Warning));
}

class HotPlateRecordTest : public EngineTest {
protected:
    // As a member it exists before SetUp and until after TearDown, so both resets run with the
    // temporary folder in force.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands in for a restart of the game. Preferences are saved first, so that keys set so far
    // are written before the state in memory is dropped.
    static void NewProcess() {
        Engine::PlayerPrefs::Save();
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    static HotPlateDataManager* NewStore() {
        return Engine::GameObject::Create(HotPlateDataManager::kDataId)->AddComponent<HotPlateDataManager>();
    }
    // Flushes first, so that a write still waiting in the storage reaches the file before it is
    // read. A missing file gives "<missing>", which fails a comparison with a readable text.
    static std::string FileText() {
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(HotPlateDataManager::kDataId))
            .value_or("<missing>");
    }
};

// Compared with the file character by character, so spacing and date format must match what the
// store writes.
constexpr const char* kRecord = R"({"nextFreeHotPlateAvailableTime":"2000-01-02T06:00:00"})";

TEST_F(HotPlateRecordTest, TheLegacyRecordIsImportedOnceAndItsKeyGoesOnceWritten) {
    Engine::PlayerPrefs::SetString(HotPlateDataManager::kLegacyPrefsKey, kRecord);
    // Reading is what starts the import: no other call is made between storing the old key and
    // finding it gone.
    const HotPlateSavedData* record = NewStore()->GetData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->nextFreeHotPlateAvailableTime, Engine::DateTime(2000, 1, 2, 6, 0, 0));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(HotPlateDataManager::kLegacyPrefsKey));
    EXPECT_EQ(FileText(), kRecord);
}

TEST_F(HotPlateRecordTest, ATextThatDoesNotParseIsNoRecordAndTheLegacyKeyStays) {
    // The text breaks off inside a name, so it cannot be parsed.
    Engine::PlayerPrefs::SetString(HotPlateDataManager::kLegacyPrefsKey, "{\"nextFree");
    Engine::LogCapture log;
    EXPECT_EQ(NewStore()->GetData(), nullptr);
    EXPECT_TRUE(log.Contains("Failed to deserialize HotPlate data", Engine::LogLevel::Error));
    // With no record made from it, the old text stays where it was and is not lost.
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(HotPlateDataManager::kLegacyPrefsKey));
}

}  // namespace
