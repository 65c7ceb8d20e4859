#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "purchases/buttons/base_purchase_button.h"
#include "purchases/purchase_data/purchase_type.h"

namespace Orvyn::CommonPurchaseSystem {

// How a seller shows the right button: of its buttons, the one whose type is the purchase
// data's is shown and returned, and the others are hidden. Null (every button hidden) when the
// seller has no button of that type.
inline BasePurchaseButton* ShowPurchaseButton(const std::vector<Engine::Ref<BasePurchaseButton>>& buttons,
                                              PurchaseType type) {
    BasePurchaseButton* shown = nullptr;
    for (const Engine::Ref<BasePurchaseButton>& ref : buttons) {
        BasePurchaseButton* button = ref.get();
        if (!button) continue;
        const bool match = !shown && button->PurchaseType() == type;
        button->SetActive(match);
        if (match) shown = button;
    }
    return shown;
}

}  // namespace Orvyn::CommonPurchaseSystem
