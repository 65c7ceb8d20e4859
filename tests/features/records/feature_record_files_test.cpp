// The five features' saved records on the shared template: each writes the same bytes as the
// game wrote before the template (taken from the files the earlier code wrote for these
// records), reads those bytes back to the same record, and saves under its own file name.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "features/bonus_bank/bonus_bank_data_manager.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_tasks/daily_task_data_manager.h"
#include "features/iap_offer/iap_offer_data_manager.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/records/record_samples.h"
#include "foundation/component/framework_state.h"
#include "persistence/storage/game_data_storage.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Persistence::GameDataStorage;

// Each test plays several starts of the game within one real process. What ties the starts
// together is the files under the temporary data path, while the static state of the engine, the
// framework and the storage is cleared between them. A value read after NewProcess can therefore
// only have come from the file.
class FeatureRecordFilesTest : public EngineTest {
protected:
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans every
    // start a test plays.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        NewProcess();
    }
    void TearDown() override {
        EngineTest::TearDown();
        NewProcess();
    }
    // Stands for a restart: it clears the state held in memory and leaves the saved files alone. A
    // Manager pointer obtained before the call must not be used after it, so the tests ask
    // NewStore for a new one.
    static void NewProcess() {
        Engine::ResetEngine();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        GameDataStorage::ResetState();
    }
    template <class Manager>
    static Manager* NewStore() {
        // The record's id also serves as the object's name. The word template is required because
        // the type of Create's result depends on Manager.
        return Engine::GameObject::Create(Manager::kDataId)->template AddComponent<Manager>();
    }
    static std::string FileText(const std::string& id) {
        // Flush comes first so that a save still waiting in the storage is on disk before the
        // read. A file that does not exist yields "<missing>", which a failure message shows apart
        // from an empty file.
        GameDataStorage::Flush();
        return Engine::Files::ReadAllText(GameDataStorage::GetFilePath(id)).value_or("<missing>");
    }

    // Writes the sample through a new component, checks the file's bytes, then reads them back
    // through another as the next start would and writes them again unchanged.
    template <class Manager, class Record>
    void CheckBytes(const Record& sample, const std::string& golden) {
        // The trace puts the record's id into each failure below, since the five calls share these
        // lines. A failed ASSERT leaves only this helper, so the next record is still checked.
        SCOPED_TRACE(Manager::kDataId);
        ASSERT_TRUE(NewStore<Manager>()->SetData(sample));
        EXPECT_EQ(FileText(Manager::kDataId), golden);
        // Without this reset the second store could answer from memory, and the reading of the
        // file would go untested.
        NewProcess();
        Manager* store = NewStore<Manager>();
        ASSERT_TRUE(store->GetData());
        // Comparing the text of the whole record catches a field lost in reading, without a
        // comparison operator for each record type.
        EXPECT_EQ(Manager::ToText(*store->GetData()), golden);
        ASSERT_TRUE(store->SaveData());
        EXPECT_EQ(FileText(Manager::kDataId), golden);
        NewProcess();
    }
};

// The comparison is by bytes, so the order of the keys, their exact spelling (isFirstRewardClaime
// included) and the fields left at their defaults all count. Renaming or reordering a field fails
// here.
TEST_F(FeatureRecordFilesTest, EachFeatureWritesAndReadsTheBytesItAlwaysWrote) {
    namespace S = RecordSamples;
    using namespace Orvyn::Feature;
    CheckBytes<BonusBank::BonusBankDataManager>(
        S::BonusBank(),
        R"({"isFirstRewardClaime":true,"iapPurchaseCount":2,"maxRewardCount":500,"collectedRewardCount":120,"taskPlayerData":{"taskID":1,"taskState":0,"taskTotalProgress":10,"taskCurrentProgress":3,"recurringCount":0,"totalRecurringCount":0,"rewardPlayerData":{"rewardId":"Gem","quantity":5,"duration":0}},"endTime":"2026-12-30T09:15:30Z","isFeatureEnd":false,"CanShowPopup":true})");
    CheckBytes<DailyReward::DailyRewardDataManager>(
        S::DailyReward(),
        R"({"lastClaimedDay":3,"IsRewardReady":true,"dailyRewardDataSetIndex":1,"lastClaimDate":"12/30/2026 00:00:00","dailyRewardDayDatas":[{"rewardPlayerDatas":[{"rewardId":"Coin","quantity":100,"duration":0},{"rewardId":"EnergyCapBoost","quantity":1,"duration":3600}]},{"rewardPlayerDatas":[{"rewardId":"Gem","quantity":3,"duration":0}]}]})");
    CheckBytes<DailyTask::DailyTaskDataManager>(
        S::DailyTask(),
        R"({"dataId":"Set \"A\"/1","currentTaskSetIndex":2,"grandRewardCollectCount":1,"isGrandClaimed":false,"endDate":"2026-12-31T23:15:30Z","grandRewards":[{"rewardId":"Coin","quantity":250,"duration":0}],"dailyTaskOneTaskPlayerData":[{"dailyTaskType":1,"starRewardPoint":{"rewardId":{"_goInsId":0,"stringId":"StarPoint"},"quantity":10,"duration":0},"superStarRewardPoint":{"rewardId":{"_goInsId":0,"stringId":"StarPoint"},"quantity":20,"duration":0},"task":{"taskID":2,"taskState":1,"taskTotalProgress":50,"taskCurrentProgress":7,"recurringCount":0,"totalRecurringCount":0,"rewardPlayerData":{"rewardId":"","quantity":0,"duration":0}},"recurringTaskCount":1}]})");
    CheckBytes<IAPOffer::IAPOfferDataManager>(
        S::IAPOffer(),
        R"({"offerProgress":[{"offerId":"LevelUpOffer","purchasedPackIds":["LevelUpOffer_Paid"],"claimedFreePackIds":["LevelUpOffer_Free"],"lastStartLevel":10,"durationStartTime":"2026-12-30T09:15:30Z","autoOpenCount":1,"purchaseLimitDuration":1,"purchaseLimitGlobal":2}],"unclaimedOfferRewards":[{"rewardId":"Coin","quantity":1000,"duration":0}]})");
    CheckBytes<RaveReviews::RaveReviewsDataManager>(
        S::RaveReviews(),
        R"({"isEventRunning":true,"isPayingUser":false,"currentCollectedsmileyCount":4,"raveReviewsCompletedCount":2,"orderSmileyDataList":[{"orderId":"order-1","smileyCount":2},{"orderId":"order-7","smileyCount":1}],"lastSmileyGeneratedLevel":6})");
}

// A pass end leaves the day set as the JSON null; the next start reads it as no record.
TEST_F(FeatureRecordFilesTest, TheEndedDaySetIsSavedAsNullAndReadAsNone) {
    using Orvyn::Feature::DailyTask::DailyTaskDataManager;
    auto* store = NewStore<DailyTaskDataManager>();
    ASSERT_TRUE(store->SetData(RecordSamples::DailyTask()));
    ASSERT_TRUE(store->SetData(std::nullopt));
    // The full sample was saved just before, so "null" shows that the ended set replaces the old
    // record instead of leaving it in the file.
    EXPECT_EQ(FileText(DailyTaskDataManager::kDataId), "null");
    NewProcess();
    EXPECT_FALSE(NewStore<DailyTaskDataManager>()->GetData());
    // Reading the null back must not write a default record in its place.
    EXPECT_EQ(FileText(DailyTaskDataManager::kDataId), "null");
}

}  // namespace
