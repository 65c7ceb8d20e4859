#pragma once

#include <string>
#include <vector>

#include "content/orders/base_order.h"
#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseOrderView;

// Which card template shows which kind of order.
struct OrderViewData {
    Orvyn::OrderType orderType = Orvyn::OrderType::None;
    Engine::Prefab orderView;
};

// Makes the order cards of the strip from their templates.
class OrderViewFactory : public KestrunFramework::CustomBehaviour {
public:
    std::vector<OrderViewData> orderViewDataList;
    Engine::Ref<Engine::Transform> parentTransform;

    // The template of the kind; an empty one when none is listed.
    Engine::Prefab GetOrderView(Orvyn::OrderType orderType) const;
    // A card for the order under the parent, initialised with it; none (logged) when its kind
    // has no template.
    BaseOrderView* GenerateOrder(const OrderSystem::OrderPtr& order) const;
};

}  // namespace Orvyn::CoreGame
