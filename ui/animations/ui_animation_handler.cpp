/*
 * Runs a view's show or hide by starting the motions its parts hold and then calling the stored
 * callback. Each start call stores the callback, poses the parts, stops the handler's earlier
 * routine and starts a new one. The handler does the sequencing; the motions are routines of the
 * parts themselves.
 */
#include "ui/animations/ui_animation_handler.h"

#include <memory>
#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

void UIAnimationHandler::StartShowAnimation(Action action) {
    onShowComplete = std::move(action);
    for (const auto& ref : _animationData)
        if (UIAnimationObject* part = ref.get()) part->CaptureRuntimePosition();
    SetInAnimationData();
    StopRunning(true);
    if (_animationData.empty()) {
        Complete(onShowComplete);
        return;
    }
    routine_ = StartCoroutine(ShowRoutine());
}

void UIAnimationHandler::StartHideAnimation(Action action) {
    onHideComplete = std::move(action);
    // Exits begin one frame apart, so a later part must already stand in its exit start pose while
    // it waits its turn.
    SetOutAnimationData();
    StopRunning(false);
    if (_animationData.empty()) {
        Complete(onHideComplete);
        return;
    }
    routine_ = StartCoroutine(HideRoutine());
}

void UIAnimationHandler::ShowAnimation() {
    if (gameObject()->activeInHierarchy()) routine_ = StartCoroutine(ShowRoutine());
}

void UIAnimationHandler::HideAnimation() {
    if (gameObject()->activeInHierarchy()) routine_ = StartCoroutine(HideRoutine());
}

void UIAnimationHandler::SetInAnimationData() {
    for (const auto& ref : _animationData)
        if (UIAnimationObject* part = ref.get()) part->SetInAnimationData(0);
}

void UIAnimationHandler::SetOutAnimationData() {
    for (const auto& ref : _animationData)
        if (UIAnimationObject* part = ref.get()) part->SetOutAnimationData(0);
}

// Stops the sequence but not the motions it has already started: those run on the parts until they
// finish or the part is played again.
void UIAnimationHandler::StopRunning(bool entryPose) {
    if (!routine_.IsRunning()) return;
    StopCoroutine(routine_);
    routine_ = {};
    if (entryPose)
        SetInAnimationData();
    else
        SetOutAnimationData();
}

Engine::Routine UIAnimationHandler::ShowRoutine() {
    // A copy, because the list may change while the routine is suspended between parts.
    const std::vector<Engine::Ref<UIAnimationObject>> parts = _animationData;
    for (const auto& ref : parts) {
        if (UIAnimationObject* part = ref.get()) part->PlayInAnimation();
        co_await Engine::NextFrame{};
    }
    Complete(onShowComplete);
}

Engine::Routine UIAnimationHandler::HideRoutine() {
    struct Exits {
        size_t finished = 0;
        size_t total = 0;
        bool allDone = false;
    };
    // Shared with the parts' callbacks, which may come after this routine has given up.
    auto exits = std::make_shared<Exits>();
    const std::vector<Engine::Ref<UIAnimationObject>> parts = _animationData;
    // Set before the first exit starts: a total counted up in the loop would match at 1 of 1 if
    // that exit finished early.
    exits->total = parts.size();
    for (const auto& ref : parts) {
        UIAnimationObject::Action reported = [exits] {
            if (++exits->finished == exits->total) exits->allDone = true;
        };
        // A missing part or one without an exit does not report: with 3 parts and one such,
        // finished stays at 2 and the timeout ends the hide.
        if (UIAnimationObject* part = ref.get()) part->PlayOutAnimation(std::move(reported));
        co_await Engine::NextFrame{};
    }
    const double since = Engine::Time::timeAsDouble();
    while (!exits->allDone && Engine::Time::timeAsDouble() - since < kHideTimeout) co_await Engine::NextFrame{};
    Complete(onHideComplete);
}

}  // namespace Orvyn::UI
