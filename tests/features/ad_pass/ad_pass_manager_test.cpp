// The advert pass manager on a scripted game clock: advert claims with the cooldown of each
// index, the purchase of the rest of the day through the store, the daily and weekly resets
// from the reference date, the weekly milestones, a kill in the middle of a claim, the refused
// purchase, the automatic opening and the timers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_pass_scene.h"
#include "contracts/ads/reward_ad_place_type.h"

namespace {

using namespace AdPassScene;

class AdPassManagerTest : public AdPassSceneTest {};

// A fresh record resets both roads at the first check, at local midnight and at the end of the
// seven-day window counted from the reference date, and is saved at once.
TEST_F(AdPassManagerTest, AFreshRecordTakesTheNextResetsAndIsSaved) {
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdPassManager::kPrefsKey));
    Start();
    const AdPassPlayerData saved = Saved();
    EXPECT_EQ(saved.resetTime, May(2));
    EXPECT_EQ(saved.weeklyResetTime, May(7)) << "1 January 2026 + 18 weeks";
    EXPECT_EQ(saved.nextClaimTime, May(1, 12));
    EXPECT_DOUBLE_EQ(pass->GetDailyResetRemainingSeconds(), 12 * 3600.0);
    EXPECT_TRUE(pass->CanClaimAnyReward());
    EXPECT_TRUE(pass->IsTimerRunning());
}

// The boundaries by reference date: its time of day is the daily reset's; before the reference
// the window counts periods toward zero, so the week ends one period after the next boundary;
// a reference that does not read ends the week seven days after today began.
TEST_F(AdPassManagerTest, TheResetTimesFollowTheReferenceDate) {
    const struct {
        const char* reference;
        Engine::DateTime daily;
        Engine::DateTime weekly;
    } cases[] = {
        {"2026-01-01", May(2), May(7)}, {"2026-01-01 06:30", May(2, 6, 30), May(7, 6, 30)},
        {"2026-04-30", May(2), May(7)}, {"2026-05-03", May(2), May(10)},
        {"not a date", May(2), May(8)},
    };
    for (const auto& c : cases) {
        asset->referenceDate = c.reference;
        EXPECT_EQ(asset->GetNextDailyResetTime(May(1, 12)), c.daily) << c.reference;
        EXPECT_EQ(asset->GetNextWeeklyResetTime(May(1, 12)), c.weekly) << c.reference;
    }
    // A moment after the time of day takes the next day's.
    asset->referenceDate = "2026-01-01 06:30";
    EXPECT_EQ(asset->GetNextDailyResetTime(May(1, 6, 30)), May(2, 6, 30));
}

// Claims by advert go in order, each after the cooldown of the index just claimed (the last
// cooldown serves the indexes past the end); a request during a cooldown, during another request
// or after the road's end is ignored, and an advert closed before its end grants and counts
// nothing and leaves no request waiting: its hiding ends the request, and the next one is shown.
TEST_F(AdPassManagerTest, AdvertClaimsFollowTheCooldownOfEachIndex) {
    Start();
    ClaimByAdvert();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), 10.0);
    EXPECT_TRUE(Journaled("advert " + std::to_string(static_cast<int>(Orvyn::CoreGame::RewardAdPlaceType::AD_PASS))));
    EXPECT_TRUE(Journaled("popup Reward Road: Coinx10"));

    pass->RequestRewardAd();
    EXPECT_EQ(CountOf("advert "), 1u) << "ignored while the cooldown runs";
    Pass(10);
    around->advertWatched = false;
    bool completed = false;
    pass->RequestRewardAd([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(pass->IsRewardAdRequestInProgress());
    EXPECT_EQ(Balance("Gem"), 0);
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 1);
    around->advertWatched = true;

    pass->RequestRewardAd();
    pass->RequestRewardAd();
    EXPECT_EQ(CountOf("advert "), 3u) << "a second request while one waits for its popup is ignored";
    window->Land();
    popup->Tap();
    EXPECT_EQ(Balance("Gem"), 2);
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), 20.0);
    Pass(20);
    ClaimByAdvert();
    EXPECT_EQ(Balance("Energy"), 5);
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), 20.0) << "the last cooldown is reused";
    Pass(20);
    EXPECT_FALSE(pass->CanClaimAnyReward()) << "the day's road is complete";
    EXPECT_EQ(pass->DailyAdsWatched(), 3);
    EXPECT_EQ(pass->TotalAdsWatched(), 3);
    EXPECT_EQ(CountOf("event Ad_Claimed"), 3u);
    EXPECT_TRUE(Journaled("event Ad_Claimed 3"));

    // No advert loaded: nothing is shown or counted but the button's tap.
    Restart();
    Pass(1);
    around->advertLoaded = false;
    SetClock(May(2, 0, 0, 1));
    pass->RequestRewardAd();
    EXPECT_EQ(CountOf("advert "), 0u);
    EXPECT_TRUE(Journaled("adButton AdPass"));
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 0) << "the new day's road";
}

// One purchase claims what is left of the day: after two advert claims of a ten-reward road it
// grants rewards 3 to 10 merged by id, adds 8 weekly points, reports the position 3 and blocks
// advert claims until the daily reset; the adverts watched stay 2.
TEST_F(AdPassManagerTest, APurchaseClaimsTheRestOfTheDay) {
    asset->rewards = {{"Coin", 1}, {"Coin", 2}, {"Coin", 3}, {"Gem", 4},  {"Coin", 5},
                      {"Gem", 6},  {"Coin", 7}, {"Gem", 8},  {"Coin", 9}, {"Energy", 10}};
    asset->weeklyRewardData = {{30, {"Gem", 100}}};
    asset->adCooldownSeconds = {};
    Start();
    ClaimByAdvert();
    ClaimByAdvert();
    ASSERT_TRUE(pass->IsPurchaseOffered());
    bool succeeded = false;
    pass->PurchaseRemainingRewards([&] { succeeded = true; });
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(Journaled("buy mz.adpass"));
    EXPECT_EQ(Balance("Coin"), 1 + 2 + 3 + 5 + 7 + 9);
    EXPECT_EQ(Balance("Gem"), 4 + 6 + 8);
    EXPECT_EQ(Balance("Energy"), 10);
    EXPECT_TRUE(Journaled("window.tokens 8"));
    window->Land();
    EXPECT_TRUE(Journaled("window.lastDisplayed 2"));
    EXPECT_TRUE(Journaled("popup Reward Road: Coinx24 Gemx18 Energyx10"));
    EXPECT_TRUE(Journaled("event IAP_Success mz.adpass 3"));
    EXPECT_EQ(pass->TotalAdsProgress(), 10);
    EXPECT_EQ(pass->TotalAdsWatched(), 2);
    EXPECT_EQ(pass->PurchaseCount(), 1);
    EXPECT_EQ(pass->PurchaseCountTotal(), 1);
    EXPECT_EQ(Saved().nextClaimTime, May(2));
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), pass->GetDailyResetRemainingSeconds());

    // Nothing is left: the purchase is not offered and the store is not asked.
    EXPECT_FALSE(pass->IsPurchaseOffered());
    bool failed = false;
    pass->PurchaseRemainingRewards(nullptr, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(CountOf("buy "), 1u);

    // The next day's road may be bought again; an order the store hands over by itself is
    // granted through the registered grant.
    SetClock(May(2, 8));
    around->Redeliver(kProduct);
    EXPECT_EQ(pass->PurchaseCountTotal(), 2);
    EXPECT_EQ(pass->PurchaseCount(), 1) << "a new day";
    EXPECT_EQ(Balance("Energy"), 20);
}

// An order paid before a kill and handed over again at the next start waits for the grant,
// which registers once the runtime configuration has given the day its road (the data asset's
// own road is empty), and pays the day's road once.
TEST_F(AdPassManagerTest, AnOrderOwedAtTheStartIsGrantedOnceTheConfigurationGaveTheRoad) {
    asset->isEnable = false;
    asset->rewards.clear();
    withConfig = true;
    runtimeData =
        "unlockLevel=1:unlockDay=1:isEnable=1:iapType=IAP_0_99:rewardRoadItems=3.3_40&3.1_3:rewardRoadCooldowns=5:"
        "weeklyAdsMilestones=10:weeklyAdsRewards=3.1_1";
    owedAtStart = {kProduct};
    Start(false);
    Pass(1);
    EXPECT_EQ(CountOf("grant "), 0u) << "nothing to grant with before the configuration";
    pass->Init();
    EXPECT_EQ(CountOf("grant "), 1u);
    EXPECT_EQ(Balance("Coin"), 40);
    EXPECT_EQ(Balance("Gem"), 3);
    EXPECT_EQ(pass->PurchaseCountTotal(), 1);
    EXPECT_EQ(Saved().claimedRewardIndex, 2);
    pass->OnMetaGameplayStart();
    EXPECT_EQ(CountOf("grant "), 1u) << "registered once";
}

// While the pass does not run (switched off, or below its unlock level or day) the purchase is
// not offered and never reaches the store.
TEST_F(AdPassManagerTest, APurchaseIsRefusedBeforeTheStoreWhileThePassDoesNotRun) {
    const struct {
        const char* name;
        bool enabled;
        std::int32_t level;
        std::int32_t day;
    } cases[] = {{"off", false, 3, 1}, {"below the level", true, 1, 1}, {"before the day", true, 3, 0}};
    for (const auto& c : cases) {
        asset->isEnable = c.enabled;
        level = c.level;
        calendarDay = c.day;
        Restart();
        EXPECT_FALSE(pass->IsSystemInitialized()) << c.name;
        EXPECT_FALSE(pass->IsPurchaseOffered()) << c.name;
        bool failed = false;
        pass->PurchaseRemainingRewards([] { ADD_FAILURE() << "granted"; }, [&] { failed = true; });
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(CountOf("buy "), 0u) << c.name;
        EXPECT_EQ(Balance("Coin"), 0) << c.name;
    }
    // Without a product selected the purchase is not offered either.
    asset->isEnable = true;
    level = 3;
    calendarDay = 1;
    asset->ClearSelectedIAPPurchaseDataSO();
    Restart();
    EXPECT_TRUE(pass->IsSystemInitialized());
    EXPECT_FALSE(pass->IsPurchaseOffered());
}

// The day's road resets at the daily reset and the weekly points at the week's end, on the timer
// as well as at a start; the weekly milestones pay once each, together with the claim that
// reaches them.
TEST_F(AdPassManagerTest, DailyAndWeeklyResetsAndMilestones) {
    asset->rewards = std::vector<RewardData>(16, RewardData("Coin", 1));
    asset->adCooldownSeconds = {};
    AdPassPlayerData record;
    record.claimedRewardIndex = 3;
    record.totalAdsProgress = 9;
    record.totalAdsWatched = 9;
    record.resetTime = May(2);
    record.weeklyResetTime = May(7);
    record.nextClaimTime = May(1);
    WriteRecord(record);
    Start();
    ClaimByAdvert();
    EXPECT_TRUE(Journaled("popup Reward Road: Coinx1 Gemx50")) << "the first milestone with the road reward";
    EXPECT_EQ(pass->ClaimedWeeklyRewardMilestones(), (std::vector<std::int32_t>{10}));

    // The purchase lifts the points from 10 to 22: the milestone 20 pays, the 10 not again.
    pass->PurchaseRemainingRewards();
    window->Land();
    EXPECT_TRUE(Journaled("popup Reward Road: Coinx512"));
    EXPECT_EQ(pass->TotalAdsProgress(), 22);
    EXPECT_EQ(Balance("Gem"), 50);

    // The daily reset on the timer: a new road, the week's points kept.
    SetClock(May(1, 23, 59, 59));
    Pass(2);
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 0);
    EXPECT_EQ(pass->PurchaseCount(), 0);
    EXPECT_EQ(pass->TotalAdsProgress(), 22);
    EXPECT_EQ(Saved().resetTime, May(3));

    // The week's end, met at a start: the points and the paid milestones go.
    SetClock(May(7, 0, 0, 5));
    Restart();
    EXPECT_EQ(pass->TotalAdsProgress(), 0);
    EXPECT_EQ(pass->TotalAdsWatched(), 0);
    EXPECT_TRUE(pass->ClaimedWeeklyRewardMilestones().empty());
    EXPECT_EQ(Saved().weeklyResetTime, May(14));
    EXPECT_EQ(pass->PurchaseCountTotal(), 1) << "kept for good";
}

// A claim is recorded, granted and saved before its token flight and its popup: a game killed
// during either pays it once, and the next claim is the next reward.
TEST_F(AdPassManagerTest, AKillDuringAClaimNeitherLosesItNorPaysItTwice) {
    Start();
    pass->RequestRewardAd();
    ASSERT_TRUE(Journaled("window.tokens 1"));
    Restart();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 1);
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), 10.0) << "the cooldown survives";
    Pass(10);
    ClaimByAdvert();
    EXPECT_EQ(Balance("Coin"), 10);
    EXPECT_EQ(Balance("Gem"), 2);

    // The purchase, killed before its popup was tapped.
    pass->PurchaseRemainingRewards();
    window->Land();
    Restart();
    EXPECT_EQ(Balance("Energy"), 5);
    EXPECT_EQ(pass->PurchaseCountTotal(), 1);
    EXPECT_FALSE(pass->IsPurchaseOffered());
    EXPECT_EQ(pass->TotalAdsProgress(), 3);
}

// The view opens by itself at most once a day and once a session, counted when the queue opens
// it on the map (not while the merge board shows); a first start before the unlock opens
// nothing that session.
TEST_F(AdPassManagerTest, TheViewOpensByItselfOnceADay) {
    asset->autoOpenCounter = 1;
    Start();
    ASSERT_EQ(around->queued.size(), 1u);
    around->onBoard = true;
    around->OpenQueued();
    EXPECT_FALSE(Journaled("window.show"));
    EXPECT_EQ(Saved().autoOpenCount, 0) << "not counted over the board";

    Restart();
    pass->OnMetaGameplayStart();
    EXPECT_EQ(around->queued.size(), 1u) << "once a session";
    around->OpenQueued();
    EXPECT_TRUE(Journaled("window.show"));
    EXPECT_TRUE(Journaled("nsec opened auto"));
    EXPECT_TRUE(Journaled("adView AdPass")) << "a reward may be claimed by advert";
    EXPECT_EQ(Saved().autoOpenCount, 1);

    Restart();
    EXPECT_TRUE(around->queued.empty()) << "once a day";
    SetClock(May(2, 9));
    Restart();
    EXPECT_EQ(around->queued.size(), 1u) << "a new day";

    level = 1;
    Restart();
    EXPECT_TRUE(around->queued.empty());
    around->level = 3;
    pass->OnMetaGameplayStart();
    EXPECT_TRUE(around->queued.empty()) << "locked at the session's first check";
}

// Timer callbacks: a registration is called at once and replaces the same key's earlier one;
// every second each hears its timer, never below 0; before the record is loaded every timer
// reads 0.
TEST_F(AdPassManagerTest, TimersTickEverySecondAndNeverGoBelowZero) {
    Start(false);
    EXPECT_DOUBLE_EQ(pass->GetClaimCooldownRemainingSeconds(), 0.0);
    EXPECT_DOUBLE_EQ(pass->GetWeeklyTimerRemainingSeconds(), 0.0);
    pass->Init();
    std::vector<double> cooldowns;
    int daily = 0;
    const Engine::SignalKey key{&cooldowns, 1};
    pass->RegisterOnClaimCooldownTimer(
        window, [&](double left) { cooldowns.push_back(left); }, key);
    pass->RegisterOnClaimCooldownTimer(
        window, [&](double left) { cooldowns.push_back(left); }, key);
    pass->RegisterOnTimer(
        window, [&](double) { ++daily; }, key);
    EXPECT_EQ(cooldowns, (std::vector<double>{0.0, 0.0}));
    ClaimByAdvert();
    cooldowns.clear();
    Pass(12);
    ASSERT_EQ(cooldowns.size(), 12u) << "one registration per key";
    EXPECT_DOUBLE_EQ(cooldowns.front(), 9.0);
    EXPECT_DOUBLE_EQ(cooldowns.back(), 0.0);
    EXPECT_EQ(daily, 13);
    pass->DeRegisterFromClaimCooldownTimer(key);
    Pass(1);
    EXPECT_EQ(cooldowns.size(), 12u);
}

}  // namespace
