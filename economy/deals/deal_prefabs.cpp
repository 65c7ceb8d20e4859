/*
 * Builds the deal sections and the one-time offer popup in code, together with the deal data they
 * sell. The Fill functions add a view to a given section object, create its cards and buttons, and
 * store references to them in the view's and items' fields; they bind no deals, which is left to
 * the views at run time. The small helpers at the top give the cards a common look. Slot data and
 * cards are matched by position, so DailyDealSlots and FillDailyDealSection have to change
 * together. BuildOneTimeOffer is also entered in the view catalogue, so the popup can be made by
 * its key.
 */
#include "economy/deals/deal_prefabs.h"

#include "economy/deals/base_shop_item.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/economy_prefabs.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/offers/one_time_offer.h"
#include "economy/packages/package_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "persistence/rewards/currency_constants.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::DailyDeals::DealPrefabs {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Foundation::RewardData;
using Persistence::CurrencyConstants;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// The deals' purchase data assets: one for every free deal, one for every advert deal, one per
// currency price.
constexpr const char* kFreeDeal = "purchases/free";
constexpr const char* kAdDeal = "purchases/ad";

// Takes the purchase data as a key and wraps it in a reference. The key has to name data of the
// kind that the slot's shop item sells, or the item shows the deal as out of stock.
DailyDealInfo Deal(std::string id, std::int32_t stock, RewardData reward, std::int32_t weight,
                   std::string purchaseData) {
    DailyDealInfo info;
    info.dealId = std::move(id);
    info.stock = stock;
    info.rewardData = std::move(reward);
    info.probability = weight;
    info.purchaseDataSO = CommonPurchaseSystem::PurchaseDataRef(std::move(purchaseData));
    return info;
}

// The reward is fixed at one piece of the item, while stock is how many times the deal can be
// bought: "Cheap1" offers one "2_Pizza" at a time, three times over, for 150 coins each.
FlashSaleDealInfo SaleDeal(std::string id, std::string item, std::int32_t stock, RewardData price) {
    return FlashSaleDealInfo{std::move(id), stock, RewardData(std::move(item), 1), std::move(price)};
}

Engine::Image* Picture(GameObject* card, Vector2 position, Vector2 size) {
    Engine::Image* image = Paint(Node("Item", card->transform(), {0.5f, 0.5f}, position, size), Engine::Color::white());
    // The picture is only for show, so it is kept from catching taps.
    image->SetRaycastTarget(false);
    return image;
}

// A currency price button: the currency's picture and the amount.
CommonPurchaseSystem::CurrencyBasedPurchaseButton* PriceButton(Engine::Transform* parent, Vector2 position,
                                                               Vector2 size) {
    // Named "PurchaseButton" and anchored to the parent's bottom centre; a caller that uses it for
    // something else has to rename it, as the flash sale's refresh button does.
    return CommonPurchaseSystem::PurchaseButtonParts::CurrencyButton("PurchaseButton", parent, {0.5f, 0}, position,
                                                                     size, UI::Palette::kShopGreen);
}

// What stands in a sold-out deal's place: a button that only sounds, saying so.
CommonPurchaseSystem::OutOfStockButton* SoldOut(Engine::Transform* parent, Vector2 position, Vector2 size) {
    auto* sold = CommonPurchaseSystem::PurchaseButtonParts::LabelledButton<CommonPurchaseSystem::OutOfStockButton>(
        "OutOfStock", parent, {0.5f, 0}, position, size, "Sold out", UI::Palette::kWarmGrey);
    // Starts hidden, since it occupies the same spot as the purchase button and only one of the
    // two should be seen.
    sold->gameObject()->SetActive(false);
    return sold;
}

// Builds the parts that the daily-deal cards share. Item has to derive from BaseShopItem, whose
// fields are filled here. The purchase button is left to the caller because its type depends on
// how the deal is paid; until it is set, _basePurchaseButton is empty.
template <class Item>
Item* DealCard(Engine::Transform* parent, int index, float x) {
    GameObject* card = Node("Deal" + std::to_string(index), parent, {0.5f, 0.5f}, {x, -40}, {210, 320});
    Paint(card, UI::Palette::kCardWhite);
    auto* item = card->AddComponent<Item>();
    item->_itemImage = Picture(card, {0, 70}, {110, 110});
    // The text starts empty because the stock is not known until a deal is bound.
    item->_remainStockText = Label(Node("Stock", card->transform(), {0.5f, 0.5f}, {0, -10}, {200, 44}), "", 28);
    GameObject* info = Node("Info", card->transform(), {1, 1}, {-26, -26}, {44, 44});
    Paint(info, UI::PopupParts::kTitleColour);
    Label(Stretch("Label", info->transform()), "i", 30, {}, LabelLook{Engine::Color::white()});
    // The handler is BaseShopItem's own method, so one line serves every kind of item.
    item->_infoButton = Clickable(info, item, &BaseShopItem::OnInfoButtonClick);
    // Position and size repeat those given to the purchase buttons in TapButton and
    // FillDailyDealSection; a change to one needs the same change in the others.
    item->_outOfStockGO = SoldOut(card->transform(), {0, 55}, {180, 80});
    return item;
}

// The button of a deal paid without a price: a word on its face.
template <class Button, class Item>
void TapButton(Item* item, const std::string& term, Engine::Color colour) {
    auto* button = CommonPurchaseSystem::PurchaseButtonParts::LabelledButton<Button>(
        "PurchaseButton", item->transform(), {0.5f, 0}, {0, 55}, {180, 80}, term, colour);
    // The same button is stored twice: _button keeps its exact type for the item's own kind, and
    // _basePurchaseButton lets the common code in BaseShopItem handle it without knowing that
    // type.
    item->_button = button;
    item->_basePurchaseButton = button;
}

}  // namespace

// The slots are in card order: free, advert, then two paid with currency. Each slot's weights add
// up to 100, so they read as percentages: "FreeGems" with 10 comes up about once in ten draws.
// Deal ids are what the save holds, so renaming or removing one, or changing the number of slots,
// makes a save that relied on it unusable and all slots are drawn again. Lowering a stock is
// milder: a larger saved remainder is cut down to it on load.
std::vector<std::shared_ptr<DailyDealsDataSO>> DailyDealSlots() {
    using C = CurrencyConstants;
    // A new asset is made on each call, so two callers of DailyDealSlots do not share slots.
    auto slot = [](std::int32_t unlock, std::vector<DailyDealInfo> deals) {
        auto asset = std::make_shared<DailyDealsDataSO>();
        asset->unlockAtLevel = unlock;
        asset->dailyDealInfos = std::move(deals);
        return asset;
    };
    return {
        slot(5,
             {Deal("FreeCoins", 1, {C::COIN, 50}, 60, kFreeDeal), Deal("FreeEnergy", 1, {C::ENERGY, 10}, 30, kFreeDeal),
              Deal("FreeGems", 1, {C::GEM, 2}, 10, kFreeDeal)}),
        slot(5, {Deal("AdEnergy", 3, {C::ENERGY, 20}, 50, kAdDeal), Deal("AdCoins", 3, {C::COIN, 100}, 50, kAdDeal)}),
        slot(6, {Deal("CoinEnergy", 2, {C::ENERGY, 50}, 70, "purchases/currency/coin_300"),
                 Deal("CoinGems", 1, {C::GEM, 10}, 30, "purchases/currency/coin_800")}),
        slot(8, {Deal("GemEnergy", 2, {C::ENERGY, 100}, 60, "purchases/currency/gem_20"),
                 Deal("GemCoins", 2, {C::COIN, 1500}, 40, "purchases/currency/gem_25")})};
}

// Describes the flash sale as two weighted sets and a list of defaults. The cheap set is priced in
// coins and the rare set in gems, with weights 60 and 40.
std::shared_ptr<FlashSaleDataSO> FlashSaleData() {
    using C = CurrencyConstants;
    auto data = std::make_shared<FlashSaleDataSO>();
    data->unlockLevel = 7;
    // The same constant sets how many cards FillFlashSaleSection builds, which keeps data and
    // cards at one count.
    data->totalDeals = kFlashSaleItemCount;
    data->refreshTimeInHour = 6;
    auto set = [](std::int32_t id, std::int32_t maxItems, std::int32_t weight, std::vector<FlashSaleDealInfo> deals) {
        auto asset = std::make_shared<FlashSaleDealsDataSO>();
        asset->setId = id;
        asset->maxItems = maxItems;
        asset->probability = weight;
        asset->flashSaleDealInfos = std::move(deals);
        return asset;
    };
    data->flashSaleDealsDatas = {
        set(1, 2, 60, {SaleDeal("Cheap1", "2_Pizza", 3, {C::COIN, 150}), SaleDeal("Cheap2", "2_Honey", 3, {C::COIN, 120}),
                       SaleDeal("Cheap3", "3_Pizza", 2, {C::COIN, 200})}),
        set(2, 1, 40, {SaleDeal("Rare1", "4_Pizza", 1, {C::GEM, 15}), SaleDeal("Rare2", "5_Honey", 1, {C::GEM, 20})})};
    data->defaultFlashSaleDeals = {SaleDeal("Default1", "1_Pizza", 2, {C::COIN, 180}),
                                   SaleDeal("Default2", "1_Honey", 2, {C::COIN, 150}),
                                   SaleDeal("Default3", "1_Gem", 2, {C::COIN, 220})};
    return data;
}

// Adds the daily-deal view with its timer and four cards. The view's _handler is not set here;
// DailyDealsDataHandler::HandView does that.
DailyDealView* FillDailyDealSection(GameObject* section) {
    auto* view = section->AddComponent<DailyDealView>();
    Engine::Transform* s = section->transform();
    GameObject* timer = Node("Timer", s, {1, 1}, {-150, -40}, {240, 60});
    auto* clock = timer->AddComponent<RemainingTimerClock>();
    clock->_timerText = Label(timer, "", 30);
    view->_remainingTimerClock = clock;

    // Cards are 210 wide and stand 230 apart, leaving gaps of 20: their centres are -345, -115,
    // 115 and 345, which centres the row.
    auto* free = DealCard<FreeShopItem>(s, 0, -345);
    free->purchaseType = PurchaseType::Free;
    TapButton<CommonPurchaseSystem::FreePurchaseButton>(free, "Free", UI::Palette::kShopGreen);
    auto* ad = DealCard<AdBasedShopItem>(s, 1, -115);
    ad->purchaseType = PurchaseType::Ad;
    TapButton<CommonPurchaseSystem::AdBasedPurchaseButton>(ad, "Watch", UI::Palette::kPurple);
    std::vector<Engine::Ref<BaseShopItem>> items{free, ad};
    // Indices 2 and 3 are the currency slots of DailyDealSlots. For i = 2 the position is -115 +
    // 230 * 1 = 115.
    for (int i = 2; i < 4; ++i) {
        auto* paid = DealCard<CurrencyBasedShopItem>(s, i, -115 + 230.0f * static_cast<float>(i - 1));
        paid->purchaseType = PurchaseType::Currency;
        paid->_button = PriceButton(paid->transform(), {0, 55}, {180, 80});
        // These cards do not go through TapButton, so both button references are set by hand.
        paid->_basePurchaseButton = paid->_button;
        items.push_back(paid);
    }
    // The cards start hidden and DailyDealView::ShowView turns on those whose slot is unlocked, so
    // a locked slot leaves no empty card.
    for (const auto& item : items) item->gameObject()->SetActive(false);
    // The order of this list is the slot order: ShowView binds item i to slot i.
    view->baseShopItems = std::move(items);
    return view;
}

// Adds the flash sale view with its timer, its cards and two ways to refresh the deals, by advert
// and by currency.
FlashSaleView* FillFlashSaleSection(GameObject* section) {
    auto* view = section->AddComponent<FlashSaleView>();
    Engine::Transform* s = section->transform();
    GameObject* timer = Node("Timer", s, {1, 1}, {-150, -40}, {240, 60});
    auto* clock = timer->AddComponent<RemainingTimerClock>();
    clock->_timerText = Label(timer, "", 30);
    view->_remainingTimerClock = clock;
    for (int i = 0; i < kFlashSaleItemCount; ++i) {
        // The first three centres are -290, 0 and 290; with cards 260 wide the gaps are 30. More
        // cards would run on to the right, as the row is not centred by count.
        GameObject* card = Node("Deal" + std::to_string(i), s, {0.5f, 0.5f}, {-290 + 290.0f * static_cast<float>(i), 10},
                                {260, 320});
        Paint(card, UI::Palette::kCardWhite);
        auto* item = card->AddComponent<FlashSaleShopItem>();
        item->_itemImage = Picture(card, {0, 70}, {110, 110});
        item->_remainStockText = Label(Node("Stock", card->transform(), {0.5f, 0.5f}, {0, -10}, {240, 44}), "", 28);
        item->_currencyBasedPurchaseButton = PriceButton(card->transform(), {0, 55}, {200, 80});
        item->_outOfStockGO = SoldOut(card->transform(), {0, 55}, {200, 80});
        view->flashSaleShopItems.push_back(item);
    }
    view->_adButton =
        CommonPurchaseSystem::PurchaseButtonParts::LabelledButton<CommonPurchaseSystem::AdBasedPurchaseButton>(
            "RefreshByAd", s, {0.5f, 0}, {-160, 60}, {280, 80}, "New deals", UI::Palette::kPurple, 30);
    view->_currencyButton = PriceButton(s, {160, 60}, {280, 80});
    // PriceButton names its object "PurchaseButton"; the new name tells this one apart from the
    // buttons on the cards.
    view->_currencyButton->gameObject()->SetName("RefreshByGems");
    return view;
}

Economy::PackageView* FillPackageSection(GameObject* section) {
    auto* view = section->AddComponent<Economy::PackageView>();
    GameObject* grid = Node("Grid", section->transform(), {0.5f, 0.5f}, {0, -40}, {900, 340});
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    // Three cells of 260 and two gaps of 30 take 840 of the grid's 900 width, so the three cards
    // fit in one row.
    layout->SetCellSize({260, 320});
    layout->SetSpacing({30, 20});
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    view->_gridLayoutGroup = layout;
    for (int i = 0; i < 3; ++i) {
        // The position is left at zero because the grid layout places its children itself.
        GameObject* card = Node("Package" + std::to_string(i), grid->transform(), {0.5f, 0.5f}, {0, 0}, {260, 320});
        Paint(card, UI::Palette::kCardWhite);
        auto* item = card->AddComponent<Economy::PackageItemView>();
        item->_itemImage = Picture(card, {0, 70}, {110, 110});
        item->_remainStockText = Label(Node("Stock", card->transform(), {0.5f, 0.5f}, {0, -10}, {240, 44}), "", 28);
        item->_currencyBasedPurchaseButton = PriceButton(card->transform(), {0, 55}, {200, 80});
        item->_outOfStockButton = SoldOut(card->transform(), {0, 55}, {200, 80});
        // The cards start hidden, so none shows without a package.
        card->SetActive(false);
        view->_packageItemViews.push_back(item);
    }
    return view;
}

std::shared_ptr<Economy::ShopIAPItemDataSO> OneTimeOfferPack() {
    using C = CurrencyConstants;
    auto pack = std::make_shared<Economy::ShopIAPItemDataSO>();
    pack->iAPPurchaseDataSO = CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct("mz.offer.once");
    // The base list and the three shop variants hold the same currencies in the same order, and
    // three rewards each. BuildOneTimeOffer makes its tiles from the base list's length, so a
    // longer variant would have rewards without a tile.
    pack->rewardDatas = {{C::GEM, 80}, {C::COIN, 2000}, {C::ENERGY, 100}};
    pack->rewardDatasShopAB1 = {{C::GEM, 100}, {C::COIN, 2500}, {C::ENERGY, 120}};
    pack->rewardDatasShopAB2 = {{C::GEM, 120}, {C::COIN, 3000}, {C::ENERGY, 150}};
    pack->rewardDatasShopAB3 = {{C::GEM, 150}, {C::COIN, 4000}, {C::ENERGY, 200}};
    return pack;
}

// The one-argument form is the one the view catalogue takes; passing null selects the standard
// pack.
Economy::OneTimeOffer* BuildOneTimeOffer(Engine::Transform* parent) { return BuildOneTimeOffer(parent, nullptr); }

// Builds the popup hidden under the parent and returns its component. A caller may give its own
// pack, which the offer then shares.
Economy::OneTimeOffer* BuildOneTimeOffer(Engine::Transform* parent, std::shared_ptr<Economy::ShopIAPItemDataSO> pack) {
    GameObject* root = Stretch("OneTimeOffer", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // With sorting overridden the popup is drawn by its own order instead of its place under the
    // parent. The raycaster added below belongs to this canvas, so its buttons can be tapped.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(Economy::EconomyPrefabs::kPopupCanvasOrder);
    root->AddComponent<Engine::GraphicRaycaster>();
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 900}, "Special Offer");
    auto* offer = root->AddComponent<Economy::OneTimeOffer>();
    offer->_unlockLevel = kOneTimeOfferUnlockLevel;
    // The default has to be in place before the tile loop, which reads the pack's rewards.
    if (!pack) pack = OneTimeOfferPack();
    offer->_currencyShopItemDataSO = pack;
    Engine::Transform* p = panel->transform();
    // A tile per reward: the picture and the amount are the player's shop variant's, written
    // each time the popup opens.
    for (std::size_t i = 0; i < pack->rewardDatas.size(); ++i) {
        // Three rewards give centres of -240, 0 and 240; tiles 200 wide leave gaps of 40. The
        // start is fixed, so another number of rewards would not be centred.
        const float x = -240.0f + 240.0f * static_cast<float>(i);
        GameObject* tile = Node("Reward" + std::to_string(i), p, {0.5f, 0.5f}, {x, 60}, {200, 220});
        Paint(tile, UI::Palette::kCardWhite);
        // The three lists grow together, so index i in each belongs to the same reward tile.
        offer->_rewardTiles.emplace_back(tile);
        offer->_rewardImages.emplace_back(Picture(tile, {0, 25}, {130, 130}));
        offer->_rewardTexts.emplace_back(
            Label(Node("Amount", tile->transform(), {0.5f, 0.5f}, {0, -70}, {190, 60}), "", 40));
    }
    offer->_iAPBasedPurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", p, {0.5f, 0}, {0, 120}, {320, 100}, UI::Palette::kShopGreen, 38);
    GameObject* close = Node("CloseButton", p, {1, 1}, {-50, -50}, {80, 80});
    Paint(close, UI::Palette::kRed);
    Clickable(close, offer, &Economy::OneTimeOffer::OnCloseButtonClick);
    Label(Stretch("Label", close->transform()), "X", 44, {}, LabelLook{Engine::Color::white()});
    // Hidden last, once all parts are in place; the popup stays closed until it is opened.
    root->SetActive(false);
    return offer;
}

namespace {

// The constant exists for its initialiser, which registers the popup when the program's static
// objects are set up. BuildOneTimeOffer is overloaded, so the cast is needed to pick the form that
// takes only a parent. The names listed with it are tied to member pointers, so a renamed field
// has to be changed here too.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(kOneTimeOffer, static_cast<Economy::OneTimeOffer* (*)(Engine::Transform*)>(&BuildOneTimeOffer),
                           {{"_iAPBasedPurchaseButton", &Economy::OneTimeOffer::_iAPBasedPurchaseButton},
                            {"_rewardTiles", &Economy::OneTimeOffer::_rewardTiles},
                            {"_rewardImages", &Economy::OneTimeOffer::_rewardImages},
                            {"_rewardTexts", &Economy::OneTimeOffer::_rewardTexts}});

}  // namespace

}  // namespace Orvyn::CoreGame::DailyDeals::DealPrefabs
