#pragma once

#include <cstdint>
#include <functional>

#include "contracts/neighbours/purchase_services.h"
#include "economy/deals/deal_records.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/currency_earn_type.h"
#include "purchases/buttons/ad_based_purchase_button.h"
#include "purchases/buttons/currency_based_purchase_button.h"
#include "purchases/buttons/free_purchase_button.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "purchases/buttons/out_of_stock_button.h"

namespace Orvyn::CoreGame::DailyDeals {

class DailyDealsDataHandler;

// The shop item that shows and sells one daily-deal slot. Kinds differ in how the player
// pays; once paid, the common grant lowers the slot's stock (saved), flies and grants the
// reward and reports it. The item reads the deal and its stock from the handler by slot, so a
// redraw never leaves it holding a stale record. A deal whose purchase data is not of the
// item's kind (or is missing where the kind needs it) is not sold: it is logged when bound and
// shows the out-of-stock button, as a deal with no stock left does.
class BaseShopItem : public KestrunFramework::CustomBehaviour {
public:
    PurchaseType purchaseType = PurchaseType::Free;
    std::int32_t unlockAtLevel = 0;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Ref<Engine::Text> _remainStockText;
    Engine::Ref<Engine::Button> _infoButton;
    // The purchase button of the item's kind, and the out-of-stock button shown in its place.
    Engine::Ref<CommonPurchaseSystem::BasePurchaseButton> _basePurchaseButton;
    Engine::Ref<CommonPurchaseSystem::OutOfStockButton> _outOfStockGO;

    // Binds the item to the handler's slot.
    virtual void SetView(DailyDealsDataHandler* handler, int slotIndex);
    void RefreshView();
    // The payment is done: one unit is sold.
    virtual void OnSuccessAction();
    virtual void TriggerAnalyticsEvent() = 0;
    void OnInfoButtonClick();

    std::string GetRewardItemId() const;
    int SlotIndex() const { return _slotIndex; }
    const DailyDealInfo* Deal() const;
    const DealPlayerData* Record() const;
    // How the item takes its payment; the kind its deal's purchase data must be.
    virtual PurchaseType PaymentKind() const = 0;
    // Whether the bound deal can be sold at all: its purchase data is of the item's kind (free
    // and advert deals may name none, as older records did). Stock is not looked at.
    bool CanSell() const;

protected:
    void Grant();
    Persistence::CurrencyEarnType EarnType() const;

    Engine::Ref<DailyDealsDataHandler> _handler;
    int _slotIndex = -1;
};

// Taken for nothing.
class FreeShopItem : public BaseShopItem {
public:
    Engine::Ref<CommonPurchaseSystem::FreePurchaseButton> _button;
    PurchaseType PaymentKind() const override { return PurchaseType::Free; }
    void SetView(DailyDealsDataHandler* handler, int slotIndex) override;
    void TriggerAnalyticsEvent() override;
};

// Taken after a rewarded advert.
class AdBasedShopItem : public BaseShopItem {
public:
    static constexpr const char* kAdViewName = "DailyDeal";
    RewardAdPlaceType rewardAdPlaceType = RewardAdPlaceType::DAILY_DEAL_ITEM_PURCHASE;
    Engine::Ref<CommonPurchaseSystem::AdBasedPurchaseButton> _button;
    PurchaseType PaymentKind() const override { return PurchaseType::Ad; }
    void SetView(DailyDealsDataHandler* handler, int slotIndex) override;
    // The button's tap: the advert first, the grant when it completes.
    void OnSuccessAction() override;
    void TriggerAnalyticsEvent() override;
};

// Paid with a currency; the button takes the price of the deal's currency purchase data first.
class CurrencyBasedShopItem : public BaseShopItem {
public:
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _button;
    PurchaseType PaymentKind() const override { return PurchaseType::Currency; }
    void SetView(DailyDealsDataHandler* handler, int slotIndex) override;
    // Its purchase is reported by the purchase analytics, which hear the currency purchases.
    void TriggerAnalyticsEvent() override {}
};

// Paid through the store; its grant is also the deal's for an order no tap waits for.
class IAPBasedShopItem : public BaseShopItem {
public:
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _button;
    PurchaseType PaymentKind() const override { return PurchaseType::IAP; }
    void SetView(DailyDealsDataHandler* handler, int slotIndex) override;
    void TriggerAnalyticsEvent() override {}
};

}  // namespace Orvyn::CoreGame::DailyDeals
