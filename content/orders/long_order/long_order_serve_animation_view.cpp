/*
 * Plays the serving of a long order in two moves: pictures of the items gather at the screen's
 * centre, then fly to their places on the order after a tap. ShowPopup stores items, targets and
 * end callback and starts the first move, which enables the button when it is done; the tap starts
 * the second, which hides the view and runs the callback. Items, holders and targets belong
 * together by index, and a holder's active flag tells the second move that it is in use.
 */
#include "content/orders/long_order/long_order_serve_animation_view.h"

#include <algorithm>

#include "board/items/i_cell.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/helpers/camera_ref_holder.h"

namespace Orvyn::CoreGame {

namespace {

constexpr float kSmallScale = 0.5f;

// Does not clamp t, so the eased values below 0 and above 1 carry a point past either end.
Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) { return a + (b - a) * t; }

// In-out back: the holder dips past its start and overshoots its end a little.
float EaseInOutBack(float t) {
    // The curve gives 0, 0.5 and 1 at t = 0, 0.5 and 1, about -0.1 at 0.25 and about 1.1 at 0.75.
    constexpr float c = 1.70158f * 1.525f;
    return t < 0.5f ? (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2
                    : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

}  // namespace

void LongOrderServeAnimationView::ShowPopup(std::vector<Engine::Ref<BaseItem>> serveItems,
                                            std::vector<Engine::Ref<OrderItemView>> orderItemViews,
                                            NeighbourAction onEnd) {
    if (button) button->SetInteractable(false);
    onEndAnimation = std::move(onEnd);
    _orderItemViewList = std::move(orderItemViews);
    _serveItems = std::move(serveItems);
    // A holder left active from an earlier serve would be taken for one in use and fly along.
    for (const auto& holder : serveItemsView)
        if (holder) holder->gameObject()->SetActive(false);
    ShowView();
    StartCoroutine(CenterAnimation());
}

Engine::Routine LongOrderServeAnimationView::CenterAnimation() {
    struct Gathering {
        Engine::Image* holder;
        Engine::Vector3 from;
        float startAt;
    };
    std::vector<Gathering> gatherings;
    for (std::size_t i = 0; i < _serveItems.size() && i < serveItemsView.size(); ++i) {
        BaseItem* item = _serveItems[i].get();
        Engine::Image* holder = serveItemsView[i].get();
        if (!item || !holder) continue;
        if (item->spriteRenderer) holder->SetSprite(item->spriteRenderer->sprite());
        holder->gameObject()->SetActive(true);
        // Read before the item is deactivated below, so its picture appears exactly where the item
        // was.
        const Engine::Vector3 from = GetCanvasPointFromWorldPoint(item->transform()->position());
        holder->transform()->SetLocalPosition(from);
        holder->transform()->SetLocalScale({kSmallScale, kSmallScale, 1});
        // The start time counts pictures already gathered, not the index, so an item skipped above
        // leaves no pause.
        gatherings.push_back({holder, from, kGatherGap * static_cast<float>(gatherings.size())});
        item->gameObject()->SetActive(false);
        if (ICell* cell = item->MyCell()) cell->SetGreenBG(false);
    }
    float elapsed = 0;
    // The last start plus one full move: for three items, two gaps and kGatherSeconds. With
    // nothing to gather it is 0, and the button is enabled at once.
    const float total = gatherings.empty() ? 0 : gatherings.back().startAt + kGatherSeconds;
    while (elapsed < total) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        for (const Gathering& g : gatherings) {
            // Stays 0 until this picture's turn comes and 1 after it has arrived, while the others
            // still move.
            const float t = std::clamp((elapsed - g.startAt) / kGatherSeconds, 0.0f, 1.0f);
            g.holder->transform()->SetLocalPosition(Lerp(g.from, {0, 0, 0}, t));
            const float scale = kSmallScale + (1 - kSmallScale) * t;
            g.holder->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    if (button) button->SetInteractable(true);
}

void LongOrderServeAnimationView::OnClick() {
    if (!IsContinueUsable()) return;
    // Turned off before the flight starts, so that it cannot be started twice.
    button->SetInteractable(false);
    StartCoroutine(ItemServeAnimation());
}

Engine::Routine LongOrderServeAnimationView::ItemServeAnimation() {
    struct Flight {
        Engine::Image* holder;
        Engine::Vector3 from;
        Engine::Vector3 to;
    };
    std::vector<Flight> flights;
    for (std::size_t i = 0; i < serveItemsView.size(); ++i) {
        Engine::Image* holder = serveItemsView[i].get();
        if (!holder || !holder->gameObject()->activeSelf()) continue;
        // Without an order view at this index the holder's target is its own place, and it only
        // shrinks there.
        Engine::Vector3 to = holder->transform()->localPosition();
        if (i < _orderItemViewList.size() && _orderItemViewList[i])
            to = GetCanvasPointFromWorldPoint(_orderItemViewList[i]->transform()->position());
        flights.push_back({holder, holder->transform()->localPosition(), to});
    }
    float elapsed = 0;
    // With no flights there is no wait, and the serve goes straight to its end.
    while (elapsed < kFlySeconds && !flights.empty()) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        const float t = EaseInOutBack(std::clamp(elapsed / kFlySeconds, 0.0f, 1.0f));
        for (const Flight& f : flights) {
            f.holder->transform()->SetLocalPosition(Lerp(f.from, f.to, t));
            // Shrinks from 1 to 0.5 and follows the overshoot: t = -0.1 gives 1.05 and t = 1.1
            // gives 0.45.
            const float scale = 1 + (kSmallScale - 1) * t;
            f.holder->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    for (const Flight& f : flights) f.holder->gameObject()->SetActive(false);
    // The serve ends once, after the last holder has arrived, whatever the number of items.
    NeighbourAction end = std::exchange(onEndAnimation, nullptr);
    // The member is already empty here, so if the callback shows this popup again, the new
    // callback it stores is not lost.
    HideView();
    CompleteAtOnce(end);
}

// Viewport coordinates run from 0 to 1; taking off a half puts the centre at 0, and the view's
// size scales the rest. A point at x = 0.75 on a view 1000 wide lands at 250. With no camera or no
// rect transform the result is the centre.
Engine::Vector3 LongOrderServeAnimationView::GetCanvasPointFromWorldPoint(const Engine::Vector3& point) const {
    const auto* cameras = FindOne<UI::CameraRefHolder>();
    Engine::Camera* camera = cameras && cameras->_gameplayCamera ? cameras->_gameplayCamera.get() : Engine::Camera::main();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    if (!camera || !rect) return {0, 0, 0};
    const Engine::Vector3 v = camera->WorldToViewportPoint(point);
    const Engine::Rect size = rect->rect();
    return {(v.x - 0.5f) * size.width, (v.y - 0.5f) * size.height, 0};
}

}  // namespace Orvyn::CoreGame
