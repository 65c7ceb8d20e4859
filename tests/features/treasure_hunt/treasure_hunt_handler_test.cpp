// The treasure hunt's handler on a scripted game clock: the unlock gate, the daily refresh (one
// set per missed refresh, the refresh strictly after now whatever the interval), the timer's
// texts, the purchase bookkeeping and the record read back.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "persistence/storage/game_data_storage.h"
#include "engine/prefs/preferences.h"
#include "features/treasure_hunt/treasure_hunt_reward_config.h"
#include "persistence/rewards/currency_earn_type.h"
#include "treasure_hunt_scene.h"

namespace {

using namespace TreasureHuntScene;
using Lines = std::vector<std::string>;

class TreasureHuntHandlerTest : public TreasureHuntSceneTest {};

TEST_F(TreasureHuntHandlerTest, StartsOnceTheLevelReachesTheUnlockAndOnlyOnce) {
    level = 4;
    // The test asset unlocks at level 5, so the Init(4) inside Start() must leave no trace: no
    // record, no journal line.
    Start();
    EXPECT_FALSE(handler->IsInitialised());
    EXPECT_FALSE(Saved().has_value());
    EXPECT_TRUE(journal.empty());

    handler->Init(5);
    ASSERT_TRUE(handler->IsInitialised());
    // The order counts here: the comparison is with the whole list. Three cards reach the popup
    // although the set holds five, because the handler shows at most three at a time.
    EXPECT_EQ(journal, (Lines{"eligible", "button.active", "popup.set 3", "queue.add"}));
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->dataId, "Sets");
    EXPECT_EQ(saved->currentSetIndex, 0);
    EXPECT_EQ(saved->endTime, At(2, 0));
    EXPECT_EQ(Text(saved->treasureHuntCurrentSetData.treasureHuntCardDatas),
              "Coin 10 | Coin 20, Energy 2 | Gem 30 | Coin 40 | Gem 50");
    // Both timer texts were set at their subscription: 14 h to midnight.
    EXPECT_EQ(faces->buttonText, "14h 0m");
    EXPECT_EQ(faces->popupText, "14h 0m");

    journal.clear();
    // A repeated Init still takes over the new level but must not announce eligibility or queue
    // the popup a second time.
    handler->Init(6);
    EXPECT_EQ(handler->coreGameLevel, 6);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TreasureHuntHandlerTest, AStartAfterMissedRefreshesSelectsOneNextSet) {
    Start();
    handler->PayFrontCard();
    // The midnights of days 2, 3 and 4 have all passed by now. Advancing one set for each would go
    // 0, 1, 2 and wrap to 0; the expected index 1 shows a single step, with the end time moved to
    // the next midnight ahead.
    RestartAt(At(4, 9, 30));
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->currentSetIndex, 1);
    EXPECT_EQ(saved->lastCollectedCardIndex, 0);
    EXPECT_FALSE(saved->isCurrentSetComplete);
    EXPECT_EQ(saved->endTime, At(5, 0));
    EXPECT_EQ(Text(faces->cards), "Energy 5 | Energy 6");
    EXPECT_EQ(faces->buttonText, "14h 30m");
}

TEST_F(TreasureHuntHandlerTest, TheTimerRefreshesAtMidnightThroughTheSetsInTurn) {
    // Set before Start(), which anchors the game clock to this time. Ten seconds remain to
    // midnight, so each Pass(12) crosses it by two seconds.
    clock->SetDeviceUtc(At(1, 23, 59, 50));
    Start();
    std::vector<std::int32_t> offered{handler->ProgressData().currentSetIndex};
    for (int day = 2; day <= 4; ++day) {
        Pass(12);
        offered.push_back(handler->ProgressData().currentSetIndex);
        EXPECT_EQ(handler->EndTime(), At(day + 1, 0)) << "day " << day;
        // Jumps to just before the next midnight and anchors the game clock again, instead of
        // stepping through a whole day. Day 4 wraps from set 2 back to set 0, as the asset has
        // three sets.
        clock->SetDeviceUtc(At(day, 23, 59, 50));
        AnchorGameClock(clock->UtcNow());
    }
    EXPECT_EQ(offered, (std::vector<std::int32_t>{0, 1, 2, 0}));
    EXPECT_EQ(Saved()->currentSetIndex, 0);
}

// With an interval below a day, a start after that hour refreshes at the same hour tomorrow:
// the offer neither ends at once nor cycles every second.
TEST_F(TreasureHuntHandlerTest, TheRefreshLiesStrictlyAfterNowWhateverTheInterval) {
    struct Case {
        int interval;
        Engine::DateTime now;
        Engine::DateTime end;
    };
    // The end is today's midnight plus the interval, moved on by a day when that is not after now.
    // At 10:00 an interval of 6 gives 06:00, already past, so 06:00 tomorrow; at exactly 06:00 it
    // also moves on, since an equal time would end at once. An interval of 30 reaches 06:00
    // tomorrow without the extra day.
    for (const Case& c : {Case{24, At(1, 10), At(2, 0)}, Case{6, At(1, 10), At(2, 6)}, Case{6, At(1, 5), At(1, 6)},
                          Case{6, At(1, 6), At(2, 6)}, Case{30, At(1, 10), At(2, 6)}, Case{1, At(1, 23, 30), At(2, 1)}}) {
        EXPECT_EQ(TreasureHuntHandler::NextEndTime(c.now, c.interval), c.end)
            << c.interval << " h at " << c.now.ToIsoString();
    }
    asset->refreshInterval = 6;
    Start();
    EXPECT_EQ(handler->EndTime(), At(2, 6));
    // From 10:00 to 06:00 is 20 hours; after five seconds 19 h 59 m 55 s remain, and the text
    // drops the seconds. An unchanged set index shows that the ticking timer did not refresh
    // again.
    Pass(5);
    EXPECT_EQ(handler->ProgressData().currentSetIndex, 0);
    EXPECT_EQ(faces->buttonText, "19h 59m");
}

TEST_F(TreasureHuntHandlerTest, ARecordWithoutAnEndTimeGetsOneAndKeepsItsSet) {
    TreasureHuntProgressData record;
    record.dataId = "Sets";
    record.currentSetIndex = 2;
    record.treasureHuntCurrentSetData = TreasureHuntCurrentSetData::From(asset->defaultSetList->treasureHuntSetDatas[2]);
    // Stored before Start() because the record loads when the handler first asks for it. Set 2
    // must survive: treating the absent end time as a missed refresh would wrap the index to 0.
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(TreasureHuntDataManager::kDataId, TreasureHuntDataManager::ToText(record)));
    Start();
    EXPECT_EQ(handler->ProgressData().currentSetIndex, 2);
    EXPECT_EQ(handler->EndTime(), At(2, 0));
    EXPECT_EQ(Saved()->endTime, At(2, 0));
}

TEST_F(TreasureHuntHandlerTest, RemainingTimeTexts) {
    using Engine::TimeSpan;
    // The text keeps the two largest units and cuts off the rest, so 2 days 5 h 10 min loses its
    // minutes. Below a minute the seconds stand alone, and a negative span is held at zero.
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(2, 5, 10, 0), "2d 5h"}, {TimeSpan(3, 7, 0), "3h 7m"}, {TimeSpan(0, 4, 9), "4m 9s"},
        {TimeSpan(0, 0, 42), "42s"},      {TimeSpan(-5 * TimeSpan::TicksPerSecond), "0s"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(TreasureHuntHandler::RemainingTimeText(left), text);
}

TEST_F(TreasureHuntHandlerTest, EachPaidCardLeavesTheFrontAndTheLastCompletesTheSet) {
    // Removes the card of 50 gems, leaving four, so that the views' window of three shrinks within
    // the test: after two payments two cards remain and the third is null.
    asset->defaultSetList->treasureHuntSetDatas[0].cardDatas.pop_back();
    Start();
    journal.clear();
    EXPECT_EQ(handler->GetCurrentCardData().size(), 3u);
    EXPECT_EQ(handler->PayFrontCard().size(), 1u);
    handler->PayFrontCard();
    EXPECT_EQ(Balance("Coin"), 30);
    EXPECT_EQ(Balance("Energy"), 2);
    EXPECT_EQ(Text(handler->GetCurrentCardData()), "Gem 30 | Coin 40");
    EXPECT_EQ(handler->GetThirdCardData(), nullptr);
    handler->PayFrontCard();
    handler->PayFrontCard();
    EXPECT_TRUE(handler->IsAllRewardClaimInCurrentSet());
    // Paying a finished set gives no rewards and, as the journal below shows, no further claim
    // line.
    EXPECT_TRUE(handler->PayFrontCard().empty());
    EXPECT_EQ(journal, (Lines{"claimed 0", "claimed 1", "claimed 2", "claimed 3", "full claimed"}));
    const auto saved = Saved();
    EXPECT_TRUE(saved->isCurrentSetComplete);
    // Counts the cards taken rather than naming the last one: four payments give 4, while the
    // journal's indices run from 0 to 3.
    EXPECT_EQ(saved->lastCollectedCardIndex, 4);
    EXPECT_EQ(Balance("Gem"), 30);
    EXPECT_EQ(Balance("Coin"), 70);
    EXPECT_EQ(TreasureHuntHandler::EarnTypeOf(Type::Free), Orvyn::Persistence::CurrencyEarnType::FreeEarn);
    EXPECT_EQ(TreasureHuntHandler::EarnTypeOf(Type::Ad), Orvyn::Persistence::CurrencyEarnType::PaidEarn);
    EXPECT_EQ(TreasureHuntHandler::EarnTypeOf(Type::IAP_049), Orvyn::Persistence::CurrencyEarnType::IapEarn);
}

TEST_F(TreasureHuntHandlerTest, TheTypesPurchaseDataAndNoneForATypeWithout) {
    Start();
    ASSERT_NE(handler->GetPurchaseDataSO(Type::IAP_199), nullptr);
    EXPECT_EQ(handler->GetPurchaseDataSO(Type::IAP_199)->PurchaseType(), Orvyn::CommonPurchaseSystem::PurchaseType::IAP);
    EXPECT_EQ(handler->GetPurchaseDataSO(Type::Ad)->PurchaseType(), Orvyn::CommonPurchaseSystem::PurchaseType::Ad);
    // The asset maps no purchase data to this type although a card of set 0 uses it, so callers
    // have to expect null.
    EXPECT_EQ(handler->GetPurchaseDataSO(Type::IAP_499), nullptr);
}

TEST_F(TreasureHuntHandlerTest, ARecordThatDoesNotReadStartsAgainAtSetZero) {
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(TreasureHuntDataManager::kDataId, "{not json"));
    // The capture has to exist before Start(), since the record is read, and the failure logged,
    // during that call.
    Engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Failed to deserialize TreasureHunt data"));
    EXPECT_EQ(handler->ProgressData().currentSetIndex, 0);
    EXPECT_EQ(handler->GetCurrentRemainingCardsLength(), 3);
}

// Each value out of range is told and held, the rest of the record kept.
TEST_F(TreasureHuntHandlerTest, ValuesOutOfRangeInTheRecordAreHeldEachWithALine) {
    // The end time lies ahead of the scene's 10:00 start, so no refresh replaces these cards
    // before they are checked.
    ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
        TreasureHuntDataManager::kDataId,
        std::string(R"({"isCurrentSetComplete":false,"dataId":"Sets","currentSetIndex":-3,"lastCollectedCardIndex":-1,)"
        R"("endTime":"2027-03-02T00:00:00Z","treasureHuntCurrentSetData":{"currentSetIndex":0,"treasureHuntCardDatas":[)"
        R"({"purchaseType":9,"rewardDatas":[{"rewardId":"Coin","quantity":5,"duration":0}]},)"
        R"({"purchaseType":0,"rewardDatas":[{"rewardId":"Gem","quantity":-40,"duration":0},{"rewardId":"Coin","quantity":7,"duration":0}]}]}})")));
    Engine::LogCapture log;
    Start();
    const TreasureHuntProgressData& record = handler->ProgressData();
    EXPECT_EQ(record.currentSetIndex, 0);
    EXPECT_EQ(record.lastCollectedCardIndex, 0);
    ASSERT_EQ(record.treasureHuntCurrentSetData.treasureHuntCardDatas.size(), 2u);
    EXPECT_EQ(record.treasureHuntCurrentSetData.treasureHuntCardDatas[0].purchaseType, Type::Ad);
    // The reward of -40 gems is dropped, not turned into zero, and its card stays with the
    // remaining 7 coins. The unknown purchase type likewise costs the first card nothing but its
    // type, which becomes Ad.
    EXPECT_EQ(Text(handler->GetCurrentCardData()), "Coin 5 | Coin 7");
    for (const char* field : {"currentSetIndex", "lastCollectedCardIndex", "treasureHuntCardDatas[0].purchaseType",
                              "treasureHuntCardDatas[1].rewardDatas[0]"})
        EXPECT_TRUE(log.Contains(field)) << field;
}

TEST_F(TreasureHuntHandlerTest, AStoreOrderHandedOverAgainPaysTheFrontCardOfItsTypeOnly) {
    Start();
    Engine::LogCapture log;
    // The front card is the free one, so this grant must neither pay nor take a card. Two payments
    // later the IAP_199 card is in front, and the same call pays its 30 gems and hands the views
    // the two cards left.
    handler->OnStoreGrant(Type::IAP_199);
    EXPECT_TRUE(log.Contains("no such card in front"));
    EXPECT_EQ(Saved()->lastCollectedCardIndex, 0);
    handler->PayFrontCard();
    handler->PayFrontCard();
    handler->OnStoreGrant(Type::IAP_199);
    EXPECT_EQ(Balance("Gem"), 30);
    EXPECT_EQ(Saved()->lastCollectedCardIndex, 3);
    EXPECT_EQ(Text(faces->cards), "Coin 40 | Gem 50");
}

// The remote value sets the switch, the unlock and the interval; a value out of range or of the
// wrong kind keeps the asset's value of that key alone.
TEST_F(TreasureHuntHandlerTest, TheRemoteValueWritesTheAssetAndBadValuesKeepItsOwn) {
    struct Case {
        const char* text;
        bool isEnable;
        int unlockAt;
        int refreshInterval;
        const char* told;
    };
    // Keys are judged one by one: in the third case "yes" and 500 are refused while 4 is still
    // taken as the unlock level. The array in the last case is refused as a whole, leaving the
    // asset's own false, 8 and 24.
    for (const Case& c : {Case{R"({"isEnable": true, "unlockAt": 3, "refreshInterval": 20})", true, 3, 20, ""},
                          Case{R"({"isEnable": true, "unlockAt": -2, "refreshInterval": 0})", true, 8, 24, "unlockAt"},
                          Case{R"({"isEnable": "yes", "unlockAt": 4, "refreshInterval": 500})", false, 4, 24,
                               "refreshInterval"},
                          Case{R"([1, 2])", false, 8, 24, "no JSON object"}}) {
        SCOPED_TRACE(c.text);
        // A new asset for each case, so that values written by an earlier one cannot pass for the
        // defaults.
        TreasureHuntAllSetSO fresh;
        Orvyn::CoreGame::RemoteConfig::TreasureHuntRewardConfig config;
        config._treasureHuntAllSetSO = Engine::Ref<TreasureHuntAllSetSO>(&fresh);
        Engine::LogCapture log;
        config.Init(c.text);
        EXPECT_EQ(fresh.isEnable, c.isEnable);
        EXPECT_EQ(fresh.unlockAt, c.unlockAt);
        EXPECT_EQ(fresh.refreshInterval, c.refreshInterval);
        if (*c.told) {
            EXPECT_TRUE(log.Contains(c.told));
        }
    }
}

}  // namespace
