#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/widgets/button.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::StorageSystem {

// A button that buys one store product: a press starts the purchase, whose confirmation runs
// the success action and whose failure the failure action (when set). The success action is
// the seller's grant, which SetData also registers for the product (see IStorePurchases).
class StoreProductButton : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    Engine::Ref<Engine::Button> button;

    void SetData(std::string productId, Action success, Action failure);
    void OnPress();
    void SetActive(bool shown);
    const std::string& ProductId() const { return productId_; }

private:
    std::string productId_;
    Action successAction_;
    Action failAction_;
};

}  // namespace Orvyn::CoreGame::StorageSystem
