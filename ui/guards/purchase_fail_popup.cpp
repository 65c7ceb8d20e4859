/*
 * Switches the message's scene object on and off; BackHandler reads that same active state.
 */
#include "ui/guards/purchase_fail_popup.h"

#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void PurchaseFailPopUp::ShowPopUp() { gameObject()->SetActive(true); }

void PurchaseFailPopUp::HidePopUp() { gameObject()->SetActive(false); }

}  // namespace Orvyn::UI
