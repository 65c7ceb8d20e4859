#pragma once

#include <string>
#include <vector>

#include "board/items/base_item.h"
#include "content/orders/views/base_order_view.h"
#include "engine/core/ref.h"

namespace Orvyn::CoreGame {

class OrderCompleteAnimation;

// The card of the accepted long order. It shows no rewards (its reward button opens the
// preview); serving it opens the completion popup, gathers the served items in the middle of
// the screen, flies them into the card, serves it through the level manager's Serve (its
// manager pays, its chains leave the game) and ends with the story's last conversation.
class LongOrderView : public BaseOrderView {
public:
    Engine::Ref<Engine::GameObject> _orderReadyPlate;
    Engine::Ref<OrderCompleteAnimation> _orderCompleteAnimation;
    // Copied from the order while it is served: the manager forgets the order at the serve.
    std::string conversationEndData;
    std::string beforeEndDialogPictureView;
    std::string afterEndDialogPictureView;

    void OnOrderReady(bool isReady) override;
    void OnOrderServe() override {}
    void SetRewardView() override {}
    void OnCompleteClicked() override;

    void PlayItemsForAnimation();
    void OnItemAnimationComplete();
    void OnCustomerOutAnimationComplete();
    void OnRewardPreviewClick();

private:
    void OnServeAnimationEnd(const std::vector<Engine::Ref<BaseItem>>& served);
};

}  // namespace Orvyn::CoreGame
