/*
 * Drives the SDK analytics handler through game events and checks what reaches the live trackers,
 * the saved analytics record and the SDK's queue. Build assembles the scene, the test sets the
 * scripted game state and calls a handler method, and the result is read back through the tracking
 * bridge. Three spans of counting run side by side: the puzzle, the session and the NSec window,
 * each with its own start and reset. Much of the file checks that an event reaches the right spans
 * and that closing one leaves the others alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "analytics/data/hot_plate_shared_tracking_data.h"
#include "content/formats/level_data.h"
#include "engine/assets/pseudonymous_id.h"
#include "engine/time/clock.h"
#include "platform/phone/phone_services.h"
#include "tessara_sdk_scene.h"

namespace {

using namespace TessaraSdkScene;
using Orvyn::CoreGame::OrderData;
using Orvyn::Foundation::OrderCompleteTrackingType;
using Orvyn::KestrunFramework::ComponentId;

class TessaraSdkAnalyticsHandlerTest : public TessaraSdkSceneTest {
protected:
    // Each call asks the bridge again because trackers are closed and replaced during a test. A
    // pointer kept across OnLevelComplete would not be the live puzzle tracker, and between
    // puzzles the result is null.
    const Orvyn::TessaraSdk::Track::PuzzleTracker* Puzzle() { return TrackingBridge::Instance().LivePuzzleTracker(); }
    const Orvyn::TessaraSdk::Track::SessionTracker* Session() { return TrackingBridge::Instance().LiveSessionTracker(); }
    const Orvyn::TessaraSdk::Track::SessionTrackerNSec* NSec() { return TrackingBridge::Instance().LiveSessionNSecTracker(); }
    // Items keep the order given here, and the handler's item texts go by that position.
    static OrderData Order(std::vector<std::string> items) {
        OrderData order;
        order.orderId = "o1";
        for (auto& id : items) order.itemIds.emplace_back(id);
        return order;
    }
};

// The first two calls come while the player is off the board and must change neither the tracker
// nor the saved counts. The flag says who opened the popup: true counts as automatic, false as
// manual.
TEST_F(TessaraSdkAnalyticsHandlerTest, PopupsCountOnlyOnTheBoardAndByWhoOpenedThem) {
    Build();
    game->inCoreGame = false;
    handler->OnPopupOpenInCoreGame(true);
    handler->OnPopupOpenInCoreGame(false);
    EXPECT_EQ(NSec()->_numPopupViews, 0);
    EXPECT_EQ(Sdk().autoOpenPopupCount, 0);
    EXPECT_EQ(Sdk().manualOpenPopupCount, 0);

    game->inCoreGame = true;
    handler->OnLevelStart(7);
    // Uneven numbers tell the two kinds apart: three manual and two automatic popups give 5 views
    // on the tracker and the text 3_2 on the puzzle record, manual first.
    for (int i = 0; i < 3; ++i) handler->OnPopupOpenInCoreGame(false);
    for (int i = 0; i < 2; ++i) handler->OnPopupOpenInCoreGame(true);
    EXPECT_EQ(NSec()->_numPopupViews, 5);
    // The counts are on the saved record at once.
    auto saved = Orvyn::Persistence::GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("\"manualOpenPopupCount\":3"), std::string::npos) << *saved;

    handler->OnLevelComplete(7, 90, 12);
    // The puzzle record was closed and queued with its parameters set before the close.
    EXPECT_EQ(Puzzle(), nullptr);
    // The closed puzzle can no longer be read through its tracker, so the check searches the
    // queued text. The colons around 3_2 make it match a whole field.
    const std::string& pending = TrackingBridge::Instance().PendingTrackings();
    EXPECT_NE(pending.find(":main_puzzle:"), std::string::npos) << pending;
    EXPECT_NE(pending.find(":3_2:"), std::string::npos) << pending;
}

// The first choke point counts when the gems do not reach the pack's price, the second when there
// is no advert to fall back on either. With 10 gems neither counts, even without an advert; with 9
// gems and an advert the result is 1 and 0, and without the advert 1 and 1.
TEST_F(TessaraSdkAnalyticsHandlerTest, OutOfEnergyCountsChokePointsAgainstTheGemPackPrice) {
    Build();
    // The first gem-for-energy pack costs 10 gems.
    struct Case {
        std::int32_t gems;
        bool advert;
        int choke1;
        int choke2;
    };
    const Case cases[] = {{10, false, 0, 0}, {9, true, 1, 0}, {9, false, 1, 1}, {0, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("gems " + std::to_string(c.gems) + (c.advert ? " with advert" : " without advert"));
        handler->OnLevelStart(7);
        SetGems(c.gems);
        game->adAvailable = c.advert;
        // The session and the window run on through all four cases, so their counts are compared
        // with the value before the call. The puzzle tracker is new in each case and is checked
        // against plain numbers.
        const int sessionBefore = Session()->_oocViewCount;
        const int nSecBefore = NSec()->_oocViewCount;
        handler->OnOutOfEnergy();
        EXPECT_EQ(Puzzle()->_oocViewCount, 1);
        EXPECT_EQ(Session()->_oocViewCount, sessionBefore + 1);
        EXPECT_EQ(NSec()->_oocViewCount, nSecBefore + 1);
        EXPECT_EQ(Puzzle()->_numChokePoint1Occurrence, c.choke1);
        EXPECT_EQ(Puzzle()->_numChokePoint2Occurrence, c.choke2);
        // Closing the puzzle lets the next case's OnLevelStart open a record whose counters start
        // from zero.
        handler->OnLevelComplete(7, 1, 1);
    }
}

// Time counts when the player is on the board and no popup is open. The first two waits each break
// one of these conditions and must add nothing; the third meets both.
TEST_F(TessaraSdkAnalyticsHandlerTest, PuzzleTimeRunsOnTheBoardWithoutPopupsAndTheWindowResetsIt) {
    Build();
    handler->OnSessionStart();
    const int session0 = handler->PuzzleSecondsBySession();
    game->popupOpen = true;
    Seconds(10);
    EXPECT_EQ(handler->PuzzleSecondsBySession(), session0);
    EXPECT_EQ(handler->PuzzleSecondsByNSec(), 0);

    game->popupOpen = false;
    game->inCoreGame = false;
    Seconds(5);
    EXPECT_EQ(handler->PuzzleSecondsByNSec(), 0);

    game->inCoreGame = true;
    // At 1/30 s a frame, 10.01 makes the loop run 301 frames, about 10.03 s. The margin keeps
    // summed rounding errors from leaving the whole-second count at 9.
    Seconds(10.01);
    EXPECT_EQ(handler->PuzzleSecondsBySession(), 10);
    EXPECT_EQ(handler->PuzzleSecondsByNSec(), 10);

    // The snapshot request hands the 10 seconds to the window's record and starts the window's
    // count again, while the session's count goes on. Three more seconds therefore give 13 for the
    // session and 3 for the window.
    handler->OnSessionNSecTrackingDataNeeded();
    EXPECT_EQ(NSec()->_timeSpentOnPuzzleScreen, 10);
    EXPECT_EQ(handler->PuzzleSecondsByNSec(), 0);
    Seconds(3);
    EXPECT_EQ(handler->PuzzleSecondsBySession(), 13);
    EXPECT_EQ(handler->PuzzleSecondsByNSec(), 3);
    handler->OnSessionStart();
    EXPECT_EQ(handler->PuzzleSecondsBySession(), 0);
}

// The same pause is sent twice, first while loading and then after it. The first must reach
// neither the SDK nor the saved session end.
TEST_F(TessaraSdkAnalyticsHandlerTest, APauseReportsTheSessionOnlyOnceLoadingIsComplete) {
    Build();
    SetGems(40);
    handler->OnSessionStart();
    EXPECT_EQ(Session()->_startWalletBalance, 40);
    EXPECT_EQ(Sdk().lowestGemCountBySession, 40);
    // OnSessionStart has already written a session end time, so this is the value an ignored pause
    // has to leave alone.
    const Engine::DateTime started = Sdk().sessionEndTime;

    game->loadComplete = false;
    // Earlier calls are dropped so that the loop below sees just those made from here on. The 2
    // seconds that follow make a wrongly written end time differ from the one kept above.
    sdk->ClearCalls();
    Seconds(2);
    handler->OnPauseGame();
    // The SDK has to finish its work before its calls are read; otherwise a missing onPause could
    // simply be one that has not arrived yet.
    sdk->WaitIdle();
    for (const std::string& call : sdk->Calls()) EXPECT_FALSE(call.starts_with("SdkManager.onPause(")) << call;
    EXPECT_EQ(Sdk().sessionEndTime, started);

    game->loadComplete = true;
    Sdk().noOfLevelCompletedInSession = 4;
    Sdk().noOfEarnActionsInSession = 6;
    // DiceRoll is added twice and must appear once in the joined text, DiceRoll_MSB.
    handler->AddRunningEventName("DiceRoll");
    handler->AddRunningEventName("DiceRoll");
    handler->AddRunningEventName("MSB");
    SetGems(25);
    // The session record the pause cuts carries the values set just before it.
    handler->OnPauseGame();
    sdk->WaitIdle();
    bool paused = false;
    std::string sessionRecord;
    for (const std::string& call : sdk->Calls()) {
        paused = paused || call.starts_with("SdkManager.onPause(");
        const size_t at = call.find("session:");
        if (at != std::string::npos && sessionRecord.empty()) sessionRecord = call.substr(at);
    }
    EXPECT_TRUE(paused);
    EXPECT_GT(Sdk().sessionEndTime, started);
    ASSERT_NE(Session(), nullptr);
    // Four levels cleared and none failed. The closing balance of 25 is the one at the pause, not
    // the 40 the session started with.
    EXPECT_EQ(Session()->_puzzlesClearedAndFailed, "4_0");
    EXPECT_EQ(Session()->_totalEarnActions, 6);
    EXPECT_EQ(Session()->_endWalletBalance, 25);
    EXPECT_EQ(Session()->_runningEventNames, "DiceRoll_MSB");
}

// The gap is two days and 59 seconds, 172859 seconds in all. Whole days are cut to 2, while the
// gap in seconds keeps the remainder.
TEST_F(TessaraSdkAnalyticsHandlerTest, SessionStartMeasuresTheGapFromTheLastPauseAndResetsTheSession) {
    Build();
    Sdk().sessionEndTime = Orvyn::Foundation::CustomeTimer::GetCurrentTime() - Engine::TimeSpan::FromSeconds(2 * 86400 + 59);
    // Leftovers of the previous session, which the start has to clear. The lowest gem count begins
    // again at the current balance of 17.
    Sdk().noOfLevelCompletedInSession = 3;
    Sdk().runningEventListBySession = {"MSB"};
    SetGems(17);
    handler->OnSessionStart();
    EXPECT_EQ(Session()->_lapsedDays, 2);
    EXPECT_EQ(Session()->_timeFromLastSession, 2 * 86400 + 59);
    EXPECT_EQ(Sdk().noOfLevelCompletedInSession, 0);
    EXPECT_TRUE(Sdk().runningEventListBySession.empty());
    EXPECT_EQ(Sdk().lowestGemCountBySession, 17);

    // A stored record without a session end: no gap, rather than one from year 1 that
    // overflows the tracker's integers.
    Sdk().sessionEndTime = Engine::DateTime::MinValue();
    handler->OnSessionStart();
    EXPECT_EQ(Session()->_lapsedDays, 0);
    EXPECT_EQ(Session()->_timeFromLastSession, 0);
    // The start puts a real time in place of the missing one, so the next session has something to
    // measure from.
    EXPECT_NE(Sdk().sessionEndTime, Engine::DateTime::MinValue());
}

// A null order still counts as a cleared order on the window's tracker but sends no record. An
// order without items sends none either, so the single record found later comes from the third
// call.
TEST_F(TessaraSdkAnalyticsHandlerTest, AServedOrderSendsItsItemsAndTheRemainingOrders) {
    Build();
    handler->OnOrderCompleted(nullptr, OrderCompleteTrackingType::Normal);
    EXPECT_EQ(NSec()->_numSubClearsInPuzzle, "1");
    EXPECT_TRUE(SharedRecords("order_complete").empty());
    const OrderData empty = Order({});
    handler->OnOrderCompleted(&empty, OrderCompleteTrackingType::Normal);
    EXPECT_TRUE(SharedRecords("order_complete").empty());

    // Two items: the third item text and S6 stay empty; an id with no reward mapping is "Default".
    const OrderData order = Order({"2_Pizza", "NoSuchThing"});
    handler->OnOrderCompleted(&order, OrderCompleteTrackingType::InjectionDay);
    const auto records = SharedRecords("order_complete");
    ASSERT_EQ(records.size(), 1u);
    const std::string& record = records[0];
    EXPECT_EQ(Field(record, 1), "game_features");
    EXPECT_EQ(S(record, 2), "7");
    // The 2 is the tier taken from 2_Pizza. NoSuchThing carries no tier, so the same place holds 0
    // in its text, Default_1_0_0.
    EXPECT_TRUE(S(record, 3).ends_with("_1_2_0")) << S(record, 3);
    EXPECT_FALSE(S(record, 3).starts_with("Default")) << S(record, 3);
    EXPECT_EQ(S(record, 4), "Default_1_0_0");
    EXPECT_EQ(S(record, 5), "");
    EXPECT_EQ(S(record, 6), "");
    EXPECT_EQ(S(record, 7), "InjectionDay");
    EXPECT_FALSE(S(record, 8).empty());
    EXPECT_EQ(S(record, 9), "0_0_0_0_0");
}

// Nearly every field gets a value of its own, so two swapped fields would show in the comparison.
// The null call first must send nothing at all.
TEST_F(TessaraSdkAnalyticsHandlerTest, AHotPlateRoundGoesOutFieldByFieldAndNothingWithoutData) {
    Build();
    handler->OnHotPlateSharedTracking(nullptr);
    EXPECT_TRUE(SharedRecords("hot_plates").empty());

    Orvyn::Analytics::HotPlateSharedTrackingData round;
    round.entryType = "ticket";
    round.entryEpoch = 1748768400;
    round.ticketBalanceAtEntry = 3;
    round.roundsAvailable = 4;
    round.nextFreeEntryMins = 5;
    round.roundIndex = 6;
    round.roundType = "lucky";
    round.roundOutcome = "fail";
    round.roundPlates = 9;
    round.gemBalanceAtRoundStart = 10;
    round.roundReviveGemCost = 11;
    round.roundReviveGemSpend = 12;
    round.roundReviveAdAvailable = 1;
    round.roundReviveAdWatched = 14;
    round.roundFailConfirmationOpened = 15;
    round.roundForfeitConfirmationOpened = 16;
    round.miniShopOpenCount = 17;
    round.miniShopPurchaseID = "pack18";
    round.totalAdRevivals = 22;
    round.totalGemRevivals = 23;
    round.totalGemSpent = 24;
    handler->OnHotPlateSharedTracking(&round);
    const auto records = SharedRecords("hot_plates");
    ASSERT_EQ(records.size(), 1u);
    // The list starts at S2, because S1 holds the record name that SharedRecords selects by. S20
    // and S21 are expected empty, as no rewards were set on this round.
    const std::vector<std::string> expected = {"ticket", "1748768400", "3",  "4",  "5",  "6",      "lucky", "fail",
                                               "9",      "10",         "11", "12", "1",  "14",     "15",    "16",
                                               "17",     "pack18",     "",   "",   "22", "23",     "24"};
    for (int field = 2; field <= 24; ++field)
        EXPECT_EQ(S(records[0], field), expected[static_cast<size_t>(field - 2)]) << "S" << field;
    // Reading one field past the last one shows that nothing is sent after S24.
    EXPECT_EQ(S(records[0], 25), "");
}

// Position 1 exists but holds an empty id, and position 5 lies past the end of the list. Both give
// an empty text rather than one with a Default id.
TEST_F(TessaraSdkAnalyticsHandlerTest, OrderItemTextsBeyondTheListOrWithoutAnIdAreEmpty) {
    Build();
    OrderData order = Order({"2_Pizza"});
    order.itemIds.emplace_back("");
    EXPECT_EQ(handler->GetOrderItemTrackingData(order, 1), "");
    EXPECT_EQ(handler->GetOrderItemTrackingData(order, 5), "");
    // No catalogue or item handler in this scene: generator tier 0.
    EXPECT_EQ(handler->GetGeneratorTierForOrderItem("2_Pizza"), 0);
    EXPECT_EQ(handler->GetGeneratorTierForOrderItem(""), 0);
}

TEST_F(TessaraSdkAnalyticsHandlerTest, TheSnapshotFillsItsSlotsAndResetsTheWindow) {
    // Kept so that the test can stop this event after the snapshot; the MSB event runs on.
    ScriptedEvent* dice = nullptr;
    Build([&](Engine::GameObject* at) {
        dice = at->AddComponent<ScriptedEvent>();
        dice->name = "DiceRoll";
        at->AddComponent<ScriptedEvent>()->name = "MSB";
    });
    SetGems(30);
    // Never set (-1) is sent as 0.
    Sdk().contentShownVariant = -1;
    handler->RefreshContentInfraTracking(false);
    handler->OnSessionNSecTrackingDataNeeded();

    const auto& nSec = *NSec();
    // With nothing to report the pairs are still written out as zeros, which keeps every place in
    // the slot.
    EXPECT_EQ(nSec.Slot(23), "0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0&0_0");
    EXPECT_EQ(nSec.Slot(24), nSec.Slot(23));
    EXPECT_EQ(nSec.Slot(27), "");
    EXPECT_EQ(nSec.Slot(28), "");
    const std::string installId = Platform::Services::Phone()->DeviceUniqueId();
    ASSERT_FALSE(installId.empty());
    // The install id signs the player in to the cloud: its pseudonym tells players apart.
    EXPECT_EQ(nSec.Slot(29), "7_3_" + Engine::PseudonymousId(installId));
    EXPECT_EQ(nSec.Slot(30), "0_0_0_0_0_0_0_0");
    EXPECT_EQ(nSec.Slot(31), "") << "no dice-roll source, no slot";
    EXPECT_EQ(nSec.Slot(36), "0_0_0_0_0_0_0");
    EXPECT_EQ(nSec._runningEventNames, "DiceRoll_MSB");
    // Nothing of the five feature texts: no gameNSec record.
    EXPECT_TRUE(SharedRecords("gameNSec").empty());

    // The window starts again with the events running at its start.
    dice->running = false;
    EXPECT_EQ(Sdk().runningEventListByNSec, (std::vector<std::string>{"DiceRoll", "MSB"}));
    EXPECT_EQ(Sdk().lowestGemCountNsec, 30);
    EXPECT_EQ(handler->GetRunningEventNames(), std::vector<std::string>{"MSB"});
}

// Off the board the handler sends the text stored earlier instead of replacing it, so slot 35
// repeats exactly what was set here.
TEST_F(TessaraSdkAnalyticsHandlerTest, TheSourceItemsTextIsKeptForASnapshotOnTheMapScreen) {
    Build();
    Sdk().sourceItemsOnBoardNsecData = "PizzaSource_1_2";
    game->inCoreGame = false;
    handler->OnSessionNSecTrackingDataNeeded();
    EXPECT_EQ(NSec()->Slot(35), "PizzaSource_1_2");
}

TEST_F(TessaraSdkAnalyticsHandlerTest, WhileDisabledTheSnapshotRequestDoesNotReachTheHandler) {
    Build();
    // A piece of text that shows the handler filled the record: the scripted area 3 and the
    // pseudonym, without the level in front.
    const std::string areaAndId = "_3_" + Engine::PseudonymousId(Platform::Services::Phone()->DeviceUniqueId());
    // What the bridge has handed the SDK's native side, or still holds for it.
    const auto handedOver = [&] {
        sdk->WaitIdle();
        std::string all = TrackingBridge::Instance().PendingTrackings();
        for (const std::string& call : sdk->Calls()) all += call;
        return all;
    };
    handler->SetEnabled(false);
    TrackingBridge::Instance().UpdateAndFireSessionNSecTracking(false);
    EXPECT_EQ(handedOver().find(areaAndId), std::string::npos);
    // The same request made again with the handler enabled has to find the text. This shows that
    // its absence before came from the handler being disabled and not from a wrong search text.
    handler->SetEnabled(true);
    TrackingBridge::Instance().UpdateAndFireSessionNSecTracking(false);
    EXPECT_NE(handedOver().find(areaAndId), std::string::npos);
}

// Part minutes are dropped, so 119.9 seconds still give 1, and a time already past gives 0 rather
// than -10.
TEST(MinutesLeftUntil, RoundsDownAndNeverGoesBelowZero) {
    const Engine::DateTime now(2025, 6, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
    struct Case {
        double seconds;
        std::int32_t minutes;
    };
    for (const Case& c : {Case{0, 0}, Case{59, 0}, Case{60, 1}, Case{119.9, 1}, Case{-600, 0}, Case{86400, 1440}})
        EXPECT_EQ(Orvyn::Analytics::MinutesLeftUntil(now, now + Engine::TimeSpan::FromSeconds(c.seconds)), c.minutes)
            << c.seconds;
    // From 2025 to the end of 9999 there are about 4.19 billion minutes, more than a 32-bit
    // integer holds, so the result stops at its maximum.
    EXPECT_EQ(Orvyn::Analytics::MinutesLeftUntil(now, Engine::DateTime(9999, 12, 31, Engine::DateTimeKind::Utc)),
              std::numeric_limits<std::int32_t>::max());
}

}  // namespace
