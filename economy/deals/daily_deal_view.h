#pragma once

#include <vector>

#include "economy/deals/base_shop_item.h"
#include "economy/shop/open_feature.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/time/remaining_timer_clock.h"

namespace Orvyn::CoreGame::DailyDeals {

class DailyDealsDataHandler;

// The daily-deal section of the shop: one shop item per slot, and a countdown to local
// midnight whose end draws the next day's deals.
class DailyDealView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kAdViewName = "DailyDeal";

    Engine::Ref<CoreGame::RemainingTimerClock> _remainingTimerClock;
    std::vector<Engine::Ref<BaseShopItem>> baseShopItems;
    Engine::Ref<DailyDealsDataHandler> _handler;
    // The section's level gate (on its object).
    Engine::Ref<Economy::OpenFeature> _openFeature;

    void Init();
    // Binds and shows the unlocked slots' items.
    void ShowView();
    // After a redraw: the countdown again, and every item bound to its slot's new deal.
    void ResetView();
    bool IsAvailable() const;

    void OnEnable() override;

private:
    void StartCountdown();
    bool initialised_ = false;
};

}  // namespace Orvyn::CoreGame::DailyDeals
