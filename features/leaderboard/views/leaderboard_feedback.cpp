/*
 * Runs the marker's flight as three tweens: the fade-in and the move start together, and a delayed
 * call begins the fade-out once the move's time is up. The last step puts the marker back at its
 * start, reports completion and switches the object off. Kill stops all three handles, both before
 * a new play and on destruction.
 */
#include "features/leaderboard/views/leaderboard_feedback.h"

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"

namespace Orvyn::Feature::NewLeaderBoard {

void LeaderBoardFeedback::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(alpha);
}

void LeaderBoardFeedback::Kill() {
    fadeIn_.Kill();
    move_.Kill();
    fadeOut_.Kill();
    playing_ = false;
}

void LeaderBoardFeedback::PlayFeedbackAnimation(std::function<void()> completion) {
    const TsSdkLBManager* manager = FindOne<TsSdkLBManager>();
    // Without a running event the call ends here, and completion is not called.
    if (!manager || !manager->IsEventRunningRightNow()) return;
    gameObject()->SetActive(true);
    Kill();
    Engine::Transform* target = targetTransform.get();
    if (!target) return;
    ++plays_;
    playing_ = true;
    start_ = transform()->position();
    SetAlpha(0);
    fadeIn_ = Engine::Tweens::Virtual(0, 1, kFadeIn, Engine::BindTo(this, [this](float a) { SetAlpha(a); }))
                  .SetEase(Engine::Ease::InOutQuad);
    move_ = Engine::Tweens::Move(transform(), target->position(), animationDuration).SetEase(Engine::Ease::OutQuad);
    fadeOut_ = Engine::Tweens::DelayedCall(
        animationDuration, Engine::BindTo(this, [this, completion = std::move(completion)]() mutable {
            // Takes over the handle that held the delay, so Kill reaches whichever of the two is
            // pending. With the default duration the marker is gone after 1.0 + 0.3 = 1.3 seconds.
            fadeOut_ = Engine::Tweens::Virtual(1, 0, kFadeOut, Engine::BindTo(this, [this](float a) { SetAlpha(a); }))
                           .SetEase(Engine::Ease::InOutQuad)
                           .OnComplete(Engine::BindTo(this, [this, completion = std::move(completion)] {
                               transform()->SetPosition(start_);
                               // Cleared before the callback, so completion sees IsPlaying() as
                               // false.
                               playing_ = false;
                               if (completion) completion();
                               gameObject()->SetActive(false);
                           }));
        }), false);
}

}  // namespace Orvyn::Feature::NewLeaderBoard
