#pragma once

#include <vector>

#include "board/items/base_item.h"
#include "content/orders/views/order_item_view.h"
#include "contracts/neighbours/neighbour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The served board items gather in the middle of the screen; the continue button, usable once
// the last has arrived, flies them into the long-order card and then ends the serve.
class LongOrderServeAnimationView : public UI::BaseView {
public:
    static constexpr float kGatherSeconds = 0.5f;
    static constexpr float kGatherGap = 0.1f;
    static constexpr float kFlySeconds = 0.5f;

    // One holder per possible order item, each with the item's picture.
    std::vector<Engine::Ref<Engine::Image>> serveItemsView;
    Engine::Ref<Engine::Button> button;

    void ShowPopup(std::vector<Engine::Ref<BaseItem>> serveItems,
                   std::vector<Engine::Ref<OrderItemView>> orderItemViews, NeighbourAction onEndAnimation);
    void OnClick();
    // The back key cannot close it: the serve must end through the continue button.
    void OnBack() override {}
    bool IsContinueUsable() const { return button && button->IsInteractable(); }

private:
    Engine::Routine CenterAnimation();
    Engine::Routine ItemServeAnimation();
    // The point of the popup's canvas over a point of the board's world.
    Engine::Vector3 GetCanvasPointFromWorldPoint(const Engine::Vector3& point) const;

    std::vector<Engine::Ref<BaseItem>> _serveItems;
    std::vector<Engine::Ref<OrderItemView>> _orderItemViewList;
    NeighbourAction onEndAnimation;
};

}  // namespace Orvyn::CoreGame
