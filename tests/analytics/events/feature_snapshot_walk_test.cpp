// The feature snapshot records in the shipped game: the parts of the live features not built are
// empty, the advert pass's reads its manager, and a feature that answers its snapshot source
// gets its part from the analytics data handler's record, whose final capture reaches
// "Analytics/CoreGameAnalyticsData.json".

#include <gtest/gtest.h>

#include "analytics/data/ad_pass_data_nsec_event.h"
#include "analytics/data/analytics_record.h"
#include "analytics/data/dog_rescue_data_nsec_event.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "analytics/data/slot_machine_data_nsec_event.h"
#include "analytics/data/tile_breaker_data_nsec_event.h"
#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;
using namespace Orvyn::Analytics;

namespace {

// A slot machine event whose timer has just run out.
struct EndingSlotMachine : Orvyn::KestrunFramework::CustomBehaviour, ISlotMachineSnapshotSource {
    std::optional<SlotMachineSnapshotState> GetSlotMachineSnapshotState() const override {
        SlotMachineSnapshotState state;
        state.isEventActive = true;
        state.milestonePoints = {10};
        state.milestoneRewards = {{Orvyn::Foundation::RewardData("Gem", 1)}};
        return state;
    }
};

class FeatureSnapshotWalkTest : public LevelLoopTest {
protected:
    void SetUp() override {
        LevelLoopTest::SetUp();
        SlotMachineDataNsecEvent::ResetProcessState();
    }
    void TearDown() override {
        SlotMachineDataNsecEvent::ResetProcessState();
        LevelLoopTest::TearDown();
    }
    Orvyn::Analytics::AnalyticsRecord* Record() const {
        return game->FindOne<Orvyn::Analytics::AnalyticsRecord>();
    }
};

TEST_F(FeatureSnapshotWalkTest, AbsentFeaturesSendNothingAndAPresentOneReadsTheHandlersRecord) {
    SaveBoardAtLevel(1);
    auto options = Options();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        parts.services->AddComponent<EndingSlotMachine>();
    };
    BootOnTheBoard(options, [&] {
        ASSERT_NE(Record(), nullptr);
        Record()->LoadData();
    });

    EXPECT_EQ(TileBreakerDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), "");
    // The advert pass runs in the shipped game: on Monday 09:30 of the shipped clock, 870 minutes
    // to midnight and 3750 to Thursday's end of the week, nothing claimed or bought yet.
    EXPECT_EQ(AdPassDataNsecEvent::GetCurrentDataString(), "870#3750#0#0#0#0##0#0#0#0");

    Record()->SdkData().slotMachineDataNsecEvent.spinTokenSpent = 4;
    const std::string live = SlotMachineDataNsecEvent::GetCurrentDataString();
    ASSERT_NE(live, "");
    EXPECT_EQ(live.substr(live.find("#10#0#") + 6, 2), "4#") << live;

    SlotMachineDataNsecEvent::CaptureFinalNsecData();
    EXPECT_EQ(SlotMachineDataNsecEvent::pendingFinalNsecData, live);
    const auto record = ReadGameData("Analytics/CoreGameAnalyticsData");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((*record)["tessaraSDKPlayerData"]["slotMachineDataNsecEvent"]["spinTokenSpent"], 0);
}

}  // namespace
