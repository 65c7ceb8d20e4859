#include <gtest/gtest.h>

#include "features/iap_offer/views/iap_offer_free_pack_view.h"
#include "iap_offer_views_scene.h"

namespace {

using namespace IAPOfferViewsScene;

class IAPOfferViewsTest : public IAPOfferViewsSceneTest {};

// The icon shows with the window's time left and opens the popup: one paid pack with the
// store's price, its free pack locked (a press only tells the player to buy first), the back
// key ignored. The purchase grants and hides the close button; 0.3 s later the free pack
// unlocks, a press during its unlock is refused, then its claim grants, and the popup and the
// icon go; once hidden the offer starts a new purchase cycle with its close button back.
TEST_F(IAPOfferViewsTest, ThePaidPackUnlocksTheFreePackWhoseClaimClosesTheOffer) {
    Start(1, 1);
    ASSERT_TRUE(Shown(Icon()));
    EXPECT_EQ(Icon()->_timerText->text().substr(0, 6), "23:59:") << Icon()->_timerText->text();
    ASSERT_NO_FATAL_FAILURE(OpenFromTheIcon());
    EXPECT_EQ(View()->_offerNameText->text(), "Level 10 Offer");
    EXPECT_TRUE(Shown(Paid(0)));
    EXPECT_FALSE(Shown(Paid(1))) << "a slot past the offer's paid packs shows";
    EXPECT_EQ(Paid(0)._purchaseButton->PackageId(), "mz.test.paid1");
    EXPECT_EQ(Paid(0)._rewardContainer->ViewOf(0)->_rewardText->text(), "100");
    EXPECT_TRUE(Shown(Free(0)._lockedOverlay));
    EXPECT_FALSE(Shown(Free(1)));
    EXPECT_TRUE(Shown(View()->_freePacksLockedOverlays[0]));
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(Shown(View()->_fakePriceText)) << "a strike-through price without a discount";

    Claim(0);
    EXPECT_EQ(Toasts(IAPOfferFreePackView::kLockedToastTerm), 1u);
    EXPECT_EQ(Balance("Coin"), 0) << "a locked free pack paid";
    View()->OnBack();
    Frames(0.5);
    EXPECT_TRUE(Shown(View())) << "the back key closed the popup";

    ASSERT_NO_FATAL_FAILURE(Buy(0));
    EXPECT_EQ(around->purchases, std::vector<std::string>{"mz.test.paid1"});
    EXPECT_EQ(Balance("Gem"), 100);
    EXPECT_FALSE(CloseShown()) << "the close button stays while a free pack waits";
    EXPECT_TRUE(Progress().HasPurchasedPack("Paid1"));
    Frames(0.4);
    EXPECT_FALSE(Shown(Paid(0)._purchaseButton)) << "a bought pack still offers its price";
    EXPECT_FALSE(Shown(View()->_freePacksLockedOverlays[0]));
    EXPECT_FALSE(Shown(Free(0)._lockedOverlay));
    ASSERT_FALSE(Free(0).IsInteractable()) << "the free pack's unlock did not play";
    Claim(0);
    EXPECT_EQ(Toasts(IAPOfferFreePackView::kLockedToastTerm), 2u);
    EXPECT_EQ(Balance("Coin"), 0) << "a press during the unlock paid";

    Frames(1);
    ASSERT_TRUE(Free(0).IsInteractable());
    Claim(0);
    EXPECT_EQ(Balance("Coin"), 1000);
    EXPECT_TRUE(Progress().HasClaimedFreePack("Free1"));
    Claim(0);
    EXPECT_EQ(Balance("Coin"), 1000) << "a second press paid again";
    Frames(1);
    EXPECT_FALSE(Shown(View())) << "the popup stays after the last claim";
    EXPECT_FALSE(Shown(Icon())) << "the icon stays after the last claim";
    EXPECT_TRUE(Progress().purchasedPackIds.empty()) << "the purchase cycle was not cleared after the hide";
    EXPECT_TRUE(View()->_closeButtonObject->activeSelf()) << "the next opening would have no close button";
}

// An offer without free packs has nothing to claim once bought: its last purchase closes the
// popup and hides the icon, rather than leaving a popup with no close button and nothing to
// press. Before that, a partly bought offer keeps its close button and the bought pack's slot
// shows it bought.
TEST_F(IAPOfferViewsTest, TheLastPurchaseOfAnOfferWithoutFreePacksClosesIt) {
    Start(2, 0);
    ASSERT_NO_FATAL_FAILURE(OpenFromTheIcon());
    EXPECT_FALSE(Shown(View()->_freePacksSection)) << "the free packs' heading shows for an offer without any";
    EXPECT_FALSE(Shown(Paid(2)));
    ASSERT_NO_FATAL_FAILURE(Buy(0));
    Frames(0.5);
    EXPECT_TRUE(CloseShown());
    EXPECT_FALSE(Shown(Paid(0)._purchaseButton));
    EXPECT_TRUE(Shown(Paid(1)._purchaseButton));
    EXPECT_TRUE(Shown(View())) << "half the offer bought closed the popup";

    ASSERT_NO_FATAL_FAILURE(Buy(1));
    EXPECT_EQ(Balance("Gem"), 200);
    Frames(1);
    EXPECT_FALSE(Shown(View())) << "the fully bought offer's popup stays open";
    EXPECT_FALSE(Shown(Icon()));
    EXPECT_TRUE(View()->_closeButtonObject->activeSelf());
}

}  // namespace
