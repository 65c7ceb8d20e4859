/*
 * Flies copies of a smiley from one spawn point to a list of targets, setting them off one after
 * another. PlaySequentialAnimation stores the targets and shows the view, and the sequence starts
 * once the show effect is complete. It launches a separate flight for each live target, waits out
 * the end pause and then runs the hide completion itself. Targets may be drawn by another canvas's
 * camera, so their positions are first converted into the space of the smileys' parent.
 */
#include "features/rave_reviews/views/rave_review_grading_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/seams/popup_seams.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/quaternion.h"
#include "engine/scene/destroy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/world/camera.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"

namespace Orvyn::Feature::RaveReviews {

namespace {

// The camera a canvas is seen through; none for an overlay canvas, whose world is the screen.
Engine::Camera* CameraOf(const Engine::Transform* transform) {
    const auto* canvas = transform ? transform->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    if (!canvas || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    // A canvas that is not an overlay but has no camera assigned is taken to be seen through the
    // main camera.
    return canvas->worldCamera() ? canvas->worldCamera() : Engine::Camera::main();
}

}  // namespace

void RaveReviewGradingView::PlaySequentialAnimation(std::vector<Engine::Ref<Engine::Transform>> targetTransforms) {
    Engine::Log::Info("PlaySequentialAnimation  ::" + std::to_string(targetTransforms.size()));
    // The targets must be in place before ShowView, since AfterShowFxComplete reads them. Smileys
    // left from the previous play are cleared here, not when that play ends.
    targets_ = std::move(targetTransforms);
    DestroySpawnedInstances();
    UI::BaseView::ShowView();
}

void RaveReviewGradingView::AfterShowFxComplete() {
    Engine::Log::Info("AfterShowFxComplete  ::" + std::to_string(targets_.size()));
    // Without a smiley or a target there is nothing to play: the overlay stays until it is
    // hidden (the back key, HideView). The handler does not show it for no target.
    if (!animationTemplate || targets_.empty()) {
        UI::BaseView::AfterShowFxComplete();
        return;
    }
    // Showing the view again while a sequence runs would otherwise leave two of them spawning
    // smileys.
    StopAnimation();
    routine_ = StartCoroutine(PlaySequenceRoutine());
    UI::BaseView::AfterShowFxComplete();
}

void RaveReviewGradingView::AfterHideFxComplete() {
    // The sequence calls this method directly at its end, so auto popups and touches come back
    // without a call to HideView.
    if (auto* popups = FindOne<CoreGame::IAutoPopupHandler>()) popups->SetCanShowAutoOpenPopup(true);
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->UnblockInput();
    UI::BaseView::AfterHideFxComplete();
}

// The handle covers the sequence only; flights already launched are coroutines of their own.
void RaveReviewGradingView::StopAnimation() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

Engine::Vector3 RaveReviewGradingView::GetSpawnPosition() const {
    return spawnFrom ? spawnFrom->position() : transform()->position();
}

void RaveReviewGradingView::DestroySpawnedInstances() {
    // A flight still under way finds its mover gone after its next frame and ends.
    for (const Engine::Ref<Engine::GameObject>& smiley : spawned_)
        if (smiley) Engine::Destroy(smiley.get());
    spawned_.clear();
}

Engine::Routine RaveReviewGradingView::PlaySequenceRoutine() {
    // The view can be destroyed during a wait, so this reference is tested after each one before a
    // member is touched.
    Engine::Ref<RaveReviewGradingView> alive(this);
    Engine::Log::Info("PlaySequenceRoutine Start  ::" + std::to_string(targets_.size()));
    const Engine::Vector3 from = GetSpawnPosition();
    Engine::Transform* parent = parentForInstances ? parentForInstances.get() : transform();
    // A copy, because a new PlaySequentialAnimation can replace the member during a wait and break
    // the loop over it.
    const std::vector<Engine::Ref<Engine::Transform>> targets = targets_;
    for (const Engine::Ref<Engine::Transform>& target : targets) {
        // A target that has gone gets no smiley but still takes its delay, so the others keep
        // their rhythm.
        if (target) {
            if (Engine::GameObject* smiley =
                    Engine::Instantiate(animationTemplate, from, Engine::Quaternion::identity(), parent)) {
                spawned_.emplace_back(smiley);
                // The flight is not awaited, so flights overlap: with a delay of 0.2 and a
                // duration of 0.5 seconds, three smileys are in the air at 0.45. The destination
                // is fixed at launch, and a target that moves later is not followed.
                StartCoroutine(MoveOverTime(Engine::Ref<Engine::Transform>(smiley->transform()),
                                            WhereDrawnHere(*target, *parent), moveDurationSeconds));
            }
        }
        // This wait follows the last target too, so the end pause comes on top of it.
        co_await Engine::WaitForSeconds(delayBetweenSpawnsSeconds);
        if (!alive) co_return;
    }
    // The overlay ends a second after the last smiley set off, whether or not it has landed.
    co_await Engine::WaitForSeconds(kEndAfterLastStartSeconds);
    if (!alive) co_return;
    Engine::Log::Info("PlaySequenceRoutine  over");
    routine_ = {};
    AfterHideFxComplete();
}

Engine::Vector3 RaveReviewGradingView::WhereDrawnHere(const Engine::Transform& target,
                                                      const Engine::Transform& parent) {
    // The order cards draw on the board camera's canvas: the point the player sees, in the
    // space the smileys fly in.
    const Engine::Vector2 screen =
        Engine::RectTransformUtility::WorldToScreenPoint(CameraOf(&target), target.position());
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&parent);
    Engine::Vector3 world = target.position();
    // If the parent is not a rect or the point cannot be placed on its plane, the target's own
    // position serves as the destination.
    if (!rect ||
        !Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, CameraOf(&parent), world))
        return target.position();
    return world;
}

Engine::Routine RaveReviewGradingView::MoveOverTime(Engine::Ref<Engine::Transform> mover, Engine::Vector3 destination,
                                                    float durationSeconds) {
    if (!mover) co_return;
    const Engine::Vector3 start = mover->position();
    float elapsed = 0;
    // Time is added before the move, so the first step already leaves the start: a 0.4 second
    // flight at 0.1 a frame goes a quarter of the way each time. A duration of 0 skips the loop
    // and lands at once.
    while (elapsed < durationSeconds) {
        elapsed += Engine::Time::deltaTime();
        const float t = durationSeconds > 0 ? std::clamp(elapsed / durationSeconds, 0.0f, 1.0f) : 1.0f;
        mover->SetPosition(start + (destination - start) * t);
        co_await Engine::NextFrame{};
        // The smiley may have been destroyed during the frame, for instance by a new play.
        if (!mover) co_return;
    }
    mover->SetPosition(destination);
    if (auto* particles = FindOne<UI::CurrencyCollectAnimationHandler>())
        particles->PlayCurrencyReachedParticle(destination);
}

}  // namespace Orvyn::Feature::RaveReviews
