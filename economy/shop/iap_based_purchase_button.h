#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::Economy {

// A button that buys a store product: a tap asks the store purchases of the scene library (the
// game purchase handler; without one the tap is refused with a message) and runs the success
// action when the store confirms it, the failure action when it does not. The success action
// is the seller's grant, which SetData also registers for the product, so that an order no
// tap waits for (one the store hands over again at a start) is granted too.
class IAPBasedPurchaseButton : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    static constexpr const char* kNotAvailableToast = "Purchases are not available yet";

    Engine::Ref<Engine::Text> _priceText;

    void SetData(const std::string& productId, Action onSuccess, Action onFail = nullptr);
    void OnClick();
    const std::string& ProductId() const { return _productId; }

private:
    std::string _productId;
    Action _onSuccess;
    Action _onFail;
};

}  // namespace Orvyn::CoreGame::Economy
