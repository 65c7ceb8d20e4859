#include "economy/deals/daily_deal_data_selector.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/deals/daily_deals_data_handler.h"
#include "economy/deals/deal_prefabs.h"
#include "economy/economy_prefabs.h"
#include "economy/energy/currency_shortage_popup_handler.h"
#include "economy/energy/energy_config.h"
#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/game_energy_handler.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "economy/energy/source_energy_multiplier_view.h"
#include "economy/flash_sale/flash_sale_data_selector.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_remote_config.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/offers/one_time_offer.h"
#include "economy/offers/one_time_offer_start.h"
#include "economy/packages/package_purchase_asset.h"
#include "economy/packages/package_purchase_handler.h"
#include "economy/shop/currency_purchases.h"
#include "economy/shop/mini_shop.h"
#include "economy/shop/shop_config.h"
#include "economy/shop/shop_view.h"
#include "economy/shop/store_pack_grants.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/home/home_screen_prefab.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/lazy_ref.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// How much energy each multiplier needs in store before it can be picked, and the level it
// opens at until the remote configuration says otherwise.
std::shared_ptr<Economy::SourceEnergyMultiplierDataSO> MultiplierSettings() {
    using Type = Economy::SourceEnergyMultiplierType;
    auto settings = std::make_shared<Economy::SourceEnergyMultiplierDataSO>();
    settings->unlockLevel = 3;
    settings->energyDataList = {{Type::OneX, 0}, {Type::TwoX, 20}, {Type::FourX, 40}, {Type::EightX, 80}};
    return settings;
}

// The button calls the handler of a view that may still wait in its slot: the tap makes it.
template <class T>
void ClickableLate(Engine::GameObject* button, UI::LazyRef<T> view, void (T::*onClick)()) {
    button->AddComponent<Engine::Button>()->onClick.AddListener(button, [view, onClick] {
        if (T* target = view.get()) (target->*onClick)();
    });
}

}  // namespace

void AddEconomy(MainSceneParts& parts) {
    Engine::GameObject* services = parts.services;
    Service<Economy::GameEnergyHandler>(services, "GameEnergyHandler");
    Service<Economy::EnergyConfig>(services, "EnergyConfig");
    Service<Economy::CurrencyShortagePopupHandler>(services, "CurrencyShortagePopupHandler");
    auto* multiplier =
        Service<Economy::SourceEnergyMultiplierEventHandler>(services, "SourceEnergyMultiplierEventHandler");
    multiplier->_sourceEnergyMultiplierDataSO = MultiplierSettings();
    Service<Economy::SourceEnergyMultiplierConfig>(services, "SourceEnergyMultiplierConfig");
    Service<Economy::ShopConfig>(services, "ShopConfig");

    namespace Deals = DailyDeals;
    auto* dealSelector = Service<Deals::DailyDealDataSelector>(services, "DailyDealDataSelector");
    dealSelector->dealsDataSOs = Deals::DealPrefabs::DailyDealSlots();
    auto* deals = Service<Deals::DailyDealsDataHandler>(services, "DailyDealsDataHandler");
    // The currency purchases of the shop, the deals, the packages and the energy popup.
    deals->gameObject()->AddComponent<Economy::CurrencyPurchases>();
    deals->_dailyDealDataSelector = dealSelector;
    auto* saleSelector = Service<Deals::FlashSaleDataSelector>(services, "FlashSaleDataSelector");
    saleSelector->flashSaleDataSO = Deals::DealPrefabs::FlashSaleData();
    auto* sale = Service<Deals::FlashSaleHandler>(services, "FlashSaleHandler");
    sale->saleDataSelector = saleSelector;
    Service<Deals::FlashSaleRemoteConfig>(services, "FlashSaleRemoteConfig")->selector = saleSelector;
    Service<Economy::PackagePurchaseHandler>(services, "PackagePurchaseHandler")->_packagePurchaseDataSO =
        Economy::PackagePurchaseAsset::LoadShipped();

    // The shop with its deals and flash sale, made when first looked up (a shop button, a
    // shortage road, a purchase's flight); the sections' handlers run without it (the shop's dot
    // is the deals handler's own) and are handed their sections as it is made.
    UI::LazyView::Add(parts.canvas, "ShopView", Economy::EconomyPrefabs::ShopViewClasses(),
                      [deals = Engine::Ref<Deals::DailyDealsDataHandler>(deals),
                       sale = Engine::Ref<Deals::FlashSaleHandler>(sale)](Engine::Transform* c) {
                          Economy::ShopView* shop = Economy::EconomyPrefabs::BuildShopView(c);
                          if (!shop) return static_cast<Engine::GameObject*>(nullptr);
                          if (Deals::DailyDealsDataHandler* handler = deals.get())
                              handler->HandView(shop->_dailyDealView.get());
                          if (Deals::FlashSaleHandler* handler = sale.get()) handler->HandView(shop->_flashSaleView.get());
                          return shop->gameObject();
                      });
    // Made when first looked up (its home button, its turn in the popup queue); its button and
    // its queueing at a day's first start are OneTimeOfferStart's (AddEconomyHomeButtons).
    const std::shared_ptr<Economy::ShopIAPItemDataSO> oneTimePack = Deals::DealPrefabs::OneTimeOfferPack();
    UI::LazyView::Add<Economy::OneTimeOffer>(parts.canvas, "OneTimeOffer", [oneTimePack](Engine::Transform* c) {
        return UI::LazyView::RootOf(Deals::DealPrefabs::BuildOneTimeOffer(c, oneTimePack));
    });
    // Made when first looked up (hot plate's popups open it).
    UI::LazyView::Add<Economy::MiniShop>(parts.canvas, "MiniShop", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(Economy::EconomyPrefabs::BuildMiniShop(c));
    });
    // Made when first looked up (the energy counter, the shortage road); the out-of-energy
    // tutorial's free pack step is aimed at it then (AddFeatureViews).
    UI::LazyView::Add<Economy::EnergyPurchaseView>(parts.canvas, "EnergyPurchaseView", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(Economy::EconomyPrefabs::BuildEnergyPurchaseView(c));
    });
    // Made when first looked up (the out-of-energy road); its cards bind their products as it
    // first shows, as they did on one made with the scene.
    Service<Economy::EnergyOfferConfig>(services, "EnergyOfferConfig")->energyOffer =
        UI::LazyRef<Economy::EnergyOffer>::InSlot(UI::LazyView::Add<Economy::EnergyOffer>(
            parts.canvas, "EnergyOffer",
            [](Engine::Transform* c) { return UI::LazyView::RootOf(Economy::EconomyPrefabs::BuildEnergyOffer(c)); }));
    // Made when the event's intro is first queued (see UI::LazyRef).
    multiplier->introView = UI::LazyRef<UI::BaseView>::InSlot(UI::LazyView::Add<Economy::SourceEnergyMultiplierView>(
        parts.canvas, "SourceEnergyMultiplierView", [](Engine::Transform* c) {
            return UI::LazyView::RootOf(Economy::EconomyPrefabs::BuildSourceEnergyMultiplierView(c));
        }));

    // The packs these views sell are paid from the start on, whether or not a view is open.
    auto* packGrants = Service<Economy::StorePackGrants>(services, "StorePackGrants");
    namespace Packs = Economy::EconomyPrefabs;
    for (const auto& list : {Packs::CoinPacks(), Packs::GemPacks(), Packs::EnergyOfferPacks(), Packs::OfferListPacks()})
        packGrants->packs.insert(packGrants->packs.end(), list.begin(), list.end());
    packGrants->packs.push_back(oneTimePack);
}

void AddEconomyHomeButtons(MainSceneParts& parts) {
    auto* view = parts.homeView;
    UI::LazyView* offer = LastSlotOnCanvas(parts, "OneTimeOffer");
    if (!view || !offer) return;
    using namespace UI::PopupParts;
    // Under the mail button of the home overlay's right side, as the overlay's own buttons are
    // built: an icon on the tile, and room for each name above the next tile.
    Engine::GameObject* button = HomeScreenPrefab::BuildSideButton(
        "OneTimeOfferButton", view->transform(), HomeScreenPrefab::SideButtonY(2), "Offer", "home/buttons/offer");
    ClickableLate(button, UI::LazyRef<Economy::OneTimeOffer>::InSlot(offer), &Economy::OneTimeOffer::OnEventButtonClick);
    button->SetActive(false);
    // The start shows the button and queues the popup without making it; a made popup keeps
    // the button (a purchase hides it).
    auto* start = Service<Economy::OneTimeOfferStart>(parts.services, "OneTimeOfferStart");
    start->unlockLevel = DailyDeals::DealPrefabs::kOneTimeOfferUnlockLevel;
    start->button = button;
    offer->WhenMade([button = Engine::Ref<Engine::GameObject>(button)](Engine::GameObject& made) {
        if (auto* popup = made.GetComponent<Economy::OneTimeOffer>()) popup->_eventAnnoucmentButton = button;
    });

    // The offer list opens from its button under the one-time offer's place.
    Engine::GameObject* offersButton = HomeScreenPrefab::BuildSideButton(
        "OffersButton", view->transform(), HomeScreenPrefab::SideButtonY(3), "Offers", "home/buttons/shop");
    // The list itself is made at the button's first tap (see UI::LazyView); its set-up row runs
    // on it as it is made.
    UI::LazyView* offers = UI::LazyView::Add<Economy::Offers>(parts.canvas, "Offers", [](Engine::Transform* c) {
        return UI::LazyView::RootOf(Economy::EconomyPrefabs::BuildOffers(c));
    });
    ClickableLate(offersButton, UI::LazyRef<Economy::Offers>::InSlot(offers), &Economy::Offers::Open);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
