// A seller moved onto the purchase buttons, in the shipped game with a finger: a daily deal of
// the shop paid with a currency is bought by a tap on its drawn price; the price leaves the
// purse the top bar shows and the saved reward store, the deal's stock goes down in the saved
// deals, and both read back the same after a restart.

#include <gtest/gtest.h>

#include <string>

#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/shop/shop_view.h"
#include "engine/prefs/preferences.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/render_system.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"
#include "ui/reward_fx/i_sprite_handler.h"

using namespace ClaimWalk;
using Orvyn::CoreGame::DailyDeals::CurrencyBasedShopItem;
using Orvyn::CoreGame::DailyDeals::DailyDealsDataHandler;
using Orvyn::CoreGame::Economy::ShopView;

namespace {

// Each walk here follows index 2 through parallel lists: the shop's cards in baseShopItems, the
// offers in currentDealsInfo and the stock in dealPlayerDatas. The checks hold only while these
// lists keep the same order.
class CurrencyPurchaseWalkTest : public ClaimWalkTest {
protected:
    // The shop opened from the map's button (once the start's update bonus is claimed) and
    // scrolled to the daily deals.
    ShopView* OpenTheDeals() {
        if (Open(RewardPopup())) ClaimRewardPopup(RewardPopup());
        TapOn(ButtonUnder(MainRoot("HomeCanvas")->transform(), "ShopButton"), kDt);
        Seconds(1);
        auto* shop = game->FindOne<ShopView>();
        // A gtest ASSERT returns without a value and so cannot stand in a function that returns a
        // pointer. A closed shop therefore gives null, and each test asserts on the result before
        // using it.
        if (!Open(shop)) return nullptr;
        shop->SetScrollToDailyDealForTutorial();
        Seconds(0.3);
        return shop;
    }
};

}  // namespace

TEST_F(CurrencyPurchaseWalkTest, ACurrencyDealIsBoughtByATapOnItsDrawnPriceAndTheTopBarAndSavedFilesAgree) {
    SaveRichPlayer();
    BootToTheMap();
    ShopView* shop = OpenTheDeals();
    ASSERT_NE(shop, nullptr) << "the shop button does not open the shop";
    auto* deals = game->FindOne<DailyDealsDataHandler>();
    ASSERT_NE(deals, nullptr);
    // The cast gives null when the card at index 2 is of another kind, so the assertion below
    // stops the test before the card is used.
    auto* item = dynamic_cast<CurrencyBasedShopItem*>(shop->_dailyDealView->baseShopItems[2].get());
    ASSERT_TRUE(item && Open(item)) << "level 8 shows the first currency deal";
    auto* button = item->_button.get();
    ASSERT_TRUE(button && Open(button));

    // Price, reward and stock are copied before the tap, because the purchase changes the records
    // they come from and the later checks compare against the old values.
    const Orvyn::Foundation::RewardData price = button->CostData();
    const Orvyn::Foundation::RewardData reward = deals->currentDealsInfo[2].rewardData;
    const std::int32_t stock = deals->dealPlayerDatas[2].remainStock;
    ASSERT_GT(price.quantity, 0);
    // Price and reward must be different items. If both were the same one, paying 10 and receiving
    // 4 would move a single stored value by 6, and neither exact check below could hold.
    ASSERT_NE(price.rewardId.stringId, reward.rewardId.stringId);
    // The price as the player reads it: the amount beside the currency's own picture.
    EXPECT_EQ(button->_costText->text(), std::to_string(price.quantity));
    Engine::Sprite* icon = button->_currencyImage->sprite();
    auto* sprites = game->FindOne<Orvyn::UI::ISpriteHandler>();
    ASSERT_TRUE(icon && sprites);
    EXPECT_EQ(icon, sprites->GetItemSprite(price.rewardId.stringId));
    EXPECT_TRUE(icon->imageFile() || !icon->glyph().empty()) << "the currency is drawn as a stand-in tile";
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("purchases") / "currency_deal.png"));

    const long purse = StoredValue(price.rewardId.stringId);
    const long owned = StoredValue(reward.rewardId.stringId);
    // Counter and store have to agree before the tap, so that a difference found afterwards comes
    // from the purchase.
    ASSERT_EQ(CounterText(price.rewardId.stringId), std::to_string(purse));
    TapOn(button, kDt);
    ASSERT_TRUE(StepUntil([&] { return !InFlight(); }, 6.0)) << "the deal's reward never landed";
    // The extra second lets the counter and the button's shake come to rest, since the text and
    // the scale are compared exactly below.
    Seconds(1);
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse - price.quantity);
    EXPECT_EQ(CounterText(price.rewardId.stringId), std::to_string(purse - price.quantity))
        << "the top bar does not show what the purse holds";
    EXPECT_EQ(StoredValue(reward.rewardId.stringId), owned + reward.quantity);
    EXPECT_EQ(deals->dealPlayerDatas[2].remainStock, stock - 1);
    EXPECT_EQ(item->_remainStockText->text(), std::to_string(stock - 1) + " left");
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3::one()) << "the tap's shake settles at one";

    // The handler is looked up again after the restart and no pointer taken earlier is used.
    // Price, reward and stock are copies, so they still serve for the comparison.
    RestartToTheMap();
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse - price.quantity);
    EXPECT_EQ(StoredValue(reward.rewardId.stringId), owned + reward.quantity);
    auto* again = game->FindOne<DailyDealsDataHandler>();
    ASSERT_NE(again, nullptr);
    // The size is asserted first because reading index 2 of a shorter list would be undefined.
    ASSERT_EQ(again->dealPlayerDatas.size(), 4u);
    EXPECT_EQ(again->dealPlayerDatas[2].remainStock, stock - 1) << "the sold unit is back after the restart";
}

TEST_F(CurrencyPurchaseWalkTest, APriceThePurseCannotPayChangesNothingButOpensTheShortageOffer) {
    // Level 8 is the level at which the first currency deal is on show, so the card is there to be
    // tapped and only the purse stands in the way.
    SaveLevelAndBoard(8, nlohmann::json::object());
    SavePurse({.coins = 10, .gems = 1, .energy = 50});
    BootToTheMap();
    ShopView* shop = OpenTheDeals();
    ASSERT_NE(shop, nullptr);
    auto* deals = game->FindOne<DailyDealsDataHandler>();
    auto* item = dynamic_cast<CurrencyBasedShopItem*>(shop->_dailyDealView->baseShopItems[2].get());
    ASSERT_TRUE(deals && item && Open(item));
    const Orvyn::Foundation::RewardData price = item->_button->CostData();
    const std::int32_t stock = deals->dealPlayerDatas[2].remainStock;
    const long purse = StoredValue(price.rewardId.stringId);
    // With a purse that covers the price the tap would simply buy the deal, and the unchanged
    // values expected below would be wrong.
    ASSERT_LT(purse, price.quantity);
    TapOn(item->_button.get(), kDt);
    Seconds(0.3);
    bool told = false;
    // The frame's draw commands are searched, so the message has to be drawn and not merely set on
    // a component. It must begin with "Not enough"; whatever follows those words is left open.
    for (const Engine::DrawCommand& command : Engine::DrawListBuilder::Build().commands)
        told = told || (command.kind == Engine::DrawCommand::Kind::Text && command.text.find("Not enough") == 0);
    EXPECT_TRUE(told) << "the shortage offer says nothing";
    // Waiting on gives a payment that arrives late the time to show up before the values are
    // compared.
    Seconds(1);
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse);
    EXPECT_EQ(CounterText(price.rewardId.stringId), std::to_string(purse));
    EXPECT_EQ(deals->dealPlayerDatas[2].remainStock, stock);
    EXPECT_NE(Engine::PlayerPrefs::GetString("DailyDeals", "").find(R"("remainStock":)" + std::to_string(stock)),
              std::string::npos);
}

// The currency deal bought down to its last unit gives its place to the sold-out sign: the player
// reads "Sold out" where the price was, and a tap on it takes nothing, grants nothing and saves
// nothing.
TEST_F(CurrencyPurchaseWalkTest, ACurrencyDealBoughtOutShowsItsSoldOutSignWhoseTapChangesNothing) {
    SaveRichPlayer();
    BootToTheMap();
    ShopView* shop = OpenTheDeals();
    ASSERT_NE(shop, nullptr);
    auto* deals = game->FindOne<DailyDealsDataHandler>();
    auto* item = dynamic_cast<CurrencyBasedShopItem*>(shop->_dailyDealView->baseShopItems[2].get());
    ASSERT_TRUE(deals && item && Open(item));
    const Orvyn::Foundation::RewardData price = item->_button->CostData();
    const std::string reward = deals->currentDealsInfo[2].rewardData.rewardId.stringId;
    // The count is read once, so a stock of 3 gives three taps. Each waits for its reward to land
    // and the button to settle before the next one.
    for (std::int32_t left = deals->dealPlayerDatas[2].remainStock; left > 0; --left) {
        TapOn(item->_button.get(), kDt);
        ASSERT_TRUE(StepUntil([&] { return !InFlight(); }, 6.0)) << "the deal's reward never landed";
        Seconds(0.5);
    }
    // Zero here proves that every tap took one unit; a single lost tap would leave 1.
    ASSERT_EQ(deals->dealPlayerDatas[2].remainStock, 0);
    auto* sign = item->_outOfStockGO.get();
    ASSERT_TRUE(sign && Open(sign)) << "no sign where the price was";
    EXPECT_FALSE(DrawnCentreOf(item->_button->gameObject())) << "the price of a sold-out deal is still drawn";
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    bool read = false;
    for (const Engine::DrawCommand& command : frame.commands) {
        if (command.kind != Engine::DrawCommand::Kind::Text || TestDrawn::Shown(command) != "Soldout") continue;
        // Draw rectangles measure y from the top and the hit test from the bottom, so y is
        // flipped: in a frame 1000 high, a centre at 300 is probed at 700.
        const Engine::Vector2 at(command.rect.center().x, static_cast<float>(frame.height) - command.rect.center().y);
        // The words count only if a tap at their centre would be handled by the sign, so text
        // lying under another tappable object does not pass.
        read = read || HitAt(at).clickHandler == sign->gameObject();
    }
    EXPECT_TRUE(read) << "\"Sold out\" is not drawn whole on the sign";

    const long purse = StoredValue(price.rewardId.stringId);
    const long owned = StoredValue(reward);
    // The whole saved text is kept, so a change to any deal's record shows, not just one to this
    // deal's stock.
    const std::string saved = Engine::PlayerPrefs::GetString("DailyDeals", "");
    TapOn(sign, kDt);
    Seconds(1);
    EXPECT_FALSE(InFlight());
    EXPECT_EQ(StoredValue(price.rewardId.stringId), purse);
    EXPECT_EQ(CounterText(price.rewardId.stringId), std::to_string(purse));
    EXPECT_EQ(StoredValue(reward), owned);
    EXPECT_EQ(deals->dealPlayerDatas[2].remainStock, 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("DailyDeals", ""), saved);
    EXPECT_TRUE(Open(sign));
}
