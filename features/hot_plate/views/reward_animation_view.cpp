/*
 * Flies one reward widget from a start transform to a world position, then runs the caller's
 * action. PlayRewardCollectAnimation fills the widget and keeps the action in done_; FlyCO moves
 * the widget frame by frame, runs the action and switches the view off.
 */
#include "features/hot_plate/views/reward_animation_view.h"

#include <algorithm>
#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::Feature::HotPlate {

void RewardAnimationView::PlayRewardCollectAnimation(const Foundation::RewardData& reward, Engine::Transform* start,
                                                     Engine::Vector3 end, std::function<void()> done) {
    gameObject()->SetActive(true);
    done_ = std::move(done);
    UI::RewardItemView* widget = rewardItemView.get();
    // With nothing to fly or nowhere to start, the action runs at once, so the caller's sequence
    // goes on.
    if (!widget || !start) {
        auto finished = std::move(done_);
        if (finished) finished();
        return;
    }
    widget->SetRewardData(reward);
    // Copied before the start object is hidden, so the flight does not depend on that object any
    // more.
    const Engine::Vector3 from = start->position();
    widget->transform()->SetPosition(from);
    start->gameObject()->SetActive(false);
    if (flight_.IsRunning()) StopCoroutine(flight_);
    flight_ = StartCoroutine(FlyCO(from, end));
}

Engine::Routine RewardAnimationView::FlyCO(Engine::Vector3 from, Engine::Vector3 to) {
    double elapsed = 0;
    // A duration of zero skips the loop, so nothing is divided by it. With 0.6, at 0.3 seconds t
    // is 0.5 and eased is 0.75.
    while (elapsed < duration) {
        const auto t = static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
        // Eases out: quick from the plate, slow into the pot.
        const float eased = 1 - (1 - t) * (1 - t);
        if (rewardItemView) rewardItemView->transform()->SetPosition(from + (to - from) * eased);
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    // The loop ends before t reaches 1, so the exact end is set here.
    if (rewardItemView) rewardItemView->transform()->SetPosition(to);
    auto finished = std::move(done_);
    done_ = nullptr;
    if (finished) finished();
    if (rewardItemView) rewardItemView->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace Orvyn::Feature::HotPlate
