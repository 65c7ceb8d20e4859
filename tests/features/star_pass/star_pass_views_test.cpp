// The star pass's faces over the pass P1 (cards of 10, 20 and 30 points; coins free, gems
// premium) built by their templates: the window's fill, which alone turns pending points into
// levels, its claims and the premium purchase; the two buttons; the offer; and the end popups,
// which hand each reached reward out once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/construction_scope.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/star_pass/star_pass_prefabs.h"
#include "star_pass_scene.h"

using namespace StarPassScene;

namespace {

using Levels = std::vector<std::int32_t>;

class StarPassViewsTest : public StarPassSceneTest {
protected:
    StarPassView* view = nullptr;
    StarPassPurchaseOfferPopUp* offer = nullptr;
    StarPassLastChanceView* lastChanceView = nullptr;
    StarPassUnclaimedRewardView* unclaimedView = nullptr;
    StarPassMetaButton* metaButton = nullptr;
    StarPassCoreButton* coreButton = nullptr;

    void SetUp() override {
        StarPassSceneTest::SetUp();
        withViews = false;
    }

    // The scene of the handler's tests with the real views in place of its stand-ins.
    void StartWithViews() {
        Start();
        around->queued.clear();  // the tutorial's window
        {
            // Built as a scene is, so the components wake with their references set.
            Engine::ConstructionScope scope;
            Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            Engine::Transform* c = canvas->transform();
            view = StarPassPrefabs::BuildStarPassView(c);
            offer = StarPassPrefabs::BuildPurchaseOfferPopUp(c);
            lastChanceView = StarPassPrefabs::BuildLastChanceView(c);
            unclaimedView = StarPassPrefabs::BuildUnclaimedRewardView(c);
            metaButton = StarPassPrefabs::BuildMetaButton(c, {0, 1}, {90, -280});
            coreButton = StarPassPrefabs::BuildCoreButton(c, {0.5f, 0}, {0, 90});
        }
        pass->CacheReference(view, true);
        for (Orvyn::KestrunFramework::CustomBehaviour* b : std::vector<Orvyn::KestrunFramework::CustomBehaviour*>{
                 offer, lastChanceView, unclaimedView, metaButton, coreButton})
            pass->CacheReference(b, true);
        // The buttons wake with the pass running, and the handler shows the map's at the start.
        coreButton->gameObject()->SetActive(false);
        coreButton->gameObject()->SetActive(true);
        metaButton->gameObject()->SetActive(false);
        metaButton->gameObject()->SetActive(true);
        metaButton->ShowButton(pass->CurruntPassEndTime());
    }

    // Frames until the window's animation is over (the tap blocker is released).
    void Settle(int seconds = 20) {
        for (int i = 0; i < seconds * 10 && view->IsAnimating(); ++i) Engine::Step(0.1);
        Engine::Step(0.1);
    }
    void OpenWindow() {
        view->ShowView();
        Settle();
    }
    static void Frames(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) Engine::Step(0.1);
    }
    std::string BarText() const { return view->_starFillText->text(); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
    static void Tap(Engine::Button* button) { button->Press(); }
    // A free player with 3 reached levels and 1 free claim: the last chance lists the 3
    // premium rewards; closing it leads to the 2 free ones, buying to those and the 3 premium
    // ones. The claim pays them once and ends the pass without recording claims.
    void EndWithPopups(bool buys);
    std::vector<int> Tiles(const std::vector<Engine::Ref<PassUIRewardItem>>& tiles) const {
        std::vector<int> amounts;
        for (const auto& tile : tiles) amounts.push_back(tile->Reward().quantity);
        return amounts;
    }
};

}  // namespace

// The documented fill: a fresh pass (-1 and 1 pending) and 35 points earned before the first
// opening. Only the opened window applies them: 11 leave for level 1 (25 left), 20 for level 2
// (5 left), and the last level completes at once (30 leave: -25 left), "Full". All three slot
// bars fill and every slot shows its free claim; the record on disk says the same.
TEST_F(StarPassViewsTest, OnlyTheWindowsFillTurnsPendingPointsIntoLevelsWithTheLastLevelCompletedAtOnce) {
    StartWithViews();
    EarnStars(35);
    Engine::Step(5.0);
    EXPECT_EQ(data->GetCurrentIndex(), 0) << "earning alone applies nothing";
    EXPECT_EQ(data->GetRemainingPointToAdd(), 36);

    view->ShowView();
    EXPECT_TRUE(view->IsAnimating());
    Engine::Step(0.1);
    Engine::Step(1.7);  // the first bar: 0 -> 35 of 10
    EXPECT_EQ(data->GetCurrentIndex(), 1);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 25);
    EXPECT_EQ(BarText(), "25/20");
    // A kill now reloads level 1 with none of level 0's points in it.
    EXPECT_NE(Saved(StarPassDataHandler::kId).find("\"currentSlotIndex\":1,\"currentProgress\":0,"), std::string::npos)
        << Saved(StarPassDataHandler::kId);
    Settle();

    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(data->GetCurrentIndex(), 3);
    EXPECT_EQ(data->GetCurrentPoint(), 0);
    EXPECT_EQ(data->GetRemainingPointToAdd(), -25);
    EXPECT_EQ(BarText(), "Full");
    EXPECT_FALSE(Shown(view->_levelTextParent));
    for (int level = 0; level < 3; ++level) {
        StarPassSlotView* slot = view->Slot(level);
        EXPECT_TRUE(slot->IsApplied()) << level;
        EXPECT_TRUE(slot->GetFreeCardView()->IsClaimButtonShown()) << level;
        EXPECT_FALSE(slot->GetPremiumCardView()->IsClaimButtonShown()) << level << " is locked";
        EXPECT_TRUE(slot->GetPremiumCardView()->IsLocked()) << level;
    }
    StarPassDataHandler reread;
    reread.starPassDataSO = data->starPassDataSO;
    ASSERT_TRUE(reread.SetSaveData(Saved(StarPassDataHandler::kId)));
    EXPECT_EQ(reread.GetCurrentIndex(), 3);
    EXPECT_EQ(reread.GetRemainingPointToAdd(), -25);
}

// Fewer points than the level needs stay in the level; a second opening without pending
// points plays nothing; one at the last level shows "Full" and applies nothing.
TEST_F(StarPassViewsTest, OpeningsWithoutALevelOrAtTheLastLevelApplyNoLevel) {
    StartWithViews();
    EarnStars(4);
    OpenWindow();
    EXPECT_EQ(data->GetCurrentIndex(), 0);
    EXPECT_EQ(data->GetCurrentPoint(), 4);
    EXPECT_EQ(data->GetRemainingPointToAdd(), 0);
    EXPECT_EQ(BarText(), "4/10");

    view->HideView();
    view->ShowView();
    EXPECT_FALSE(view->IsAnimating()) << "nothing pending";
    Settle();
    EXPECT_EQ(data->GetCurrentPoint(), 4);
    EXPECT_EQ(BarText(), "4/10");

    view->HideView();
    EarnStars(26);  // 30: level 0 (10) and level 1 (20) reached, level 2 (the last) current
    OpenWindow();
    ASSERT_EQ(data->GetCurrentIndex(), 3) << "reached within the chain, the last level completes";
    view->HideView();
    EarnStars(7);
    OpenWindow();
    EXPECT_EQ(BarText(), "Full");
    EXPECT_EQ(data->GetRemainingPointToAdd(), -23) << "past the end nothing more is applied";
}

// The back key waits for the fill; the close button closes at once, in the bar's fill or in
// the slots' after it, and the next opening finishes the work with its input free again.
TEST_F(StarPassViewsTest, TheBackKeyWaitsForTheFillAndTheCloseButtonAlwaysCloses) {
    struct Case {
        double closeAfter;
        int levelAfter;
    };
    // 15 points fill level 0 (-1 + 1 + 15 of 10); 15 more fill level 1 (5 + 15 of 20) and so
    // reach the last level, which completes at once.
    for (const Case& c : {Case{0.5, 1}, Case{2.0, 3}}) {
        SCOPED_TRACE(c.closeAfter);
        if (!view) StartWithViews();
        EarnStars(15);
        const int level = data->GetCurrentIndex();
        const double closeAfter = c.closeAfter;
        view->ShowView();
        Engine::Step(0.1);
        Engine::Step(closeAfter);
        view->OnBack();
        EXPECT_TRUE(view->IsActive());
        view->OnCloseClick();
        EXPECT_FALSE(view->IsActive());
        Engine::Step(3.0);
        OpenWindow();
        EXPECT_EQ(data->GetCurrentIndex(), c.levelAfter);
        EXPECT_TRUE(view->Slot(level)->IsApplied());
        EXPECT_TRUE(view->Slot(level)->GetFreeCardView()->IsClaimButtonShown());
        EXPECT_FALSE(view->IsAnimating());
        view->OnBack();
        EXPECT_FALSE(view->IsActive());
    }
}

// A free claim pays the coins and records the level in the same tap; a second tap pays
// nothing; the premium claim appears with the purchase, on applied levels only.
TEST_F(StarPassViewsTest, ClaimsPayOnceAndRecordTheLevelAndThePurchaseUnlocksThePremiumCards) {
    StartWithViews();
    EarnStars(10);  // level 0 reached (10)
    OpenWindow();
    StarPassFreeCardView* free = view->Slot(0)->GetFreeCardView();
    ASSERT_TRUE(free->IsClaimButtonShown());
    const int coins = Balance("Coin");
    Tap(free->_claimButton.get());
    Tap(free->_claimButton.get());
    EXPECT_EQ(Balance("Coin"), coins + 10);
    EXPECT_EQ(around->snapshot, (std::vector<std::string>{"free Coinx10"})) << "the snapshot missed the claim";
    EXPECT_EQ(around->giftRefreshes, 1) << "the gift stack beside the board was not refreshed";
    EXPECT_TRUE(data->PlayerData()->claimedLevelForFree == Levels{0});
    EXPECT_NE(Saved(StarPassDataHandler::kId).find("\"claimedLevelForFree\":[0]"), std::string::npos);
    EXPECT_NE(Saved(rewards->GetId()).find("\"Coin\":" + std::to_string(coins + 10)), std::string::npos)
        << Saved(rewards->GetId());
    Engine::Step(1.0);
    EXPECT_FALSE(free->IsClaimButtonShown());
    EXPECT_TRUE(free->IsTickShown());

    pass->PurchasePremium(false);
    EXPECT_FALSE(Shown(view->_activateButton));
    EXPECT_TRUE(Shown(view->_activeText));
    Engine::Step(1.0);
    EXPECT_FALSE(view->Slot(0)->GetPremiumCardView()->IsLocked());
    EXPECT_TRUE(view->Slot(0)->GetPremiumCardView()->IsClaimButtonShown());
    EXPECT_FALSE(view->Slot(1)->GetPremiumCardView()->IsClaimButtonShown()) << "level 1 is not applied";
    const int gems = Balance("Gem");
    Tap(view->Slot(0)->GetPremiumCardView()->_claimButton.get());
    EXPECT_EQ(Balance("Gem"), gems + 1);
    EXPECT_EQ(around->snapshot.back(), "premium Gemx1");
    EXPECT_TRUE(data->PlayerData()->claimedLevelForPremium == Levels{0});
}

// The map's button counts down and hides itself at the end; the board's stays and, with the
// end queued, its tap runs the end flow and opens no window. Their dots follow the rewards.
TEST_F(StarPassViewsTest, TheButtonsFollowThePassAndTheBoardsLeadsToTheQueuedEnd) {
    SetClock(May(7, 23, 59, 50));
    StartWithViews();
    EXPECT_TRUE(metaButton->IsShown());
    EXPECT_TRUE(coreButton->IsShown());
    EXPECT_FALSE(Shown(metaButton->notificationIcon));
    EarnStars(10);
    EXPECT_TRUE(Shown(metaButton->notificationIcon)) << "a reached level is a reward to claim";

    around->onBoard = true;
    Pass(15);
    EXPECT_FALSE(metaButton->IsShown()) << "its countdown ended";
    EXPECT_TRUE(coreButton->IsShown());
    ASSERT_TRUE(pass->IsPassFinishInQueue());
    Tap(coreButton->_button->GetComponent<Engine::Button>());
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(around->queued.size(), 1u) << "the last chance waits in the queue";
}

void StarPassViewsTest::EndWithPopups(bool buys) {
    StartWithViews();
    EarnStars(59);
    OpenWindow();
    Tap(view->Slot(0)->GetFreeCardView()->_claimButton.get());
    view->HideView();
    around->queued.clear();

    pass->GiveLastActivatedPassReward();
    around->OpenQueued();
    ASSERT_TRUE(lastChanceView->IsActive());
    EXPECT_EQ(Tiles(lastChanceView->passUIRewardItems), (std::vector<int>{1, 2, 3}));
    if (buys) {
        Tap(lastChanceView->_iapButton->_button.get());
        EXPECT_TRUE(data->IsPremiumPassPurchased());
        EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    } else {
        lastChanceView->OnCloseButtonClick();
    }
    around->OpenQueued();
    ASSERT_TRUE(unclaimedView->IsActive());
    EXPECT_EQ(Tiles(unclaimedView->passUIRewardItems),
              buys ? (std::vector<int>{20, 30, 1, 2, 3}) : (std::vector<int>{20, 30}));

    const int coins = Balance("Coin");
    const int gems = Balance("Gem");
    around->snapshot.clear();
    around->flights.clear();
    Tap(unclaimedView->claimButton.get());
    Tap(unclaimedView->claimButton.get());
    EXPECT_EQ(Balance("Coin"), coins + 50);
    EXPECT_EQ(Balance("Gem"), gems + (buys ? 6 : 0));
    // Both tracks reported (the premium one empty without the purchase), then the final text.
    EXPECT_EQ(around->snapshot,
              (std::vector<std::string>{"free Coinx20 Coinx30", buys ? "premium Gemx1 Gemx2 Gemx3" : "premium",
                                        "capture cleared"}));
    EXPECT_EQ(around->flights.size(), buys ? 5u : 2u);
    EXPECT_EQ(around->flights.front(), "currency Coin 5");
    EXPECT_TRUE(data->IsPassEnded());
    EXPECT_TRUE(data->PlayerData()->claimedLevelForFree == Levels{0}) << "claims are not recorded";
    Engine::Step(2.0);
    EXPECT_FALSE(unclaimedView->IsActive());

    // The pass has ended: no second end flow, and the view pays nothing if asked again.
    pass->GiveLastActivatedPassReward();
    EXPECT_TRUE(around->queued.empty());
    unclaimedView->SetData(*data->PlayerData(), {});
    Tap(unclaimedView->claimButton.get());
    EXPECT_EQ(Balance("Coin"), coins + 50);
}

TEST_F(StarPassViewsTest, TheEndPopupsPayTheFreeRewardsOnceWhenTheLastChanceIsClosed) { EndWithPopups(false); }

// The unclaimed rewards' flights: a gift to the stack beside the board while the board shows,
// else to the play button; a card pack to the pack view.
TEST_F(StarPassViewsTest, TheUnclaimedGiftsFlyToWhereTheyAreKeptAndPacksToThePackView) {
    asset->starPassSlotDataSos[0].starPassCardDatas[0] = Card(10, "1_Pizza", 1, "Pack1", 1);
    StartWithViews();
    pass->PurchasePremium(false);
    EarnStars(10);
    OpenWindow();
    view->HideView();
    for (const bool onBoard : {true, false}) {
        SCOPED_TRACE(onBoard ? "on the board" : "on the map");
        around->onBoard = onBoard;
        around->flights.clear();
        unclaimedView->SetData(*data->PlayerData(), {});
        unclaimedView->ShowView();
        Engine::Step(0.5);
        Tap(unclaimedView->claimButton.get());
        EXPECT_EQ(around->flights, (std::vector<std::string>{onBoard ? "gift 1_Pizza" : "play 1_Pizza", "pack Pack1"}));
        Engine::Step(2.0);
    }
}
TEST_F(StarPassViewsTest, TheEndPopupsPayBothTracksOnceWhenTheLastChanceSells) { EndWithPopups(true); }

// The offer: the chef pass bought through the store adds the premium track, its extra gems and
// a VIP count; the super pass bought by an owner of the premium track adds no extra rewards
// and counts Plus once, for the daily-task premium that was new. A failed super pass closes
// the offer; a failed chef pass leaves it open.
TEST_F(StarPassViewsTest, TheOfferSellsTheTwoPassesThroughTheStore) {
    StartWithViews();
    offer->ShowView();
    EXPECT_EQ(offer->_chefPassPurchaseButton->PackageId(), "mz.chefpass");
    EXPECT_EQ(offer->_superPassPurchaseButton->PackageId(), "mz.superpass");
    const int gems = Balance("Gem");
    Tap(offer->_chefPassPurchaseButton->_button.get());
    EXPECT_TRUE(Journaled("buy mz.chefpass"));
    EXPECT_TRUE(data->IsPremiumPassPurchased());
    EXPECT_EQ(Balance("Gem"), gems + 20);
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    Frames(2.0);
    EXPECT_FALSE(offer->IsActive()) << "closed after the rewards flew off";

    offer->ShowView();
    Tap(offer->_superPassPurchaseButton->_button.get());
    EXPECT_TRUE(data->IsDailyTaskPremiumPurchased());
    EXPECT_EQ(Balance("Gem"), gems + 20) << "no extra rewards with the super pass";
    EXPECT_EQ(data->PlusPurchasesLifetime(), 1);
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    Frames(2.0);

    around->purchaseSucceeds = false;
    offer->ShowView();
    Tap(offer->_chefPassPurchaseButton->_button.get());
    EXPECT_TRUE(offer->IsActive());
    Tap(offer->_superPassPurchaseButton->_button.get());
    EXPECT_FALSE(offer->IsActive());
    EXPECT_EQ(data->PlusPurchasesLifetime(), 1);
}
