/*
 * Keeps the strip's cards in a sorted list, lays them side by side in the scroll content and
 * scrolls to a chosen one. GenerateOrderView only appends, so the list must be arranged and then
 * laid out before order and positions are right; ArrangeOrdersView does both. The flag
 * _waitAndCallCO admits one delayed scroll at a time, and each way out of that scroll has to clear
 * it, or later requests would be ignored.
 */
#include "content/orders/views/game_order_view.h"

#include <algorithm>

#include "content/orders/views/base_order_view.h"
#include "content/orders/views/normal_order_view.h"
#include "content/orders/views/order_reward_container.h"
#include "content/orders/views/order_strip_ordering.h"
#include "content/orders/views/order_view_factory.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"

namespace Orvyn::CoreGame {

void GameOrderView::SetOrderViewPos() {
    if (!_infoTopPoint) return;
    const Engine::Vector3 at = _infoTopPoint->position();
    const Engine::Vector3 own = transform()->position();
    // Only x and y follow the anchor point; the strip keeps its own depth.
    transform()->SetPosition({at.x, at.y, own.z});
}

Engine::Transform* GameOrderView::OrderViewStartTransform() const { return _OrderViewStartTransform.get(); }

Engine::Transform* GameOrderView::OrderViewParentTransform() const {
    return _scrollRect ? _scrollRect->content() : nullptr;
}

void GameOrderView::GenerateOrderView(const OrderSystem::OrderPtr& order) {
    if (!_orderViewFactory || !order) {
        Engine::Log::Error("GameOrderView: no card factory; an order is not shown");
        return;
    }
    if (BaseOrderView* view = _orderViewFactory->GenerateOrder(order)) _orderViews.emplace_back(view);
    // Checked after the card has joined the list, so GetTutorialOrderView can already find it.
    TutorialCheck(order->OrderId());
}

void GameOrderView::TutorialCheck(const std::string& orderId) {
    // Left without a value because the two matching ids assign one and any other id returns before
    // it is read.
    TutorialType tutorial;
    if (orderId == "L9_O1")
        tutorial = TutorialType::HelpCardKitchenEquipment;
    else if (orderId == "L14_O1")
        tutorial = TutorialType::HelpCardCrockeries;
    else
        return;
    if (auto* analytics = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) analytics->OnPopupOpenInCoreGame(true);
    if (auto* tutorials = FindOne<ITutorialManager>()) tutorials->ActiveTutorial(tutorial);
}

void GameOrderView::ArrangeOrderListData() {
    // A card destroyed by its own serve leaves its handle dead until it removes itself.
    std::erase_if(_orderViews, [](const Engine::Ref<BaseOrderView>& view) { return !view; });
    // A card without an order is sorted as type None and state None.
    OrderStripOrdering::Arrange(
        _orderViews, [](const Engine::Ref<BaseOrderView>& v) { return v->order ? v->order->OrderType() : Orvyn::OrderType::None; },
        [](const Engine::Ref<BaseOrderView>& v) {
            return v->order ? v->order->OrderState() : OrderSystem::OrderState::None;
        });
}

// The transforms are plain pointers into the cards, so a caller should use them at once and not
// keep them past a card's life.
std::vector<IGameOrderView::SmileyRewardPlace> GameOrderView::GetSmileyRewardPlaces() const {
    std::vector<SmileyRewardPlace> places;
    for (const Engine::Ref<BaseOrderView>& view : _orderViews) {
        auto* card = dynamic_cast<NormalOrderView*>(view.get());
        // The cast also gives null for a dead handle or another kind of card, so one test covers
        // both.
        if (!card || !card->order || !card->_orderRewardView) continue;
        if (Engine::Transform* smiley = card->_orderRewardView->GetSmileyRewardTransform())
            places.push_back({card->order->OrderId(), smiley});
    }
    return places;
}

// Moving each card to the end in list order leaves the children in that order. With children
// widget, B, A and list A, B, moving A and then B gives widget, A, B.
void GameOrderView::SetSiblingIndexOfOrderViews() {
    for (const auto& view : _orderViews)
        if (view) view->transform()->SetAsLastSibling();
    LayOutCards();
}

void GameOrderView::LayOutCards() {
    Engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
    if (!content) return;
    float x = kCardPadding;
    // An event's widget in the strip (dog rescue's bar) stands before the cards while shown.
    for (int i = 0; i < content->childCount(); ++i) {
        Engine::Transform* child = content->GetChild(i);
        // Cards are left to the second loop, which follows the sorted list. A card already removed
        // from the list but still a child is thus placed by neither loop and takes up no width.
        if (!child->gameObject()->activeSelf() || child->gameObject()->GetComponent<BaseOrderView>()) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        if (!rect) continue;
        rect->SetAnchoredPosition({x, 0});
        x += rect->rect().width * rect->localScale().x + kCardSpacing;
    }
    for (const auto& view : _orderViews) {
        auto* rect = view ? dynamic_cast<Engine::RectTransform*>(view->transform()) : nullptr;
        if (!rect) continue;
        rect->SetAnchoredPosition({x, 0});
        x += rect->rect().width * rect->localScale().x + kCardSpacing;
    }
    // Takes back the gap after the last card and adds the right padding. For example, with padding
    // 10, spacing 5 and two cards 100 wide, x runs 10, 115, 220 and the content becomes 225 wide.
    content->SetSizeDelta({x - kCardSpacing + kCardPadding, content->sizeDelta().y});
}

void GameOrderView::ArrangeOrdersView() {
    ArrangeOrderListData();
    SetSiblingIndexOfOrderViews();
}

void GameOrderView::RemoveOrderView(BaseOrderView* view) {
    // Dead handles go in the same pass. Removal keeps the sort order, so a new layout is enough to
    // close the gap.
    std::erase_if(_orderViews, [view](const Engine::Ref<BaseOrderView>& kept) { return !kept || kept.get() == view; });
    LayOutCards();
}

BaseOrderView* GameOrderView::GetOrderViewByOrderId(const OrderSystem::OrderPtr& order) const {
    // Compares the order object itself, not its id.
    for (const auto& view : _orderViews)
        if (view && view->order == order) return view.get();
    return nullptr;
}

void GameOrderView::SetInteractable(bool state) {
    for (const auto& view : _orderViews)
        if (view) view->SetInteractable(state);
}

BaseOrderView* GameOrderView::GetTutorialOrderView() const {
    for (const auto& view : _orderViews) {
        if (!view || !view->order) continue;
        const std::string& id = view->order->OrderId();
        if (id == "L9_O1" || id == "L14_O1" || id == "LO_1") return view.get();
    }
    return nullptr;
}

BaseOrderView* GameOrderView::GetLatestCompletedOrder() const {
    // Looks at the front card alone, so the answer depends on the list having been arranged since
    // the last change of state.
    if (_orderViews.empty() || !_orderViews.front()) return nullptr;
    return _orderViews.front()->IsOrderComplete() ? _orderViews.front().get() : nullptr;
}

void GameOrderView::FocusOnOrder(Engine::Transform* orderTransform) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(orderTransform);
    if (!_scrollRect || !rect) return;
    // Jumps at once and leaves the flag alone; a scroll animation already running would overwrite
    // the position on its next frame.
    _scrollRect->SetHorizontalNormalizedPosition(GetScrollValue(*_scrollRect, *rect));
}

void GameOrderView::SetScrollToReset(const OrderSystem::OrderPtr& order) {
    // A request during a pending scroll is dropped, not queued. The inactive case must return
    // before the flag is set, since no routine would run to clear it.
    if (_waitAndCallCO || !gameObject()->activeInHierarchy()) return;
    _waitAndCallCO = true;
    StartCoroutine(ScrollReset(order, nullptr, kOrderScrollDelay));
}

void GameOrderView::SetScrollToReset(Engine::Transform* target) {
    if (_waitAndCallCO || !gameObject()->activeInHierarchy()) return;
    _waitAndCallCO = true;
    StartCoroutine(ScrollReset({}, target, kTransformScrollDelay));
}

// The weak pointer keeps a waiting scroll from holding a served order alive. If the order has
// gone, the target is null in that variant and the routine ends without moving.
Engine::Routine GameOrderView::ScrollReset(std::weak_ptr<OrderSystem::BaseOrder> order,
                                           Engine::Ref<Engine::Transform> target, float delay) {
    co_await Engine::WaitForSeconds(delay);
    Engine::Transform* to = target.get();
    if (auto shown = order.lock()) {
        // The card is looked up after the delay because cards may have been added, sorted or
        // removed meanwhile.
        BaseOrderView* view = GetOrderViewByOrderId(shown);
        to = view ? view->transform() : nullptr;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(to);
    if (!rect || !_scrollRect) {
        _waitAndCallCO = false;
        co_return;
    }
    const float value = GetScrollValue(*_scrollRect, *rect);
    if (value == _scrollRect->horizontalNormalizedPosition()) {
        _waitAndCallCO = false;
        co_return;
    }
    // The flag is not cleared here because the animation clears it when it finishes.
    co_await PlayScrollViewAnimation(value);
}

Engine::Routine GameOrderView::PlayScrollViewAnimation(float scrollValue) {
    // Needs a live scroll rect at the start; ScrollReset has just tested it. If it is destroyed
    // later, the loop skips the moves but still runs out and clears the flag.
    const float start = _scrollRect->horizontalNormalizedPosition();
    float t = 0;
    while (t < 1) {
        // A full scroll takes 1 / kScrollSpeed seconds, whatever the distance. The last step may
        // pass 1, say 0.95 to 1.05, and the clamp below makes it land on the target.
        t += Engine::Time::deltaTime() * kScrollSpeed;
        if (_scrollRect)
            _scrollRect->SetHorizontalNormalizedPosition(start + Engine::Mathf::Clamp01(t) * (scrollValue - start));
        co_await Engine::NextFrame{};
    }
    _waitAndCallCO = false;
}

float GameOrderView::GetScrollValue(const Engine::ScrollRect& scrollRect, const Engine::RectTransform& target) {
    const Engine::RectTransform* content = scrollRect.content();
    const Engine::RectTransform* viewport = scrollRect.viewport();
    // Without a viewport of its own, the scroll rect's own rectangle serves as the visible window.
    if (!viewport) viewport = dynamic_cast<const Engine::RectTransform*>(scrollRect.transform());
    if (!content || !viewport) return 0;
    const float contentWidth = content->rect().width;
    const float viewportWidth = viewport->rect().width;
    // Content that fits the viewport has nowhere to scroll (and would divide by zero).
    if (contentWidth <= viewportWidth) return 0;
    // From the content's left edge, whatever its pivot.
    const float local = content->InverseTransformPoint(target.position()).x - content->rect().x;
    // Puts the target's middle in the middle of the viewport, taking its pivot as its left edge.
    // With content 1000, viewport 400 and a 100-wide card at 500, this is (500 - 200 + 50) / 600,
    // about 0.58.
    const float value = (local - viewportWidth / 2 + target.rect().width / 2) / (contentWidth - viewportWidth);
    // Cards near the ends cannot be centred: with the same sizes, a card at 0 gives -0.25 and one
    // at 900 gives 1.25, which become 0 and 1.
    return Engine::Mathf::Clamp01(value);
}

}  // namespace Orvyn::CoreGame
