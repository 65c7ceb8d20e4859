#pragma once

#include <memory>
#include <vector>

#include "board/camera/i_order_view_start_point.h"
#include "content/orders/base_order.h"
#include "contracts/neighbours/content_services.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

class BaseOrderView;
class OrderViewFactory;

// The order strip above the merge board: one card per open order, ready orders first, a newly
// ready order scrolled into sight, and every serve button switched on or off together. Its
// start marks the top of the area the board camera may fill.
class GameOrderView : public KestrunFramework::CustomBehaviour, public IGameOrderView, public IOrderViewStartPoint {
public:
    static constexpr float kOrderScrollDelay = 0.15f;
    static constexpr float kTransformScrollDelay = 0.25f;
    static constexpr float kScrollSpeed = 2.0f;
    static constexpr float kCardPadding = 16.0f;
    static constexpr float kCardSpacing = 16.0f;

    std::vector<Engine::Ref<BaseOrderView>> _orderViews;
    Engine::Ref<OrderViewFactory> _orderViewFactory;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _OrderViewStartTransform;
    Engine::Ref<Engine::Transform> _infoTopPoint;

    // IGameOrderView
    void SetOrderViewPos() override;
    void GenerateOrderView(const OrderSystem::OrderPtr& order) override;
    void ArrangeOrderListData() override;
    void SetSiblingIndexOfOrderViews() override;
    std::vector<SmileyRewardPlace> GetSmileyRewardPlaces() const override;

    // IOrderViewStartPoint
    Engine::Transform* OrderViewStartTransform() const override;
    Engine::Transform* OrderViewParentTransform() const;

    void ArrangeOrdersView();
    // Places the cards side by side in list order, each as wide as its scale leaves it, and
    // sizes the scrolled content to them.
    void LayOutCards();
    void RemoveOrderView(BaseOrderView* view);
    const std::vector<Engine::Ref<BaseOrderView>>& GetOrderViews() const { return _orderViews; }
    BaseOrderView* GetOrderViewByOrderId(const OrderSystem::OrderPtr& order) const;
    void SetInteractable(bool state);
    BaseOrderView* GetTutorialOrderView() const;
    BaseOrderView* GetLatestCompletedOrder() const;
    void FocusOnOrder(Engine::Transform* orderTransform);
    void SetScrollToReset(const OrderSystem::OrderPtr& order);
    void SetScrollToReset(Engine::Transform* target);
    // Where the strip must stand for the target to show: 0 (start) to 1 (end).
    static float GetScrollValue(const Engine::ScrollRect& scrollRect, const Engine::RectTransform& target);
    bool IsScrollResetPending() const { return _waitAndCallCO; }

private:
    Engine::Routine ScrollReset(std::weak_ptr<OrderSystem::BaseOrder> order, Engine::Ref<Engine::Transform> target,
                                float delay);
    Engine::Routine PlayScrollViewAnimation(float scrollValue);
    void TutorialCheck(const std::string& orderId);

    bool _waitAndCallCO = false;
};

}  // namespace Orvyn::CoreGame
