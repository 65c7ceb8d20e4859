#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/iap_offer/iap_offer_manager.h"
#include "iap_offer_manager_scene.h"

namespace {

using namespace IAPOfferManagerScene;

using IAPOfferManagerTest = IAPOfferSceneTest;

// Which bundles are asked for: a row's level test is unlockAtLevel less levelDownloadOffset, its
// day test unlockAtDay less dayDownloadOffset below the calendar day count. The start-up step
// completes once whatever the loads do (here every address is unknown).
TEST_F(IAPOfferManagerTest, OffersAreDownloadedAheadOfTheirUnlockByTheOffsets) {
    struct Case {
        std::int32_t level, day, unlockLevel, unlockDay;
        bool rowEnabled;
        bool asked;
    };
    const Case cases[] = {
        {7, 1, 10, 0, true, false}, {8, 1, 10, 0, true, true},    {8, 2, 10, 3, true, false},
        {8, 3, 10, 3, true, true},  {20, 9, 10, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " day " + std::to_string(c.day));
        offers.clear();
        configRow.offers.clear();
        configRow.levelDownloadOffset = 2;
        configRow.dayDownloadOffset = 1;
        OfferConfigData& row = AddOffer("Far", c.unlockLevel);
        row.unlockAtDay = c.unlockDay;
        row.isEnable = c.rowEnabled;
        level = c.level;
        calendarDay = c.day;
        Restart(false);
        int done = 0;
        manager->ValidateAndLoadOffers([&] { ++done; });
        for (int i = 0; i < 5; ++i) Engine::Step(0.1);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(around->askedAddresses == std::vector<std::string>{"Far_Offer"}, c.asked);
        EXPECT_EQ(around->askedAddresses.empty(), !c.asked);
    }

    configRow.isEnable = false;
    Restart(false);
    int done = 0;
    manager->ValidateAndLoadOffers([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(around->askedAddresses.empty());
    EXPECT_FALSE(manager->IsEnabled());
}

// At start-up each triggered offer is validated by its saved state: a never-started one starts
// its window now at the current level and is queued; one whose total limit is reached is left
// alone; one bought up in an earlier cycle whose limits still allow starts a new cycle. An
// untriggered one is not touched, and an empty loader entry is passed over.
TEST_F(IAPOfferManagerTest, ValidationStartsSkipsOrRenewsEachOfferByItsSavedState) {
    AddOffer("Fresh");
    AddOffer("Spent").purchaseLimitGlobal = 1;
    AddOffer("Bought");
    AddOffer("Later", 30);
    IAPOfferPlayerData saved;
    IAPOfferPlayerProgress& spent = saved.GetOrCreateProgress("Spent");
    spent.durationStartTime = May(1, 9);
    spent.purchaseLimitGlobal = 1;
    IAPOfferPlayerProgress& bought = saved.GetOrCreateProgress("Bought");
    bought.durationStartTime = May(1, 9);
    bought.lastStartLevel = 10;
    bought.purchasedPackIds = {"Bought.paid0"};
    bought.claimedFreePackIds = {"Bought.free0"};
    ASSERT_TRUE(GameDataStorage::SaveData(IAPOfferDataManager::kDataId, IAPOfferDataManager::ToText(saved)));
    manager = nullptr;
    Start(false);
    manager->_offerLoader->LoadedOffers.emplace_back();
    for (const auto& offer : offers) manager->_offerLoader->LoadedOffers.emplace_back(offer.get());
    manager->Initialize();

    EXPECT_EQ(manager->OfferLookup().size(), 4u);
    EXPECT_EQ(Saved("Fresh").durationStartTime, May(1, 10));
    EXPECT_EQ(Saved("Fresh").lastStartLevel, 10);
    EXPECT_TRUE(timers->IsDurationTimerRunning("Fresh"));
    EXPECT_EQ(Saved("Spent").durationStartTime, May(1, 9));
    EXPECT_FALSE(timers->IsDurationTimerRunning("Spent"));
    EXPECT_TRUE(Saved("Bought").purchasedPackIds.empty());
    EXPECT_TRUE(Saved("Bought").claimedFreePackIds.empty());
    EXPECT_EQ(Saved("Bought").durationStartTime, May(1, 9));
    EXPECT_TRUE(timers->IsDurationTimerRunning("Bought"));
    EXPECT_FALSE(Saved("Later").HasDurationStarted());
    // Only the fresh one is queued; its popup opens through the popup queue.
    EXPECT_EQ(CountOf("queue OfferPopup(Clone)"), 1u);
    ASSERT_TRUE(around->OpenNext());
    EXPECT_TRUE(Journaled("popup.show Fresh"));
    EXPECT_EQ(Saved("Fresh").autoOpenCount, 1);
}

// Three offers queued at once open one after another, each once the one before has hidden.
TEST_F(IAPOfferManagerTest, QueuedOffersOpenOneAfterAnother) {
    AddOffer("A");
    AddOffer("B");
    AddOffer("C");
    Start();
    EXPECT_EQ(manager->OfferShowQueue().size(), 2u);
    EXPECT_EQ(around->queued.size(), 1u);
    for (const char* id : {"A", "B", "C"}) {
        ASSERT_TRUE(around->OpenNext()) << id;
        EXPECT_TRUE(Journaled(std::string("popup.show ") + id));
        EXPECT_TRUE(around->queued.empty());
        Popup(id)->HideWithoutFx();
    }
    EXPECT_FALSE(around->OpenNext());
}

// autoOpenPerDay 2: the offer opens by itself twice, then not again that day, even after a
// restart; the first start of a new calendar day counts afresh.
TEST_F(IAPOfferManagerTest, AutoOpeningStopsAtTheDailyCountUntilANewDaysFirstStart) {
    AddOffer("A");
    Start();
    ASSERT_TRUE(around->OpenNext());
    Popup("A")->HideWithoutFx();
    manager->OnMetaGameplayStart();
    ASSERT_TRUE(around->OpenNext());
    Popup("A")->HideWithoutFx();
    EXPECT_EQ(Saved("A").autoOpenCount, 2);
    manager->OnMetaGameplayStart();
    EXPECT_FALSE(around->OpenNext());

    Restart();
    manager->OnMetaGameplayStart();
    EXPECT_FALSE(around->OpenNext());
    EXPECT_EQ(Saved("A").autoOpenCount, 2);

    SetClock(May(2, 8));
    dayChanged = true;
    Restart();
    EXPECT_EQ(Saved("A").autoOpenCount, 0);
    manager->OnMetaGameplayStart();
    ASSERT_TRUE(around->OpenNext());
    EXPECT_TRUE(Journaled("popup.show A"));
    EXPECT_EQ(Saved("A").autoOpenCount, 1);
}

// -1 never blocks; 0 counts as reached from the start; 1 is reached by one full purchase, which
// ends the window at once and starts the cooldown.
TEST_F(IAPOfferManagerTest, PurchaseLimitsPerWindow) {
    struct Case {
        std::int32_t limit;
        bool reachedAtStart, reachedAfterPurchase;
    };
    for (const Case& c : {Case{-1, false, false}, Case{0, true, true}, Case{1, false, true}}) {
        SCOPED_TRACE(c.limit);
        offers.clear();
        configRow.offers.clear();
        AddOffer("A", 10, 0).purchaseLimitDuration = c.limit;
        GameDataStorage::DeleteAllData();
        Restart();
        EXPECT_EQ(manager->IsDurationPurchaseLimitReached("A"), c.reachedAtStart);
        manager->OnPurchaseSuccess("A", "A.paid0");
        EXPECT_EQ(Balance("Gem"), 100);
        EXPECT_TRUE(manager->IsOfferFullyPurchased("A"));
        EXPECT_TRUE(manager->IsOfferPurchasedInCurrentSession("A"));
        EXPECT_EQ(Saved("A").purchaseLimitDuration, 1);
        EXPECT_EQ(manager->IsDurationPurchaseLimitReached("A"), c.reachedAfterPurchase);
        EXPECT_EQ(timers->IsOfferInCooldown("A"), c.reachedAfterPurchase);
        EXPECT_EQ(timers->IsCooldownTimerRunning("A"), c.reachedAfterPurchase);
        // The same pack is not recorded or granted twice.
        manager->OnPurchaseSuccess("A", "A.paid0");
        EXPECT_EQ(Balance("Gem"), 100);
    }
}

// The purchase that completes the offer records the free pack's rewards as owed in its own
// save: a game killed right after it shows them as "Unclaimed Offer Rewards" at the next start
// and grants them once that popup hides, once.
TEST_F(IAPOfferManagerTest, OwedFreePackRewardsSurviveAKillAfterTheCompletingPurchase) {
    AddOffer("A", 10, 1, 2);
    Start();
    manager->OnPurchaseSuccess("A", "A.paid0");
    EXPECT_TRUE(offerStore->GetData().value_or(IAPOfferPlayerData{}).unclaimedOfferRewards.empty());
    manager->OnPurchaseSuccess("A", "A.paid1");
    EXPECT_EQ(Balance("Gem"), 200);
    // Killed before the popup's own call to AddMissingRewards.

    Restart();
    EXPECT_EQ(Balance("Gem"), 200);
    EXPECT_EQ(Balance("Coin"), 0);
    ASSERT_TRUE(Journaled("queue RewardCollectionPopup"));
    ASSERT_TRUE(around->OpenNext());
    EXPECT_EQ(Balance("Coin"), 0);
    rewardPopup->HideWithoutFx();
    EXPECT_EQ(Balance("Coin"), 1000);

    Restart();
    EXPECT_EQ(Balance("Coin"), 1000);
    EXPECT_FALSE(Journaled("queue RewardCollectionPopup"));
}

// The popup's call after the completing purchase adds nothing more, and each claim takes its
// pack's rewards off the owed list, so nothing is owed twice.
TEST_F(IAPOfferManagerTest, ClaimingTheFreePacksClearsWhatTheyOwed) {
    AddOffer("A", 10, 2);
    Start();
    manager->OnPurchaseSuccess("A", "A.paid0");
    manager->AddMissingRewards(*manager->TryGetOffer("A"));
    ASSERT_EQ(offerStore->GetData().value_or(IAPOfferPlayerData{}).unclaimedOfferRewards.size(), 1u);
    EXPECT_EQ(offerStore->GetData().value_or(IAPOfferPlayerData{}).unclaimedOfferRewards[0].quantity, 2000);
    manager->OnFreeClaimSuccess("A", "A.free0");
    manager->OnFreeClaimSuccess("A", "A.free0");
    EXPECT_EQ(Balance("Coin"), 1000);
    EXPECT_EQ(offerStore->GetData().value_or(IAPOfferPlayerData{}).unclaimedOfferRewards[0].quantity, 1000);
    manager->OnFreeClaimSuccess("A", "A.free1");
    EXPECT_TRUE(offerStore->GetData().value_or(IAPOfferPlayerData{}).unclaimedOfferRewards.empty());
    EXPECT_TRUE(manager->IsOfferFullyClaimed("A"));
    manager->ClearPurchaseState("A");
    EXPECT_TRUE(Saved("A").purchasedPackIds.empty());
}

// A paid order the store hands over again with no popup waiting is recorded and granted through
// the pack's grant in the purchase road's table.
TEST_F(IAPOfferManagerTest, ARedeliveredOrderIsGrantedThroughThePacksGrant) {
    AddOffer("A");
    Start();
    ASSERT_TRUE(Journaled("grant mz.A0"));
    around->Redeliver("mz.A0");
    EXPECT_EQ(Balance("Gem"), 100);
    EXPECT_EQ(Saved("A").purchasedPackIds, std::vector<std::string>{"A.paid0"});
}

TEST_F(IAPOfferManagerTest, StrikeThroughPriceRaisesTheStorePriceByTheDiscount) {
    AddOffer("A").discountRate = 100;
    AddOffer("B").discountRate = 0;
    Start();
    std::string text;
    EXPECT_TRUE(manager->TryGetFakePrice("A", text));
    EXPECT_EQ(text, "$1.98");
    EXPECT_FALSE(manager->TryGetFakePrice("B", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(manager->TryGetFakePrice("missing", text));
}

}  // namespace
