#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// The plain message shown when a store purchase fails. Not a view: it is not on the
// back-key stack and makes no sound; the back key is ignored while it is visible.
class PurchaseFailPopUp : public KestrunFramework::CustomBehaviour {
public:
    virtual void ShowPopUp();
    virtual void HidePopUp();
    // Bound to its only button.
    void OnOkButtonClick() { HidePopUp(); }
};

}  // namespace Orvyn::UI
