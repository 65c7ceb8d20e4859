// What the live features' snapshot records do alike, over each record: the rewards they count,
// the reset after a snapshot with and without a pending final text, a new process, and a
// capture that has nothing to keep (the captures with a feature to report, and without the
// record, are the features' own tests).

#include <gtest/gtest.h>

#include <string>

#include "analytics/data/analytics_record.h"
#include "snapshot_records_scene.h"

using namespace SnapshotRecordsScene;
using Orvyn::Foundation::RewardData;

namespace {

// How a test reaches each record's counters and its capture.
struct DogRescueCase {
    using Record = A::DogRescueDataNsecEvent;
    static A::RewardTotals& Earned(Record& record) { return record.rewardsEarned; }
    static void Capture() { Record::CaptureFinalUnclaimedRewardsNsecData(); }
};
struct SeasonPassCase {
    using Record = A::SeasonPassDataNsecEvent;
    static A::RewardTotals& Earned(Record& record) { return record.freeRewardsEarned; }
    static void Capture() { Record::CaptureFinalUnclaimedRewardsNsecData(false); }
};
struct SlotMachineCase {
    using Record = A::SlotMachineDataNsecEvent;
    static A::RewardTotals& Earned(Record& record) { return record.rewardsEarned; }
    static void Capture() { Record::CaptureFinalNsecData(); }
};
struct TileBreakerCase {
    using Record = A::TileBreakerDataNsecEvent;
    static A::RewardTotals& Earned(Record& record) { return record.rewardsEarned; }
    static void Capture() { Record::CaptureFinalNsecData(); }
};
struct AdPassCase {
    using Record = A::AdPassDataNsecEvent;
    static A::RewardTotals& Earned(Record& record) { return record.rewardsEarned; }
    static void Capture() {}
};

template <class Case>
class NsecSnapshotRecordTest : public SnapshotRecordsTest {
protected:
    using Record = typename Case::Record;
    Record record;

    void SetUp() override {
        SnapshotRecordsTest::SetUp();
        // The analytics record without any feature to report.
        Build([](Engine::GameObject* object) { object->AddComponent<A::AnalyticsRecord>(); });
        Case::Earned(record)["Gem"] = 2;
    }
};

using Records = ::testing::Types<DogRescueCase, SeasonPassCase, SlotMachineCase, TileBreakerCase, AdPassCase>;
TYPED_TEST_SUITE(NsecSnapshotRecordTest, Records);

TYPED_TEST(NsecSnapshotRecordTest, ASnapshotWithoutAFinalTextStartsTheCountersAgain) {
    this->record.Reset();
    EXPECT_TRUE(TypeParam::Earned(this->record).empty());
    EXPECT_EQ(TestFixture::Record::pendingFinalNsecData, "");
}

TYPED_TEST(NsecSnapshotRecordTest, APendingFinalTextGoesWithTheNextSnapshotAndTheCountersStay) {
    using Record = typename TestFixture::Record;
    Record::pendingFinalNsecData = "final";
    this->record.Reset();
    EXPECT_EQ(Record::pendingFinalNsecData, "");
    EXPECT_EQ(TypeParam::Earned(this->record).at("Gem"), 2);
    EXPECT_EQ(Record::isFinalNsecDataCaptured, Record::SendsFinalOnce);

    // A record that sends its final text once keeps the ended event's counters from then on.
    this->record.Reset();
    EXPECT_EQ(TypeParam::Earned(this->record).empty(), !Record::SendsFinalOnce);
}

TYPED_TEST(NsecSnapshotRecordTest, ANewProcessForgetsThePendingTextAndTheCapture) {
    using Record = typename TestFixture::Record;
    Record::pendingFinalNsecData = "final";
    Record::isFinalNsecDataCaptured = true;
    Record::ResetProcessState();
    EXPECT_EQ(Record::pendingFinalNsecData, "");
    EXPECT_FALSE(Record::isFinalNsecDataCaptured);
}

TYPED_TEST(NsecSnapshotRecordTest, ACaptureWithNothingToSayKeepsNothingAndSavesNothing) {
    using Record = typename TestFixture::Record;
    TypeParam::Capture();
    EXPECT_EQ(Record::pendingFinalNsecData, "");
    EXPECT_FALSE(Record::isFinalNsecDataCaptured);
    EXPECT_FALSE(Orvyn::Persistence::GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData").has_value());
}

// The rewards a record counts (the season pass counts its two kinds apart and has no common
// one; the slot machine never counts its spin points).
template <class Case>
class CountedRewardsTest : public NsecSnapshotRecordTest<Case> {};
using RecordsWithRewardsEarned = ::testing::Types<DogRescueCase, SlotMachineCase, TileBreakerCase, AdPassCase>;
TYPED_TEST_SUITE(CountedRewardsTest, RecordsWithRewardsEarned);

TYPED_TEST(CountedRewardsTest, OnlyRewardsWithAnIdAndAQuantityCount) {
    EXPECT_TRUE(this->record.AddRewards({RewardData("Gem", 3), RewardData("Coin", 0), RewardData("", 4)}));
    EXPECT_FALSE(this->record.AddRewards({RewardData("Coin", 0), RewardData("Energy", -1)}));
    EXPECT_EQ(TypeParam::Earned(this->record), (A::RewardTotals{{"Gem", 5}}));
}

}  // namespace
