/*
 * Runs the shop popup from opening to closing. Opening asks the feature gates to unlock, starts
 * the sections they allow, scrolls to the top and raises the top bar above the shop's canvas;
 * closing gives the bar back in two steps, its layer first and its counters once the hide is over.
 * The popup can also scroll to a wanted section, note where it was opened from and play the
 * flights of bought rewards.
 */
#include "economy/shop/shop_view.h"

#include "contracts/neighbours/home_neighbours.h"
#include "economy/deals/daily_deal_view.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "economy/flash_sale/flash_sale_view.h"
#include "economy/packages/package_view.h"
#include "economy/shop/i_shop_analytics_handler.h"
#include "engine/core/log.h"
#include "engine/ui/widgets/scrollbar.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/levels/i_fx_item_factory.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::CoreGame::Economy {

void ShopView::ShowView() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnStoreScreenView();
    // The gates are asked to unlock before InitSections reads them, so a section that unlocks now
    // is started at this same opening.
    CheckForUnlockFeature();
    BaseView::ShowView();
    InitSections();
    // Position 1 is the top of the list and lies above kCloseButtonScrollValue, so the shop opens
    // with its close button hidden.
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->SetNormalizedPosition({1, 1});
    // The layer comes back as the hide starts; the counters once it is over.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(),
                              {.above = kTopBarOrderAbove,
                               .counters = UI::TopBarCounters{.xp = false, .leaf = false},
                               .plusButtons = UI::TopBarPlusButtons{.coin = true, .gem = true},
                               .restoreCounters = false,
                               .restorePlusButtons = false,
                               .showOnRestore = false});
}

// A closed gate leaves the package and daily deal views untouched, while the flash sale is
// switched off when its handler is missing or still locked.
void ShopView::InitSections() {
    if (PackageView* packages = _packageView.get(); packages && _packageFeature && _packageFeature->CanSetToAvailable())
        packages->Init();
    if (DailyDeals::DailyDealView* deals = _dailyDealView.get();
        deals && _dailyDealFeature && _dailyDealFeature->CanSetToAvailable())
        deals->ShowView();
    if (DailyDeals::FlashSaleView* sale = _flashSaleView.get()) {
        const auto* handler = FindOne<DailyDeals::FlashSaleHandler>();
        if (handler && handler->IsSystemUnlock())
            sale->ShowView();
        else
            sale->gameObject()->SetActive(false);
    }
}

void ShopView::CheckForUnlockFeature() {
    for (const Engine::Ref<OpenFeature>& feature : _openFeatures)
        if (OpenFeature* gate = feature.get()) gate->UnlockIfRequired();
}

void ShopView::Update() {
    const Engine::ScrollRect* scroll = _scrollRect.get();
    Engine::GameObject* close = _closeButton.get();
    if (!scroll || !close) return;
    const Engine::Scrollbar* bar = scroll->verticalScrollbar();
    // The scrollbar's value is preferred; the scroll position stands in when the view has no bar.
    const float value = bar ? bar->value() : scroll->verticalNormalizedPosition();
    // The limit is 0.965: at 0.98, almost at the top, the button is hidden, and at 0.9 it shows.
    close->SetActive(value <= kCloseButtonScrollValue);
}

void ShopView::HideView() {
    // AfterHideFxComplete restores the bar as well, so one hide can call Restore twice.
    topBar_.Restore();
    BaseView::HideView();
}

void ShopView::AfterHideFxComplete() {
    // Also the end of a hide without its effect, which leaves the layer raised until here.
    topBar_.Restore();
    if (auto* top = FindOne<UI::ITopView>()) {
        // ShowView turned the xp and leaf counters off and asked the raise not to bring counters
        // or plus buttons back, so they are switched on here.
        top->SetTopBarButtons(true, true, true, true, true);
        top->SetTopBarPlusButtons(true, true, true, true);
        top->ShowTopBar(nullptr);
    }
    BaseView::AfterHideFxComplete();
}

void ShopView::OnCloseClick() {
    HideView();
    UI::PlayClickSound(*this);
}

void ShopView::OpenPopupOnContent(const std::string& itemId) {
    // ShowView moves the list to the top, so it has to run before the scroll to the item. A shop
    // that is already open is not shown again.
    if (!gameObject()->activeSelf()) ShowView();
    SetScrollValue(itemId);
}

void ShopView::SetScrollValue(const std::string& itemId) {
    UI::ScrollRectEnsureVisible* scroller = _scrollRectEnsureVisible.get();
    if (!scroller) return;
    // Only coins and gems have a section to go to; another id, or a section that is not set,
    // leaves the list where it is.
    if (itemId == Persistence::CurrencyConstants::COIN && _coinSection.get())
        scroller->CenterOnItem(_coinSection.get(), kScrollDuration);
    else if (itemId == Persistence::CurrencyConstants::GEM && _gemSection.get())
        scroller->CenterOnItem(_gemSection.get(), kScrollDuration);
}

void ShopView::SetScrollToDailyDealForTutorial() {
    if (UI::ScrollRectEnsureVisible* scroller = _scrollRectEnsureVisible.get(); scroller && _dailyDealSection.get())
        scroller->CenterOnItemWithoutAnimation(_dailyDealSection.get());
}

void ShopView::TriggerShopOpenEvent(const std::string& location) {
    // The location is kept even when no analytics handler is present, since it is also read apart
    // from the event.
    ShopOpenLocation = location;
    if (auto* events = FindOne<IShopAnalyticsHandler>()) events->Shop_Open(location);
}

void ShopView::PlayRewardPurchasedAnimation(const Foundation::RewardData& reward, Engine::Vector3 from,
                                            std::function<void()> endAction) {
    auto* fx = FindOne<Persistence::IFxItemFactory>();
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!fx) {
        // With nothing to animate, the end action runs at once, so a caller waiting for it still
        // goes on.
        if (endAction) endAction();
        return;
    }
    if (rewards && rewards->IsIdManagedByCharacter(reward.rewardId.stringId)) {
        // Rewards managed by the character take the shop's own transform as their origin and
        // ignore the given start point.
        fx->PlayRewardCollectionAnimation(reward.rewardId.stringId, transform(), std::move(endAction));
        return;
    }
    fx->PlayCurrencyCollectAnimation(reward.rewardId.stringId, from, 5, 0.0f, std::move(endAction), nullptr);
}

}  // namespace Orvyn::CoreGame::Economy
