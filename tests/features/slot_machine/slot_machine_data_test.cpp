/*
 * Checks the slot machine's rules without opening its scene, from a single spin up to the remote
 * rows that schedule its events. The spins run on a scripted source of draws, so each outcome is
 * fixed in advance. Dates are passed in as arguments, which lets the window tests stand exactly on
 * a boundary. The remote tests feed JSON text to a config component and read the result from the
 * data object it shares with the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "features/slot_machine/slot_machine_remote_config.h"
#include "slot_machine_scene.h"

namespace {

using namespace SlotMachineScene;

// ---- The spin on scripted draws ----

struct SpinCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::int32_t counter;
    // A random spin takes one pick per reel, a forced jackpot a single pick for all of them.
    std::vector<int> picks;  // 0 Cherry, 1 Bell, 2 Coin, 3 FreeSpin
    std::int32_t multiplier;
    const char* reels;
    std::int32_t newCounter;
    const char* kind;  // "points", "free", "coin" or "jackpot"
    std::int32_t value;  // points, or the jackpot value
};

class SlotMachineSpinTest : public EngineTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SlotMachineSpinTest, DrawsScalesAndCountsAsTheRulesSay) {
    const SpinCase& c = GetParam();
    auto data = TestData();
    ReelDraws draws;
    // Init is handed the draws as well, so the scripted picks are set after it and are there for
    // Spin.
    data->spinData.Init(draws);
    draws.picks = c.picks;
    SlotMachineSpinResult result = data->spinData.Spin(c.counter, draws);
    result.ApplyMultipier(c.multiplier);
    EXPECT_EQ(Reels(result), c.reels);
    EXPECT_EQ(result.spinCountSinceLastJackpot, c.newCounter);
    // The free-spin and coin jackpots are asked about first, so "jackpot" means one that is
    // neither of them.
    const std::string kind = result.IsFreeSpinJackpot() ? "free"
                             : result.IsCoinJackpot()   ? "coin"
                             : result.IsJackpot()       ? "jackpot"
                                                        : "points";
    EXPECT_EQ(kind, c.kind);
    // Points and plain jackpots are read as progress points, the free-spin and coin jackpots by
    // their jackpot value.
    EXPECT_EQ(kind == "points" || kind == "jackpot" ? result.GetProgressPoint() : result.GetJackpotValue(), c.value);
    // Scaling a result leaves the table as authored.
    EXPECT_EQ(data->spinData.spinConfigs[2].jackpotValue, 500);
    EXPECT_EQ(data->spinData.spinConfigs[0].reward.quantity, 2);
}

// Cherry is worth 2 points, Bell 3, Coin and FreeSpin none. Cherry Bell Cherry gives 2 + 3 + 2 =
// 7, and Cherry Coin Bell at multiplier 3 gives (2 + 0 + 3) * 3 = 15. The coin jackpot scales from
// 500 to 2500 at 5, while free spins stay at 3. A spin without a jackpot adds 1 to the counter,
// and any jackpot, forced or random, sets it to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotMachineSpinTest,
    ::testing::Values(
        // The threshold is strict: counter 10 still draws at random, 11 forces a jackpot.
        SpinCase{"counter_at_threshold_draws", 10, {0, 1, 0}, 1, "Cherry Bell Cherry", 11, "points", 7},
        SpinCase{"counter_past_threshold_forces", 11, {1}, 1, "Bell Bell Bell", 0, "jackpot", 60},
        SpinCase{"random_jackpot_resets", 4, {2, 2, 2}, 1, "Coin Coin Coin", 0, "coin", 500},
        SpinCase{"free_spin_jackpot_not_scaled", 0, {3, 3, 3}, 5, "FreeSpin FreeSpin FreeSpin", 0, "free", 3},
        SpinCase{"coin_jackpot_scaled", 11, {2}, 5, "Coin Coin Coin", 0, "coin", 2500},
        SpinCase{"points_scaled", 0, {0, 2, 1}, 3, "Cherry Coin Bell", 1, "points", 15},
        SpinCase{"zero_points", 0, {2, 3, 2}, 3, "Coin FreeSpin Coin", 1, "points", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotMachineSpinDataTest, WeightsDecideThePoolsAndOneReelIsAlwaysAJackpot) {
    auto data = TestData();
    // Bell never shows on a random spin, but a forced jackpot can still be Bell.
    data->spinData.spinConfigs[1].normalprobability = 0;
    data->spinData.spinConfigs[1].jackpotProbability = 2;
    ReelDraws draws;
    data->spinData.Init(draws);
    EXPECT_EQ(data->spinData.RandomRewardPool(),
              (std::vector<std::string>{"SlotMachine_Cherry", "Coin", "SlotMachine_FreeSpin"}));
    // Bell's weight of 2 takes two of the five places, and the other symbols share the remaining
    // three.
    EXPECT_EQ(data->spinData.JackpotRewardPool().size(), 5u);
    draws.picks = {1};
    EXPECT_EQ(data->spinData.Spin(11, draws).GetJackpotRewardId(), "SlotMachine_Bell");

    // A single reel always matches itself, so even an unforced draw at counter 0 is a jackpot and
    // the counter stays at 0 instead of rising to 1.
    data->spinData.spinSlotCount = 1;
    draws.picks = {0};
    const SlotMachineSpinResult one = data->spinData.Spin(0, draws);
    EXPECT_TRUE(one.IsJackpot());
    EXPECT_EQ(one.spinCountSinceLastJackpot, 0);

    // A table that leaves a pool empty cannot be drawn.
    EXPECT_TRUE(data->spinData.CanDraw());
    for (auto& symbol : data->spinData.spinConfigs) symbol.jackpotProbability = 0;
    // The random weights of the other symbols are still set, so one empty pool is enough to
    // refuse.
    EXPECT_FALSE(data->spinData.CanDraw());
}

// ---- The record and the event data ----

TEST(SlotMachineRecordTest, TakesOnlyWhatIsHeldAndFindsTheCurrentMilestone) {
    auto data = TestData();
    SlotMachinePlayerData record(7, data->GetRewardRoadFirstTime());
    record.spin = 2;
    // Starts as the opposite of the expected answer, so the check also proves that the callback
    // ran before AddSpinPoints returned.
    bool taken = true;
    // Taking 3 from 2 is refused as a whole: the count stays at 2 and is not cut to 0.
    record.AddSpinPoints(-3, [&taken](bool ok) { taken = ok; });
    EXPECT_FALSE(taken);
    EXPECT_EQ(record.spin, 2);
    record.AddSpinPoints(-2, [&taken](bool ok) { taken = ok; });
    EXPECT_TRUE(taken);
    EXPECT_EQ(record.spin, 0);

    // Milestones count from 1, so a new record stands at the first.
    EXPECT_EQ(record.GetCurrentIndex(), 1);
    record.progress = 20;  // at a threshold the next milestone is current
    EXPECT_EQ(record.GetCurrentIndex(), 3);
    EXPECT_EQ(record.GetCurrentIndexPoints(), 40);
    EXPECT_FALSE(record.IsReachMaxLevel());
    record.progress = 55;
    // Past the last threshold the index stays at 3, and IsReachMaxLevel is what tells that the
    // road is finished.
    EXPECT_EQ(record.GetCurrentIndex(), 3);
    EXPECT_TRUE(record.IsReachMaxLevel());
    EXPECT_EQ(Text(record.GetIndexRewardData(3)), "SlotMachine_SpinPoint 7, Energy 10");
}

// The window runs from the 10th at 12:00 to the 12th at 12:00, announced 24 hours ahead. The start
// instant is neither announced nor active, and the end instant is neither active nor ended.
TEST(SlotMachineEventDataTest, WindowBoundsAreStrictButTheAnnouncementsStart) {
    SlotMachineEventData data;
    data.Init(SlotMachineSceneTest::Edition(1, SlotMachineSceneTest::At(10, 12), SlotMachineSceneTest::At(12, 12)));
    const auto at = [](int day, int hour) { return SlotMachineSceneTest::At(day, hour); };
    EXPECT_FALSE(data.IsEventAnnounced(at(9, 11)));
    EXPECT_TRUE(data.IsEventAnnounced(at(9, 12)));
    EXPECT_FALSE(data.IsEventAnnounced(at(10, 12)));
    EXPECT_FALSE(data.IsEventActive(at(10, 12)));
    EXPECT_TRUE(data.IsEventActive(at(11, 0)));
    EXPECT_FALSE(data.IsEventActive(at(12, 12)));
    EXPECT_FALSE(data.IsEventEnded(at(12, 12)));
    EXPECT_TRUE(data.IsEventEnded(at(12, 13)));
    SlotMachinePlayerData completed;
    completed.completed = true;
    // After the end a player without a record may still initialise the event, while one whose
    // record is completed may not.
    EXPECT_TRUE(data.CanEventInitialize(at(12, 13), nullptr));
    EXPECT_FALSE(data.CanEventInitialize(at(12, 13), &completed));
}

TEST(SlotMachineEventDataTest, OrdersPayByTheirTierTotal) {
    auto data = TestData();
    const auto levelOf = [](const std::string& id) { return id == "Soup_3" ? 3 : 0; };
    // Returns the quantity paid for an order, or -1 when the order earns no reward at all.
    const auto tokens = [&](std::vector<std::string> ids) {
        std::vector<Orvyn::KestrunFramework::ComponentId> items;
        for (auto& id : ids) items.emplace_back(id);
        const auto reward = data->GetRewardAccordingToOrder(items, levelOf);
        return reward ? reward->quantity : -1;
    };
    EXPECT_EQ(tokens({"Tier1"}), 1);
    EXPECT_EQ(tokens({"Tier1", "Tier1"}), 2);  // duplicates count each time
    EXPECT_EQ(tokens({"Soup_3"}), 3);          // an item's level where the table does not name it
    // The total is 3 + 3 = 6, which has no row, so the last row's 3 is paid.
    EXPECT_EQ(tokens({"Soup_3", "Soup_3"}), 3);  // a total the table lacks pays the last row
    EXPECT_EQ(tokens({"Special", "Unknown"}), -1);  // tier 0 pays nothing
    data->orderLevelPointData.clear();
    // With no rows there is no last one to fall back on, so even a known item pays nothing.
    EXPECT_EQ(tokens({"Tier1"}), -1);
}

// ---- The remote rows ----

class SlotMachineRemoteConfigTest : public EngineTest {
protected:
    // The fixture keeps the data alive and reads from it what Init wrote through the config's
    // reference to the same object.
    std::shared_ptr<SlotMachineRemoteData> holder = std::make_shared<SlotMachineRemoteData>();
    SlotMachineRemoteConfig* config = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Plays the authored switch, on before any remote value arrives.
        holder->isEnable = true;
        config = Engine::GameObject::Create("config")->AddComponent<SlotMachineRemoteConfig>();
        config->remoteData = Engine::Ref<SlotMachineRemoteData>(holder.get());
    }
};

TEST_F(SlotMachineRemoteConfigTest, AnUnknownVariantTakesRowZeroAndNoRowSwitchesOff) {
    // Neither row names this player's variant, so the first applies: enabled, from level 4.
    config->Init(R"([{"aBTestType": "AB7", "isEnable": true, "unlockLevel": 4, "dateConfigs": [
        {"eventId": 3, "announcementHour": 12, "startDate": "2027-03-10T12:00:00", "endDate": "2027-03-12T12:00:00"}]},
        {"ABTestType": "AB8", "isEnable": false}])");
    ASSERT_TRUE(holder->remoteData);
    EXPECT_TRUE(holder->IsEnable());
    EXPECT_EQ(holder->UnlockLevel(), 4);
    const auto window = holder->LoadSavedEventRemoteData(3);
    ASSERT_TRUE(window);
    // The announcement opens 12 hours before the start: the 10th at 12:00 less 12 hours is the
    // 10th at 0:00.
    EXPECT_EQ(window->GetAnnouncementDate(), SlotMachineSceneTest::At(10, 0));

    // An empty list is a valid answer that switches the event off and drops the rows held before.
    config->Init("[]");
    EXPECT_FALSE(holder->IsEnable());
    EXPECT_FALSE(holder->remoteData);
    // A value that does not parse keeps the authored switch, with no edition to run.
    holder->isEnable = true;
    holder->remoteData.reset();
    config->Init("not json");
    EXPECT_TRUE(holder->IsEnable());
    // The 11th lay inside the window read earlier, so finding none shows that no old edition
    // lingers.
    EXPECT_FALSE(holder->LoadRunningEventRemoteData(SlotMachineSceneTest::At(11, 0)));
}

TEST_F(SlotMachineRemoteConfigTest, ValuesOutOfRangeAreMendedOneLineEach) {
    Engine::LogCapture log;
    config->Init(R"([{"ABTestType": "CONTROL", "isEnable": true, "unlockLevel": -2, "dateConfigs": [
        {"eventId": 1, "announcementHour": -5, "startDate": "2027-03-10T12:00:00", "endDate": "2027-03-12T12:00:00"},
        {"eventId": 2, "announcementHour": 1, "startDate": "2027-03-10T12:00:00", "endDate": "2027-03-01T12:00:00"},
        {"eventId": 3, "announcementHour": 1, "startDate": "2027-04-10T12:00:00", "endDate": "2027-04-12T12:00:00"}]}])");
    EXPECT_EQ(holder->UnlockLevel(), 0);
    // Event 2 ends before it starts and is dropped, which leaves event 3 at index 1.
    ASSERT_EQ(holder->remoteData->dateConfigs.size(), 2u);
    EXPECT_EQ(holder->remoteData->dateConfigs[0].announcementHour, 0);
    EXPECT_FALSE(holder->LoadSavedEventRemoteData(2));
    // One warning each for the unlock level raised from -2 to 0, the announcement hour raised from
    // -5 to 0 and the dropped event 2.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains("unlockLevel"));
    EXPECT_TRUE(log.Contains("eventId 2"));
    // Overlapping windows: the first listed wins.
    holder->remoteData->dateConfigs[1].startDate = SlotMachineSceneTest::At(10, 0);
    holder->remoteData->dateConfigs[1].endDate = SlotMachineSceneTest::At(20, 0);
    // On the 11th both windows are open and event 1 stands first in the list. By the 15th event 1
    // has ended on the 12th, so event 3 runs.
    EXPECT_EQ(holder->LoadRunningEventRemoteData(SlotMachineSceneTest::At(11, 0))->eventId, 1);
    EXPECT_EQ(holder->LoadRunningEventRemoteData(SlotMachineSceneTest::At(15, 0))->eventId, 3);
}

}  // namespace
