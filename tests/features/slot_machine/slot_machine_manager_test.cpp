#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "slot_machine_scene.h"

namespace {

using namespace SlotMachineScene;
using Names = std::vector<std::string>;
using Orvyn::CoreGame::ServeKind;

class SlotMachineLifeCycleTest : public SlotMachineSceneTest {};

// The edition walks announced, running, ended and completed on the scripted clock: nothing in
// the day's first session until the player leaves the board, then each popup in its turn.
TEST_F(SlotMachineLifeCycleTest, AnEditionWalksFromItsAnnouncementToItsCompletion) {
    clock->SetDeviceUtc(At(9, 13));
    daySessions = 1;
    Start();
    EXPECT_EQ(manager->PlayerData(), nullptr);
    EXPECT_FALSE(Saved());

    manager->OnCoreGamePlayExit();
    ASSERT_NE(manager->PlayerData(), nullptr);
    EXPECT_EQ(manager->State(), SlotMachineState::Announced);
    EXPECT_EQ(Saved()->id, 7);
    EXPECT_EQ(Saved()->spin, 5);
    EXPECT_TRUE(Has("analytics.start"));
    EXPECT_EQ(queue->Names(), Names{"SlotMachineAnnouncementPopup"});
    ASSERT_TRUE(queue->Next());
    EXPECT_TRUE(Saved()->announced);
    announcement->Close();
    // A later exit begins nothing more.
    manager->OnCoreGamePlayExit();
    EXPECT_TRUE(queue->queued.empty());

    // The start timer fires a second after the start; the start popup is queued once.
    std::vector<std::string> ticks;
    manager->onTimerTick.Add(manager, [&ticks](const std::string& text) { ticks.push_back(text); });
    Pass(23 * 3600.0 - 60.0, 600.0);
    EXPECT_FALSE(manager->IsEventRunningRightNow());
    Pass(120.0, 1.0);
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    ASSERT_FALSE(ticks.empty());
    EXPECT_GE(Saved()->playerStartTime, At(10, 12).AddSeconds(1));
    EXPECT_LE(Saved()->playerStartTime, At(10, 12).AddSeconds(3));
    EXPECT_EQ(queue->Names(), Names{"SlotMachineAnnouncementPopup"});
    journal.clear();
    ASSERT_TRUE(queue->Next());
    EXPECT_TRUE(Saved()->intorduced);
    announcement->Close();
    EXPECT_EQ(journal, (Names{"announcement.show", "screen.show"}));
    screen->HideWithoutFx();

    // A later session of the day queues nothing; the first start of a new day queues the
    // machine screen, the start popup having been seen.
    clock->SetDeviceUtc(At(10, 18));
    Restart();
    EXPECT_TRUE(manager->IsEventRunningRightNow());
    EXPECT_TRUE(queue->queued.empty());
    clock->SetDeviceUtc(At(11, 9));
    newDay = true;
    Restart();
    EXPECT_EQ(queue->Names(), Names{"SlotMachineView"});

    // The end: nothing played, so only the end popup, whose close completes the edition.
    queue->queued.clear();
    Pass(27 * 3600.0 + 2.0, 600.0);
    EXPECT_EQ(manager->State(), SlotMachineState::Ended);
    EXPECT_TRUE(Saved()->over);
    EXPECT_TRUE(Has("analytics.ended"));
    EXPECT_EQ(queue->Names(), Names{"SlotMachineAnnouncementPopup"});
    ASSERT_TRUE(queue->Next());
    EXPECT_FALSE(Saved()->completed);
    announcement->Close();
    EXPECT_TRUE(Saved()->completed);
    EXPECT_EQ(manager->State(), SlotMachineState::Completed);
}

// The announcement is queued again on the first start of a new day, though it was seen.
TEST_F(SlotMachineLifeCycleTest, ANewDayQueuesTheAnnouncementAgain) {
    clock->SetDeviceUtc(At(9, 13));
    Start();
    ASSERT_TRUE(queue->Next());
    clock->SetDeviceUtc(At(9, 20));
    Restart();
    EXPECT_TRUE(queue->queued.empty());
    newDay = true;
    Restart();
    EXPECT_EQ(queue->Names(), Names{"SlotMachineAnnouncementPopup"});
}

// A start after the end of an edition left with tokens and progress offers the machine first
// and the end popup when it closes; with no progress only the end popup.
class SlotMachineLastChanceTest : public SlotMachineSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SlotMachineLastChanceTest, AStartAfterTheEndOffersTheMachineOnlyWithProgress) {
    const bool progressed = GetParam();
    clock->SetDeviceUtc(At(11, 0));
    Start();
    ASSERT_TRUE(queue->Next());
    announcement->Close();
    screen->HideWithoutFx();
    if (progressed) manager->AddProgressPoints(4);
    clock->SetDeviceUtc(At(12, 14));
    Restart();
    EXPECT_EQ(manager->State(), SlotMachineState::Ended);
    journal.clear();
    if (progressed) {
        EXPECT_EQ(queue->Names(), Names{"SlotMachineView"});
        ASSERT_TRUE(queue->Next());
        screen->HideView();
        EXPECT_EQ(journal, (Names{"screen.show", "announcement.show"}));
    } else {
        EXPECT_EQ(queue->Names(), Names{"SlotMachineAnnouncementPopup"});
        ASSERT_TRUE(queue->Next());
        EXPECT_EQ(journal, Names{"announcement.show"});
    }
    announcement->Close();
    EXPECT_TRUE(Saved()->completed);
}

INSTANTIATE_TEST_SUITE_P(Progress, SlotMachineLastChanceTest, ::testing::Bool());

// The shipped screen's close: leaving it while the edition runs keeps the snapshots going; leaving
// it in the last chance (tokens left, the end confirmation not there) stops their tracking.
TEST_F(SlotMachineLifeCycleTest, LeavingTheEndedScreenStopsTheLastChanceTracking) {
    withViews = false;
    realScreen = true;
    clock->SetDeviceUtc(At(11, 0));
    Start();
    ASSERT_TRUE(manager->IsEventRunningRightNow());
    manager->AddProgressPoints(4);
    realView->gameObject()->SetActive(true);
    Engine::Step(1.0 / 30.0);
    realView->OnCloseButtonClick();
    EXPECT_FALSE(Has("analytics.endedScreenLeft"));

    clock->SetDeviceUtc(At(12, 14));
    Restart();
    ASSERT_EQ(manager->State(), SlotMachineState::Ended);
    ASSERT_GT(Saved()->spin, 0);
    ASSERT_EQ(queue->Names(), Names{"SlotMachineView"});
    ASSERT_TRUE(queue->Next());
    for (int i = 0; i < 60; ++i) Engine::Step(1.0 / 30.0);
    ASSERT_TRUE(realView->IsShowing());
    realView->OnCloseButtonClick();
    EXPECT_EQ(Count("analytics.endedScreenLeft"), 1);
}

// The shipped screen's spin: each reel with points flies its symbol's icon count to the road bar
// (the multiplier's count while one is applied; a reel of 0 points and a symbol without a count
// fly none), over the machine rather than under the reel's mask, and the copies are gone once
// they have landed.
TEST_F(SlotMachineLifeCycleTest, EachReelWithPointsFliesItsSymbolsIconsToTheRoadBar) {
    withViews = false;
    realScreen = true;
    data->spinData.spinAnimationConfigs = {{Orvyn::KestrunFramework::ComponentId("SlotMachine_Cherry"), 2, 4, 6},
                                           {Orvyn::KestrunFramework::ComponentId("Coin"), 5, 5, 5}};
    clock->SetDeviceUtc(At(11, 0));
    Start();
    ASSERT_TRUE(manager->IsEventRunningRightNow());
    realView->gameObject()->SetActive(true);
    Engine::Step(1.0 / 30.0);
    for (const auto& reel : realView->spinSlots) ASSERT_TRUE(reel->pointAnimation) << "a reel has no flight";
    auto flown = [&] {
        std::vector<std::size_t> counts;
        for (const auto& reel : realView->spinSlots) counts.push_back(reel->pointAnimation->animationObjects().size());
        return counts;
    };
    auto spin = [&](std::initializer_list<int> picks) {
        const std::vector<std::size_t> before = flown();
        Draw(picks);
        realView->OnFreeSpinButtonClick();
        bool seenInFlight = false;
        for (int i = 0; i < 600 && realView->IsAnimationPlaying(); ++i) {
            Engine::Step(1.0 / 30.0);
            for (const auto& copy : realView->spinSlots[0]->pointAnimation->animationObjects())
                if (Engine::GameObject* icon = copy.get()) {
                    seenInFlight = true;
                    EXPECT_EQ(icon->transform()->parent(), realView->spinSlots[0]->transform()->parent()->parent());
                }
        }
        EXPECT_FALSE(realView->IsAnimationPlaying()) << "the spin did not end";
        EXPECT_TRUE(seenInFlight);
        std::vector<std::size_t> added;
        const std::vector<std::size_t> after = flown();
        for (std::size_t i = 0; i < after.size(); ++i) added.push_back(after[i] - before[i]);
        for (const auto& reel : realView->spinSlots)
            for (const auto& copy : reel->pointAnimation->animationObjects()) EXPECT_FALSE(copy) << "a copy is left";
        return added;
    };
    // Cherry 2 points, Bell 3 without a count, Coin 0 points.
    EXPECT_EQ(spin({0, 1, 2}), (std::vector<std::size_t>{2, 0, 0}));
    manager->SetSpinMultiplier(true);
    EXPECT_EQ(spin({0, 1, 0}), (std::vector<std::size_t>{4, 0, 4}));
}

// A completed record of a finished edition gives way to the next running one, with 5 tokens.
TEST_F(SlotMachineLifeCycleTest, TheNextEditionReplacesACompletedRecord) {
    remote->remoteData->dateConfigs.push_back(Edition(8, At(20, 12), At(22, 12)));
    clock->SetDeviceUtc(At(11, 0));
    Start();
    manager->AddPoints(10);
    manager->CompleteEventByUser();
    clock->SetDeviceUtc(At(21, 0));
    Restart();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->id, 8);
    EXPECT_EQ(Saved()->spin, 5);
    EXPECT_FALSE(Saved()->completed);
    EXPECT_EQ(manager->State(), SlotMachineState::Running);
}

// An older install's record comes from its preference once, its values held in range.
TEST_F(SlotMachineLifeCycleTest, AnOlderInstallsRecordIsImportedWithItsValuesInRange) {
    Engine::PlayerPrefs::SetString(SlotMachineDataManager::kLegacyPrefsKey,
                                   R"({"id":7,"progress":12,"spin":-3,"freeSpin":2,"announced":true,"intorduced":true,)"
                                   R"("claimIndex":[1,9],"rewards":[{"index":1,"starPoint":10,"rewards":[]},)"
                                   R"({"index":2,"starPoint":20,"rewards":[]}]})");
    Engine::PlayerPrefs::Save();
    Start();
    ASSERT_NE(manager->PlayerData(), nullptr);
    EXPECT_EQ(manager->PlayerData()->spin, 0);
    EXPECT_EQ(manager->PlayerData()->freeSpin, 2);
    EXPECT_EQ(manager->PlayerData()->claimIndex, std::vector<std::int32_t>{1});
    EXPECT_EQ(manager->State(), SlotMachineState::Running);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->progress, 12);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SlotMachineDataManager::kLegacyPrefsKey));
}

TEST_F(SlotMachineLifeCycleTest, AnEmptyPoolSwitchesTheEventOffWithOneErrorLine) {
    for (auto& symbol : data->spinData.spinConfigs) symbol.normalprobability = 0;
    Engine::LogCapture log;
    Start();
    manager->OnCoreGamePlayExit();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("spinData"));
    EXPECT_EQ(manager->PlayerData(), nullptr);
    EXPECT_EQ(manager->State(), SlotMachineState::None);
    EXPECT_TRUE(queue->queued.empty());
}

TEST_F(SlotMachineLifeCycleTest, TheFirstTutorialNotDoneIsConsideredUnderItsCondition) {
    Start();
    tutorials->completed = {36};
    manager->CheckForTutorialOnViewShow();
    EXPECT_TRUE(Has("tutorial 37"));
    journal.clear();
    tutorials->completed = {36, 37};
    manager->CheckForTutorialOnViewShow();  // 5 tokens: not yet the multiplier's
    EXPECT_TRUE(journal.empty());
    manager->AddPoints(5);
    manager->CheckForTutorialOnViewShow();
    EXPECT_TRUE(Has("tutorial 38"));
}

// ---- Play ----

class SlotMachinePlayTest : public SlotMachineSceneTest {
protected:
    void SetUp() override {
        SlotMachineSceneTest::SetUp();
        Start();
        queue->queued.clear();
        journal.clear();
    }
    const SlotMachinePlayerData& Record() const { return *manager->PlayerData(); }
};

TEST_F(SlotMachinePlayTest, APaidSpinCostsTokensTimesTheMultiplierAndScalesItsPoints) {
    manager->SetSpinMultiplier(true);
    EXPECT_EQ(manager->CurrentMultiplier(), 2);
    EXPECT_EQ(manager->AvailableMultipliers(), (std::vector<std::int32_t>{2, 5, 10, 1}));
    Draw({0, 1, 2});
    EXPECT_EQ(SpinOnce(), "Cherry Bell Coin");
    EXPECT_EQ(Record().spin, 3);
    EXPECT_EQ(Record().totalSpinTokenSpent, 2);
    EXPECT_EQ(Record().progress, 10);
    EXPECT_TRUE(Has("analytics.spent 2"));
    EXPECT_TRUE(Has("screen.tokens 3"));
    // Milestone 1 (10 points) is paid at once.
    EXPECT_EQ(Balance("Coin"), 100);
    EXPECT_EQ(manager->LastClaimedIndexes(), std::vector<std::int32_t>{1});

    manager->SetSpinMultiplier(false);
    manager->SetSpinMultiplier(false);
    EXPECT_EQ(manager->CurrentMultiplier(), 10);
    EXPECT_EQ(SpinOnce(), "failed");
    EXPECT_EQ(Record().spin, 3);
}

TEST_F(SlotMachinePlayTest, AFreeSpinCostsNoTokenAndScalesNothing) {
    manager->SetSpinMultiplier(false);
    ASSERT_EQ(manager->CurrentMultiplier(), 10);
    EXPECT_EQ(SpinOnce(true), "failed");
    manager->AddPoints(5);
    Draw({3, 3, 3});
    manager->SetSpinMultiplier(true);  // 1: a free-spin jackpot
    EXPECT_EQ(SpinOnce(), "FreeSpin FreeSpin FreeSpin");
    EXPECT_EQ(Record().freeSpin, 3);
    manager->SetSpinMultiplier(false);
    EXPECT_FALSE(manager->IsMultiplierApplied());
    Draw({1, 1, 0});
    EXPECT_EQ(SpinOnce(true), "Bell Bell Cherry");
    EXPECT_EQ(Record().freeSpin, 2);
    EXPECT_EQ(Record().spin, 9);
    EXPECT_EQ(Record().progress, 8);
}

TEST_F(SlotMachinePlayTest, ACoinJackpotPaysScaledCoinsAsFreeEarnings) {
    manager->SetSpinMultiplier(true);
    Draw({2, 2, 2});
    EXPECT_EQ(SpinOnce(), "Coin Coin Coin");
    EXPECT_EQ(Balance("Coin"), 1000);
    EXPECT_EQ(Record().progress, 0);
    EXPECT_TRUE(Has("analytics.earned Coin 1000"));
}

// Points that cross two milestones pay both in road order; the spin that reaches the last
// threshold completes the edition, and no further points are added.
TEST_F(SlotMachinePlayTest, MilestonesPayInRoadOrderAndTheLastCompletesTheEdition) {
    manager->AddProgressPoints(9);
    manager->SetSpinMultiplier(true);
    Draw({1, 1, 0});  // 8 points at 2: 16, progress 25
    SpinOnce();
    EXPECT_EQ(manager->LastClaimedIndexes(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Count("analytics.milestone 1") + Count("analytics.milestone 2"), 2);
    EXPECT_LT(std::find(journal.begin(), journal.end(), "analytics.milestone 1"),
              std::find(journal.begin(), journal.end(), "analytics.milestone 2"));
    EXPECT_EQ(Balance("Coin"), 100);
    EXPECT_EQ(Balance("Gem"), 5);

    Draw({1, 1, 0});  // 16 more: 41, past the last threshold
    SpinOnce();
    EXPECT_EQ(Record().progress, 41);
    EXPECT_EQ(Record().spin, 1 + 7);  // the last milestone's tokens
    EXPECT_EQ(Balance("Energy"), 10);
    EXPECT_TRUE(Record().completed);
    EXPECT_TRUE(manager->AreAllRewardsClaimed());
    manager->SetSpinMultiplier(false);
    Draw({1, 1, 0});
    SpinOnce();
    EXPECT_EQ(Record().progress, 41);
}

TEST_F(SlotMachinePlayTest, TheReductionStepsDownToAnAffordableMultiplier) {
    // 1, 2, 5, 10 at 5 with 3 tokens: 2, which costs 2.
    manager->SetSpinMultiplier(true);
    manager->SetSpinMultiplier(true);
    manager->AddPoints(-2);
    ASSERT_EQ(Record().spin, 3);
    manager->CheckForReduceMultiplier();
    EXPECT_EQ(manager->CurrentMultiplier(), 2);
    EXPECT_TRUE(Has("screen.multiplier"));
    Draw({0, 1, 2});
    SpinOnce();
    EXPECT_EQ(Record().spin, 1);
}

// With 3 tokens a spin and 2 held no multiplier is affordable: the reduction makes one turn of
// the ring and stops, where it used to loop for ever.
TEST_F(SlotMachinePlayTest, TheReductionStopsAfterOneTurnWhenNothingIsAffordable) {
    data->spinData.pointCountForSpin = 3;
    manager->AddPoints(-3);
    manager->SetSpinMultiplier(true);
    manager->CheckForReduceMultiplier();
    EXPECT_EQ(manager->CurrentMultiplier(), 2);
    EXPECT_EQ(SpinOnce(), "failed");
    EXPECT_EQ(Record().spin, 2);
}

TEST_F(SlotMachinePlayTest, ServedOrdersPayTokensByTheirTierTotal) {
    levels->Served({"Tier1", "Tier1"});
    EXPECT_EQ(Record().spin, 7);
    EXPECT_TRUE(Has("analytics.core 2"));
    EXPECT_EQ(Saved()->spin, 7);
    levels->Served({"Tier1", "Tier1", "Tier1", "Tier1"});  // a total the table lacks: the last row
    EXPECT_EQ(Record().spin, 10);
    levels->Served({"Tier1"}, ServeKind::Long);
    levels->Served({"Special"});
    EXPECT_EQ(Record().spin, 10);
    // A reward of another id still adds tokens, but is no token earning.
    data->orderLevelPointData[0].reward = RewardData("Coin", 4);
    journal.clear();
    levels->Served({"Tier1"});
    EXPECT_EQ(Record().spin, 14);
    EXPECT_TRUE(journal.empty());
    // The order card shows the same reward.
    Orvyn::CoreGame::OrderData order;
    order.itemIds.emplace_back("Tier1");
    EXPECT_EQ(manager->OrderExtraFor(order)->quantity, 4);
    // After the end nothing.
    Pass(2 * 86400.0, 3600.0);
    levels->Served({"Tier1"});
    EXPECT_EQ(Record().spin, 14);
    EXPECT_FALSE(manager->OrderExtraFor(order));
}

TEST_F(SlotMachinePlayTest, NoOrderPaysBeforeTheStart) {
    NewProcess();
    clock->SetDeviceUtc(At(9, 13));
    Start();
    ASSERT_EQ(manager->State(), SlotMachineState::Announced);
    levels->Served({"Tier1"});
    EXPECT_EQ(Record().spin, 5);
}

// Whatever a spin gave, the record on the disk holds it: a restart gives nothing back and pays
// nothing twice.
struct RestartCase {
    const char* name;
    bool free;
    std::vector<int> picks;
};

class SlotMachineRestartTest : public SlotMachinePlayTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(SlotMachineRestartTest, TheRecordSurvivesARestartAfterTheSpin) {
    const RestartCase& c = GetParam();
    manager->AddPoints(1);
    // A free spin in hand, the jackpot counter under way.
    Draw({3, 3, 3});
    SpinOnce();
    Draw({0, 2, 3});
    SpinOnce();
    draws.picks.insert(draws.picks.end(), c.picks.begin(), c.picks.end());
    ASSERT_NE(SpinOnce(c.free), "failed");
    const SlotMachinePlayerData before = Record();
    const std::int32_t coins = Balance("Coin");
    Restart();
    ASSERT_NE(manager->PlayerData(), nullptr);
    EXPECT_EQ(Record().spin, before.spin);
    EXPECT_EQ(Record().freeSpin, before.freeSpin);
    EXPECT_EQ(Record().spinSinceJackpot, before.spinSinceJackpot);
    EXPECT_EQ(Record().progress, before.progress);
    EXPECT_EQ(Record().claimIndex, before.claimIndex);
    EXPECT_EQ(Balance("Coin"), coins);
}

INSTANTIATE_TEST_SUITE_P(Spins, SlotMachineRestartTest,
                         ::testing::Values(RestartCase{"paid_points", false, {0, 1, 0}},
                                           RestartCase{"paid_coin_jackpot", false, {2, 2, 2}},
                                           RestartCase{"paid_free_spin_jackpot", false, {3, 3, 3}},
                                           RestartCase{"free_points", true, {1, 0, 1}},
                                           RestartCase{"free_coin_jackpot", true, {2, 2, 2}},
                                           RestartCase{"free_zero_points", true, {2, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
