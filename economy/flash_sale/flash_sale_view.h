#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"
#include "purchases/buttons/ad_based_purchase_button.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/out_of_stock_button.h"

namespace Orvyn::CoreGame::DailyDeals {

class FlashSaleHandler;

// One flash-sale deal in the shop, read from the handler by position.
class FlashSaleShopItem : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Text> _remainStockText;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyBasedPurchaseButton;
    // Shown in the price's place once the deal's stock is gone.
    Engine::Ref<CommonPurchaseSystem::OutOfStockButton> _outOfStockGO;

    virtual void SetView(FlashSaleHandler* handler, std::size_t index);
    void RefreshView();
    // The price is paid: one unit is bought.
    void OnSuccessAction();
    void OnInfoButtonClick();
    std::int32_t RemainStock() const;
    // The item folds away, comes back with its new deal and pops; staggered by position.
    void PlayItemRefreshAnimation(std::size_t index);

private:
    Engine::Routine RefreshAnimation(std::size_t index);

    Engine::Ref<FlashSaleHandler> _handler;
    std::size_t _index = 0;
};

// The flash-sale section: its deals, a countdown to the next window boundary, and redraws for
// gems or an advert.
class FlashSaleView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kAdViewName = "RefreshFS";

    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    std::vector<Engine::Ref<FlashSaleShopItem>> flashSaleShopItems;
    Engine::Ref<CommonPurchaseSystem::AdBasedPurchaseButton> _adButton;
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _currencyButton;
    Engine::Ref<FlashSaleHandler> _handler;

    void ShowView();
    void ResetView();
    void CheckForCostButton();
    // After the gem button has taken the redraw price.
    void OnRefreshByGemButtonClick();
    // The advert button's success action: the advert is asked for here.
    void OnRefreshButtonClick();
    // Shows the items that have a deal; false (and the section hidden) when none has.
    bool TryPrepareVisibleDeals();
    std::size_t GetVisibleDealCount() const;

    void OnEnable() override;

private:
    void SetRefreshTimerEndTime();
    void OnRefreshAdCompleted();
    static void ButtonClickAnimation(Engine::Transform* button);
    bool shownOnce_ = false;
};

}  // namespace Orvyn::CoreGame::DailyDeals
