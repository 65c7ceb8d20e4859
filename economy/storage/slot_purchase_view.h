#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

// The button at the end of the storage screen's grid that buys one more slot for currency.
class SlotPurchaseView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> priceText;
    // The picture of the currency the slot costs, beside the amount.
    Engine::Ref<Engine::Image> priceIcon;

    // Writes the amount and shows the next slot's currency in the price icon.
    void UpdatePriceText(std::int32_t price);
    void ShowButton();
    void HideButton();
    void OnPurchaseSlot();
};

}  // namespace Orvyn::CoreGame::StorageSystem
