/*
 * Fills the shop's package section and carries out a purchase in it. PackageView picks the visible
 * packages and gives one to each item view, which sets up its price button with the payment, the
 * delivery and the stock check. Once the price is paid, OnPurchased grants the package, counts it
 * and redraws the stock. The item views keep no count of their own: the purchase handler holds it,
 * and each refresh reads it from there.
 */
#include "economy/packages/package_view.h"

#include "board/grid/board_item_data_handler.h"
#include "board/guidance/i_info_popup_handler.h"
#include "content/formats/game_content_source_parser.h"
#include "economy/deals/deal_view_support.h"
#include "economy/packages/package_purchase_handler.h"
#include "economy/shop/currency_purchases.h"
#include "engine/core/bind_to.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/buttons/purchase_button_picker.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame::Economy {

namespace {

constexpr const char* kPurchaseItemId = "Package Purchase";

}  // namespace

// ---- PackageItemView ----

void PackageItemView::Init(const PackagePurchaseData& data, PackagePurchaseHandler* handler) {
    _packagePurchaseData = data;
    _handler = handler;
    DailyDeals::ShowRewardSprite(*this, _itemImage.get(), data.packageId.stringId);
    if (CommonPurchaseSystem::CurrencyBasedPurchaseButton* button = _currencyBasedPurchaseButton.get()) {
        button->SetData(data.purchasePrice, Engine::BindTo(this, &PackageItemView::OnPurchased), nullptr,
                        Engine::BindTo(this, [this] { return CanPurchase(); }));
    // The event describes the sale to those who listen for purchases, while OnPurchased does the
    // granting. Both name one piece of the same id and must stay in step.
    button->PayThrough(PaymentFor(*this, {PurchaseEvent::kPackage,
                                              data.packageId.stringId,
                                              data.purchasePrice,
                                              {Foundation::RewardData(data.packageId.stringId, 1)}}));
    }
    RefreshStock();
}

// Reading can also write: for a package without a record the handler adds one at zero and saves
// it. Without a handler the count is 0, so the full stock shows.
std::int32_t PackageItemView::BoughtToday() const {
    PackagePurchaseHandler* handler = _handler.get();
    return handler ? handler->GetPlayerDataAccordingToItem(_packagePurchaseData.packageId.stringId).purchaseCount : 0;
}

std::int32_t PackageItemView::GetRemainStock() const { return _packagePurchaseData.purchaseCount - BoughtToday(); }

// The two counts share a name but differ in meaning: in the package data purchaseCount is the
// daily limit, in the player's record the number bought. With a limit of 3, two bought still
// allows a purchase (2 < 3) and three does not.
bool PackageItemView::CanPurchase() const { return BoughtToday() < _packagePurchaseData.purchaseCount; }

void PackageItemView::RefreshStock() {
    DailyDeals::ShowRemainStock(_remainStockText.get(), GetRemainStock());
    CommonPurchaseSystem::ShowPurchaseButton(
        {_currencyBasedPurchaseButton, _outOfStockButton},
        CanPurchase() ? CommonPurchaseSystem::PurchaseType::Currency : CommonPurchaseSystem::PurchaseType::None);
}

void PackageItemView::OnPurchased() {
    // The purchase itself is reported by the purchase analytics, which hear the currency
    // purchases once the package is delivered.
    const std::string& id = _packagePurchaseData.packageId.stringId;
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    const Foundation::RewardData package(id, 1);
    if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
        rewards->AddRewardValue(package, false, Persistence::CurrencyEarnType::PaidEarn);
        // Only a currency or energy is reported as a resource gained; a board item is granted
        // without this event.
        if (analytics && rewards->IsItCurrencyOrEnergy(id)) analytics->ResourceEvent_Source(package, "Shop", kPurchaseItemId);
    }
    // Must come before RefreshStock below, which reads the count back from the handler; the other
    // way round the view would still show the stock from before this purchase.
    if (PackagePurchaseHandler* handler = _handler.get()) handler->AddPurchase(id);
    DailyDeals::FlyPurchasedReward(*this, package, _itemImage ? _itemImage->transform() : transform());
    RefreshStock();
}

void PackageItemView::OnInfoClicked() {
    if (auto* popup = FindOne<IInfoPopupHandler>()) popup->ShowPopup(_packagePurchaseData.packageId.stringId, "PackageItemView");
    UI::PlayClickSound(*this);
}

// ---- PackageView ----

void PackageView::Init() { InitAllPackageData(); }

void PackageView::InitAllPackageData() {
    auto* handler = FindOne<PackagePurchaseHandler>();
    const auto* parser = FindOne<GameContentSourceParser>();
    const auto* catalogue = FindOne<BoardItemDataHandler>();
    std::vector<PackagePurchaseData> visible;
    if (handler && parser && catalogue) {
        // The unlock state is kept per category, so each item id is first turned into its
        // category. An id without a category, or a category without an unlock state, stays hidden.
        // If one of the three services is missing, the list stays empty and the whole section
        // hides its views.
        visible = handler->GetPackageCategoryDataSO()->GetVisiblePackagePurchaseDatas(
            DailyDeals::DealCoreLevel(*this), [&](const std::string& id, std::int32_t level) {
                std::string category;
                if (!catalogue->TryGetCategoryIdByItemId(id, category)) return false;
                bool shown = false;
                std::int32_t unlockLevel = 0;
                return parser->TryGetPackageUnlockState(category, level, shown, unlockLevel) && shown;
            });
    }
    int shown = 0;
    for (std::size_t i = 0; i < _packageItemViews.size(); ++i) {
        PackageItemView* view = _packageItemViews[i].get();
        if (!view) continue;
        // Views are filled in order and the rest hidden: with 2 visible packages and 4 views, the
        // first two show. Only filled views are counted, so the grid's columns match what is on
        // screen.
        const bool has = i < visible.size();
        if (has) {
            view->Init(visible[i], handler);
            ++shown;
        }
        view->gameObject()->SetActive(has);
    }
    UpdateGridLayout(shown);
}

// Four packages take two columns to form an even 2 by 2 block, where three columns would leave one
// alone in the second row. Five fall to the default and make rows of 3 and 2.
int PackageView::ColumnCount(int activeItemCount) {
    switch (activeItemCount) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 2;
        default: return 3;
    }
}

void PackageView::UpdateGridLayout(int activeItemCount) {
    Engine::GridLayoutGroup* grid = _gridLayoutGroup.get();
    if (!grid) return;
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(ColumnCount(activeItemCount));
}

}  // namespace Orvyn::CoreGame::Economy
