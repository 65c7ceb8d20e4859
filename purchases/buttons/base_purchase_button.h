#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"
#include "purchases/purchase_data/purchase_type.h"

namespace Orvyn::CommonPurchaseSystem {

// The button a seller shows for one way of paying. A seller holds one button per purchase
// type, shows the one whose type matches its purchase data and hands it the payment data and
// its actions; the button runs the payment, then the seller's success or fail action, then the
// click sound. The seller grants in its success action.
class BasePurchaseButton : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // The tap target, wired by the builder; the button listens to it from its Awake, once.
    Engine::Ref<Engine::Button> _button;

    virtual CommonPurchaseSystem::PurchaseType PurchaseType() const = 0;
    virtual void OnSuccessAction();
    virtual void OnFailAction();
    // The tap: the payment of the kind, then the click sound. Here (free and advert buttons,
    // out of stock): the success action when one is set.
    virtual void OnButtonClick();

    void SetActive(bool value);
    void Awake() override;

protected:
    void PlayClickSound() const;

    Action _successAction;
    Action _failAction;
};

}  // namespace Orvyn::CommonPurchaseSystem
