// The star pass over a schedule of two passes (P1: 1 to 8 May, cards of 10, 20 and 30 points;
// P2: 8 to 15 May): the record's sums, its save and legacy import, the start at the unlock
// level, the resume after a restart, the end on the end time with its popups, the point
// intake, the three purchases, and an ended pass that stays ended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "star_pass_scene.h"

using namespace StarPassScene;

namespace {

using StarPassHandlerTest = StarPassSceneTest;
using Levels = std::vector<std::int32_t>;

}  // namespace

// A fresh pass stands at 0 points (-1 + 1); 35 points reach level 2 before the window applies
// them, which a free player counts as 2 unclaimed rewards and a premium one as 4; after the
// window applied them and the free reward of level 0 was claimed, level 1's is left.
TEST_F(StarPassHandlerTest, PendingPointsCountTowardsTheReachedLevelAndTheUnclaimedRewards) {
    Start();
    ASSERT_TRUE(pass->IsAnyPassActive());
    EXPECT_EQ(data->GetTotalPoint(), 0);
    EXPECT_EQ(data->GetExpectedLevel(), 0);
    EXPECT_EQ(data->GetUnClaimRewardCount(), 0);

    EarnStars(35);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 36);
    EXPECT_EQ(data->GetCurrentIndex(), 0) << "only the window applies points";
    EXPECT_EQ(data->GetExpectedLevel(), 2);
    EXPECT_EQ(data->GetUnClaimRewardCount(), 2);
    data->PurchasePremium();
    EXPECT_EQ(data->GetUnClaimRewardCount(), 4);

    ApplyPending();
    EXPECT_EQ(data->GetCurrentIndex(), 2);
    EXPECT_EQ(data->GetCurrentPoint(), 5);
    EXPECT_TRUE(data->NeedToActiveClaimButtonForFree(1));
    EXPECT_FALSE(data->NeedToActiveClaimButtonForFree(2)) << "level 2 is being filled";
    data->ClaimFree(0);
    EXPECT_EQ(data->GetUnClaimFreeRewardsIndex(), Levels{1});
    EXPECT_TRUE(data->NeedToActiveRightTickForFree(0));
    EXPECT_EQ(data->GetUnClaimPremiumRewardsIndex(), (Levels{0, 1}));

    // Past the last card the reached level is the card count.
    EarnStars(100);
    EXPECT_EQ(data->GetExpectedLevel(), 3);
}

// Only increases of "ChefPassPoint" count, as the difference; its value itself is never read.
TEST_F(StarPassHandlerTest, OnlyIncreasesOfTheStarPointsBecomePendingPoints) {
    Start();
    EarnStars(50);
    rewards->SubtractRewardValue("ChefPassPoint", 10, false);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 51) << "50 to 40 adds nothing";
    EarnStars(5);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 56) << "40 to 45 adds 5";
    // A second Init (the unlock level reached again) listens once, not twice.
    pass->Init();
    EarnStars(1);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 57);
}

// No record saves as null; a record saves its 14 keys in order; a missing file takes the older
// preference once and deletes it; an unreadable text counts as no record.
TEST_F(StarPassHandlerTest, TheRecordSavesAsNullWithoutAPassAndImportsTheLegacyPreferenceOnce) {
    level = 5;
    Start();
    EXPECT_FALSE(pass->IsAnyPassActive()) << "below the unlock level";
    EXPECT_EQ(Saved(StarPassDataHandler::kId), "null");

    Engine::PlayerPrefs::SetString(StarPassDataHandler::kLegacyKey,
                                   R"({"passId":"P1","currentSlotIndex":1,"currentProgress":3,"remainingPointToAdd":0,)"
                                   R"("vipPurchasesLifetime":2,"claimedLevelForFree":[0]})");
    GameDataStorage::DeleteAllData();
    Restart();
    ASSERT_TRUE(data->HasRecord());
    EXPECT_EQ(data->VipPurchasesLifetime(), 2);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(StarPassDataHandler::kLegacyKey)) << "imported once";
    EXPECT_EQ(Saved(StarPassDataHandler::kId),
              R"({"passId":"P1","playerStartTime":"0001-01-01T00:00:00","currentSlotIndex":1,"currentProgress":3,)"
              R"("remainingPointToAdd":0,"isPremiumPurchase":false,"isdailyTaskPremiumPurchased":false,)"
              R"("isPassEnded":false,"isTutorialComplete":false,"vipPurchasesLifetime":2,"plusPurchasesLifetime":0,)"
              R"("supplementPurchasesLifetime":0,"claimedLevelForFree":[0],"claimedLevelForPremium":[]})");

    EXPECT_FALSE(data->SetSaveData("{broken"));
    EXPECT_FALSE(data->HasRecord());
    EXPECT_TRUE(data->SetSaveData("null"));
    EXPECT_FALSE(data->HasRecord());
    EXPECT_EQ(data->VipPurchasesLifetime(), 0);
    EXPECT_EQ(data->PlayerStartTime(), Engine::DateTime::MinValue());
}

// The pass runs strictly between its dates; of overlapping entries the first listed wins.
TEST_F(StarPassHandlerTest, APassRunsStrictlyBetweenItsDatesAndTheFirstListedWins) {
    Start(false);
    struct Case {
        Engine::DateTime now;
        const char* running;
    };
    for (const Case& c : {Case{May(1), ""}, Case{May(1, 0, 0, 1), "P1"}, Case{May(7, 23, 59), "P1"}, Case{May(8), ""},
                          Case{May(8, 0, 0, 1), "P2"}}) {
        SetClock(c.now);
        const auto* running = pass->GetCurruntAvailablePass();
        EXPECT_EQ(running ? running->passId : std::string(), c.running) << c.now.ToIsoString();
    }
    asset->starPassRemoteDatesConfigs.insert(asset->starPassRemoteDatesConfigs.begin(), {"P2", May(1), May(20)});
    SetClock(May(3));
    EXPECT_EQ(pass->GetCurruntAvailablePass()->passId, "P2");
}

// Below the unlock level nothing runs; reaching exactly that level starts the pass at once with
// the daily tasks after its times are set, and the tutorial's window queued once; a restart
// resumes it from the saved record.
TEST_F(StarPassHandlerTest, ThePassStartsAtTheUnlockLevelAndResumesAfterARestart) {
    level = 5;
    Start();
    EXPECT_FALSE(pass->IsAnyPassActive());
    pass->OnLevelComplete(5);
    EXPECT_FALSE(data->HasRecord());

    around->level = 6;
    pass->OnLevelComplete(6);
    ASSERT_TRUE(pass->IsAnyPassActive());
    EXPECT_EQ(data->PassId(), "P1");
    EXPECT_EQ(pass->CurruntPassStarTime(), May(1));
    EXPECT_EQ(pass->CurruntPassEndTime(), May(8));
    EXPECT_EQ(data->PlayerStartTime(), May(1, 12));
    EXPECT_EQ(journal, (std::vector<std::string>{"tasks.init", "queue StarPassView"}));
    EXPECT_TRUE(data->IsTutorialComplete());
    around->OpenQueued();
    EXPECT_TRUE(Journaled("window.show"));
    EarnStars(12);

    level = 7;
    Restart();
    EXPECT_TRUE(pass->IsAnyPassActive());
    EXPECT_EQ(data->GetRemainingPointToAdd(), 13) << "the record read back";
    EXPECT_EQ(journal, (std::vector<std::string>{"tasks.init"})) << "no second tutorial";
    EXPECT_EQ(pass->CurruntPassEndTime(), May(8));
}

// The end timer notices the end between one and two seconds after it, waits 2 more, closes the
// views and, on the map, runs the end flow: a free player with unclaimed rewards sees the last
// chance first, then the unclaimed rewards, whose claim ends the pass once.
TEST_F(StarPassHandlerTest, TheEndTimeEndsThePassOnceThroughTheLastChanceAndTheUnclaimedRewards) {
    SetClock(May(7, 23, 59, 58));
    Start();
    around->queued.clear();  // the tutorial's window
    EarnStars(10);
    journal.clear();
    Pass(2);  // 8 May 00:00
    Pass(2);
    EXPECT_TRUE(journal.empty()) << "noticed at one to two seconds, then 2 s more";
    Pass(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"window.hide", "tasks.hidePopup", "queue StarPassLastChanceView"}));
    EXPECT_TRUE(pass->IsAnyPassActive()) << "until the end flow completes";

    journal.clear();
    around->OpenQueued();
    lastChance->Close();
    around->OpenQueued();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"lastChance.show", "queue StarPassUnclaimedRewardView", "unclaimed.show"}));
    unclaimed->Claim();
    EXPECT_FALSE(pass->IsAnyPassActive());
    EXPECT_TRUE(data->IsPassEnded());
    EXPECT_TRUE(Journaled("tasks.end"));
    EXPECT_TRUE(data->GetUnClaimFreeRewardsIndex() == Levels{0}) << "the view ends the pass; no claim is recorded";

    // Ended once: a second call runs nothing, and the next start begins P2 afresh.
    journal.clear();
    pass->GiveLastActivatedPassReward();
    EXPECT_TRUE(journal.empty());
    Restart();
    EXPECT_EQ(data->PassId(), "P2");
    EXPECT_EQ(data->GetTotalPoint(), 0);
    EXPECT_FALSE(data->IsPassEnded());
}

// The fault: an ended record of the pass still running is neither resumed nor replaced by a
// new record of the same id, so its end flow, which hands out every reached reward, cannot run
// again; the premium player's end shows only the unclaimed rewards, and without the view they
// are granted all the same.
TEST_F(StarPassHandlerTest, AnEndedPassStaysEndedWhileItsDatesStillRun) {
    Start();
    around->queued.clear();  // the tutorial's window
    EarnStars(30);
    data->PurchasePremium();
    pass->GiveLastActivatedPassReward();
    EXPECT_EQ(journal.back(), "queue StarPassUnclaimedRewardView") << "a premium player skips the last chance";
    pass->GiveLastActivatedPassReward();
    EXPECT_EQ(around->queued.size(), 1u) << "one end flow at a time";
    around->OpenQueued();
    unclaimed->Claim();
    ASSERT_TRUE(data->IsPassEnded());
    const std::string ended = Saved(StarPassDataHandler::kId);

    Restart();
    EXPECT_FALSE(pass->IsAnyPassActive());
    EXPECT_EQ(Saved(StarPassDataHandler::kId), ended) << "kept, not replaced by a new P1";
    pass->StartNewPass();
    pass->GiveLastActivatedPassReward();
    EXPECT_TRUE(around->queued.empty());
    EXPECT_EQ(Saved(StarPassDataHandler::kId), ended);

    // Without the view (a scene that lacks it) the rewards reach the store before the end.
    GameDataStorage::DeleteAllData();
    withViews = false;
    Restart();
    EarnStars(10);
    pass->GiveLastActivatedPassReward();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_TRUE(data->IsPassEnded());
}

// Ended on the board, nothing opens until the board's button or the next start.
TEST_F(StarPassHandlerTest, AnEndOnTheBoardWaitsForTheButtonOrTheNextStart) {
    SetClock(May(7, 23, 59, 59));
    Start();
    around->queued.clear();  // the tutorial's window
    EarnStars(10);
    around->onBoard = true;
    Pass(5);
    EXPECT_TRUE(pass->IsPassFinishInQueue());
    EXPECT_TRUE(around->queued.empty());
    Restart();
    EXPECT_EQ(journal.back(), "queue StarPassLastChanceView") << "the old pass's end flow at the start";
    EXPECT_FALSE(pass->IsAnyPassActive()) << "and no new pass until it has ended";
}

// The chef pass counts VIP when the premium track is new and grants its extras; the super pass
// counts Plus once however often it is bought, and makes a chef pass bought after it count
// nothing; the daily-task premium alone counts Supplement; an order the store hands over with
// no tap waiting is granted through the registered grant.
TEST_F(StarPassHandlerTest, ThePurchasesSetTheirFlagsAndCountEachNewItemOnce) {
    Start();
    pass->PurchaseSuperPass(nullptr, nullptr);
    pass->PurchaseSuperPass(nullptr, nullptr);
    EXPECT_TRUE(data->IsDailyTaskPremiumPurchased());
    EXPECT_TRUE(data->IsPremiumPassPurchased());
    EXPECT_EQ(data->PlusPurchasesLifetime(), 1);
    EXPECT_EQ(Balance("Gem"), 0) << "the super pass grants no extras";
    pass->PurchaseChefPass(nullptr, nullptr);
    EXPECT_EQ(data->VipPurchasesLifetime(), 0);
    EXPECT_TRUE(Journaled("window.unlock"));

    GameDataStorage::DeleteAllData();
    Restart();
    bool failed = false;
    around->purchaseSucceeds = false;
    pass->PurchaseChefPass(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(data->IsPremiumPassPurchased());
    around->Redeliver("mz.chefpass");
    EXPECT_TRUE(data->IsPremiumPassPurchased());
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    EXPECT_EQ(Balance("Gem"), 20);
    around->Redeliver("mz.dailytaskpremium");
    around->Redeliver("mz.dailytaskpremium");
    EXPECT_EQ(data->SupplementPurchasesLifetime(), 1);
    EXPECT_TRUE(data->IsDailyTaskPremiumPurchased());

    // The counters outlive the pass.
    SetClock(May(9));
    data->EndStarPass();
    pass->Init();
    EXPECT_EQ(data->PassId(), "P2");
    EXPECT_FALSE(data->IsPremiumPassPurchased());
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    EXPECT_EQ(data->SupplementPurchasesLifetime(), 1);
}
