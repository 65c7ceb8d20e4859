#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/buttons/currency_based_purchase_button.h"

namespace Orvyn::CoreGame::StorageSystem {

// The button at the end of the storage screen's grid that buys one more slot for currency: a
// currency purchase button with the next slot's price, paid through the storage.
class SlotPurchaseView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<CommonPurchaseSystem::CurrencyBasedPurchaseButton> _button;

    // Shows the next slot's price (its currency's picture and the amount) on the button.
    void UpdatePriceText(std::int32_t price);
    void ShowButton();
    void HideButton();
};

}  // namespace Orvyn::CoreGame::StorageSystem
