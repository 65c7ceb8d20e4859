// The shop's deals in the shipped game, with a finger: the free daily deal taken and sold out,
// a flash-sale deal bought for its price and the sale redrawn for gems, the one-time offer
// opened from its map-screen button; the stock read back from the saved preferences and kept
// across a restart on the same day.

#include <gtest/gtest.h>

#include <string>

#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/offers/one_time_offer.h"
#include "economy/shop/shop_view.h"
#include "engine/render/render_system.h"
#include "gameflow/home/home_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "platform/services.h"
#include "platform/store/embedded_store_service.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/late_views.h"
#include "ui/guards/purchase_fail_popup.h"
#include "ui/reward_popup/reward_collection_popup.h"

using namespace BoardWalk;
using Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler;
using Orvyn::CoreGame::DailyDeals::FlashSaleHandler;
using Orvyn::CoreGame::Economy::OneTimeOffer;
using Orvyn::CoreGame::Economy::ShopView;

namespace {

// Taps and looks shared by both walks of the deals. The helpers hold no state of their own: each
// finds the shop or the home screen in the running game at the moment of the call, so they also
// work after a restart.
class DealsWalkTest : public BoardWalkTest {
protected:
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("economy") / (name + ".png")));
    }
    // Gives null both when the tap made no shop and when the shop exists but is hidden, so a
    // caller asserts on the result before reaching into its sections. The second of frames lets
    // the opening settle before the look.
    ShopView* OpenShop() {
        Click(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
        Seconds(1);
        auto* shop = View<ShopView>();
        return shop && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
    }
    // The shop scrolled so the section's middle is in view.
    static void ScrollTo(ShopView* shop, float normalised) {
        // Only the vertical share changes; the frames after it let the new position be drawn
        // before a screenshot or a tap relies on it.
        shop->_scrollRect->SetNormalizedPosition({0, normalised});
        Seconds(0.2);
    }
    // A missing home view or a missing dot counts as not drawn, the same as a hidden dot.
    bool ShopDotDrawn() const {
        auto* home = View<Orvyn::CoreGame::HomeView>();
        return home && home->_shopNotificationDot && home->_shopNotificationDot->activeInHierarchy();
    }
};

}  // namespace

// One walk in a fixed order: the slot is checked while the shop is still unbuilt, the free deal is
// taken, then a flash-sale deal, then the sale is redrawn, and the restart comes last. Each step
// reads its balances just before its tap, so an earlier step's spending or reward does not enter a
// later sum.
TEST_F(DealsWalkTest, TheFreeDealAndAFlashSaleDealAreBoughtByTapsAndStaySoldOutOnTheSameDay) {
    SaveRichPlayer();
    ToTheMap();
    // The shop waits in its slot until the button's tap; the map's dot is the deals' own.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("ShopView");
    ASSERT_NE(slot, nullptr) << "the shop has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the shop it did not show";
    EXPECT_TRUE(ShopDotDrawn()) << "the free deal waits, but the shop's dot is not drawn";
    ShopView* shop = OpenShop();
    ASSERT_NE(shop, nullptr) << "the shop button does not open the shop";
    EXPECT_TRUE(slot->IsBuilt());
    ASSERT_TRUE(shop->_dailyDealSection->gameObject()->activeInHierarchy()) << "level 8 opens the daily deals";
    auto* deals = View<DailyDealsDataHandler>();
    ASSERT_NE(deals, nullptr);
    // The count is asserted, not just expected, because the code below indexes the first deal and
    // the matching shop items.
    ASSERT_EQ(deals->dealPlayerDatas.size(), 4u);
    EXPECT_TRUE(deals->IsFreeDealAvailable());
    // Made late, the sections draw the deals and stock in hand, as a shop made at the start did.
    for (std::size_t i = 0; i < deals->dealPlayerDatas.size(); ++i) {
        // Shop item and player data are paired by position: item 0 draws deal 0. A remaining stock
        // of 1 must read "1 left".
        Orvyn::CoreGame::DailyDeals::BaseShopItem* item = shop->_dailyDealView->baseShopItems[i].get();
        ASSERT_TRUE(item && item->gameObject()->activeInHierarchy()) << "deal " << i;
        EXPECT_EQ(item->_remainStockText->text(), std::to_string(deals->dealPlayerDatas[i].remainStock) + " left")
            << "deal " << i;
    }

    shop->SetScrollToDailyDealForTutorial();
    Seconds(0.3);
    Screenshot("daily_deals");
    auto* free = shop->_dailyDealView->baseShopItems[0].get();
    ASSERT_TRUE(free->gameObject()->activeInHierarchy());
    // The reward is drawn, so the test takes its id and quantity from the handler instead of
    // naming a currency. Holding 500 with a quantity of 50 must give 550 after the tap.
    const std::string reward = deals->currentDealsInfo[0].rewardData.rewardId.stringId;
    const long before = Purse(reward);
    Click(ButtonUnder(free, "PurchaseButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Purse(reward), before + deals->currentDealsInfo[0].rewardData.quantity);
    EXPECT_TRUE(free->_outOfStockGO->gameObject()->activeInHierarchy());
    EXPECT_FALSE(free->_basePurchaseButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(free->_remainStockText->text(), "0 left");
    // The saved text is searched for a stock of exactly zero; a stock of 10 is written as :10 and
    // does not match. The search does not tell which deal ran out, which is why the handler is
    // asked about the free one on the next line.
    EXPECT_NE(Engine::PlayerPrefs::GetString("DailyDeals", "").find(R"("remainStock":0)"), std::string::npos);
    EXPECT_FALSE(deals->IsFreeDealAvailable());

    auto* sale = View<FlashSaleHandler>();
    ASSERT_NE(sale, nullptr);
    ASSERT_TRUE(sale->IsLoaded());
    ASSERT_TRUE(shop->_flashSaleView->gameObject()->activeInHierarchy()) << "level 8 opens the flash sale";
    ScrollTo(shop, 0.0f);
    Screenshot("flash_sale");
    // The view may hold more items than the sale has deals, so the visible ones are counted before
    // the loop pairs them by index with the saved stocks.
    ASSERT_EQ(shop->_flashSaleView->GetVisibleDealCount(), sale->currentDealsInfo.size());
    for (std::size_t i = 0; i < sale->currentDealsInfo.size(); ++i)
        EXPECT_EQ(shop->_flashSaleView->flashSaleShopItems[i]->_remainStockText->text(),
                  std::to_string(sale->flashSalePlayerData.flashSaleDealInfos[i].stock) + " left")
            << "flash sale deal " << i;
    EXPECT_TRUE(shop->_flashSaleView->_remainingTimerClock->gameObject()->activeInHierarchy());
    auto* first = shop->_flashSaleView->flashSaleShopItems[0].get();
    // A copy, not a reference: the price and the full stock stay at hand for the checks after the
    // tap, whatever the handler does to its list. With a stock of 3 the saved stock must become 2
    // and the label "2 left".
    const auto deal = sale->currentDealsInfo[0];
    const std::string currency = deal.purchaseData.rewardId.stringId;
    const long purse = Purse(currency);
    Click(ButtonUnder(first, "PurchaseButton"), kDt);
    Seconds(0.5);
    // A board item flies as a single reward behind a tap blocker; the next tap waits for it.
    const auto blocker = [] { return MainRoot("Canvas")->transform()->Find("Fx/RewardFx/TapBlocker"); };
    // The blocker is looked up anew on each check; an absent one and a hidden one both end the
    // wait, and six seconds with neither fail the test.
    ASSERT_TRUE(StepUntil([&] { return !blocker() || !blocker()->gameObject()->activeInHierarchy(); }, 6.0));
    EXPECT_EQ(Purse(currency), purse - deal.purchaseData.quantity);
    EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[0].stock, deal.stock - 1);
    EXPECT_EQ(first->_remainStockText->text(), std::to_string(deal.stock - 1) + " left");

    // Read after the deal is paid for, so that a deal priced in gems is not counted again in the
    // redraw's cost.
    const long gems = Purse("Gem");
    const std::int32_t window = sale->flashSalePlayerData.todayRefreshCount;
    Click(ButtonUnder(shop->_flashSaleView.get(), "RefreshByGems"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Purse("Gem"), gems - sale->refreshCost.quantity);
    // A redraw paid with gems leaves today's refresh count where it was.
    EXPECT_EQ(sale->flashSalePlayerData.todayRefreshCount, window);
    // The redraw fills the stocks again: the first position, one short after the purchase above,
    // is back at the full stock of whichever deal now stands there.
    for (std::size_t i = 0; i < sale->currentDealsInfo.size(); ++i)
        EXPECT_EQ(sale->flashSalePlayerData.flashSaleDealInfos[i].stock, sale->currentDealsInfo[i].stock) << i;
    Click(ButtonUnder(shop, "CloseButton"), kDt);
    Seconds(1);

    // From here on the handler and the slot are looked up again; the pointers taken above belong
    // to the run before the restart.
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(1);
    EXPECT_FALSE(View<DailyDealsDataHandler>()->IsFreeDealAvailable()) << "the same day keeps the free deal sold out";
    ASSERT_NE(ShippedGame::LateViewSlot("ShopView"), nullptr);
    EXPECT_FALSE(ShippedGame::LateViewSlot("ShopView")->IsBuilt());
    // The shop is still unbuilt at this point, so the dot's state has to come from the saved deals
    // and not from an opened shop.
    EXPECT_FALSE(ShopDotDrawn()) << "the sold-out free deal still draws the shop's dot";
}

// The one-time offer opens from its map button; a purchase the player cancels on the store's side
// changes nothing, and one the store confirms grants the offer once.
TEST_F(DealsWalkTest, TheOneTimeOfferOpensFromItsMapButtonAndIsBoughtFromTheStore) {
    SaveRichPlayer();
    ToTheMap();
    // The popup waits in its slot while the start shows its button; the button's tap makes it.
    Orvyn::UI::LazyView* slot = ShippedGame::LateViewSlot("OneTimeOffer");
    ASSERT_NE(slot, nullptr) << "the one-time offer has no slot";
    EXPECT_FALSE(slot->IsBuilt()) << "the start made the one-time offer it did not show";
    // The button belongs to the home canvas and not to the popup, so it can be found and tapped
    // while the popup is still unbuilt.
    Engine::Button* button = ButtonUnder(MainRoot("HomeCanvas")->transform(), "OneTimeOfferButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << "level 8 shows the offer's button";
    Click(button, kDt);
    EXPECT_TRUE(slot->IsBuilt()) << "the button's tap made no popup";
    auto* offer = View<OneTimeOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_eventAnnoucmentButton.get(), button->gameObject()) << "the made popup does not hold its button";
    Seconds(1);
    ASSERT_TRUE(offer->gameObject()->activeInHierarchy());
    Screenshot("one_time_offer");
    // The purchase outcome can be set only on the embedded store, so the general store service is
    // cast to it; any other store gives null and ends the test here.
    auto store = std::dynamic_pointer_cast<Platform::EmbeddedStoreService>(Platform::Services::Store());
    ASSERT_TRUE(store);
    Platform::EmbeddedStoreOptions options = store->Options();
    options.outcome = Platform::PurchaseOutcome::Cancel;
    store->SetOptions(options);
    // One reading serves both tries: the cancelled purchase must leave it equal, the confirmed one
    // must raise it.
    const long gems = Purse("Gem");
    Click(ButtonUnder(offer, "PurchaseButton"), kDt);
    Seconds(0.5);
    EXPECT_EQ(Purse("Gem"), gems);
    // The offer must survive the refusal, since the second try below taps the same purchase
    // button.
    EXPECT_TRUE(offer->CanOfferShow());
    auto* failed = View<Orvyn::UI::PurchaseFailPopUp>();
    ASSERT_TRUE(failed && failed->gameObject()->activeInHierarchy()) << "the store's refusal is told";
    Click(ButtonUnder(failed, "OkButton"), kDt);
    Seconds(0.3);
    EXPECT_FALSE(failed->gameObject()->activeInHierarchy());

    options.outcome = Platform::PurchaseOutcome::Success;
    // The options are a local copy, so the new outcome counts only once it is handed back to the
    // store.
    store->SetOptions(options);
    Click(ButtonUnder(offer, "PurchaseButton"), kDt);
    Seconds(1);
    EXPECT_GT(Purse("Gem"), gems);
    EXPECT_FALSE(offer->CanOfferShow()) << "offered once";
}
