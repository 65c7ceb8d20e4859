/*
 * Runs an action after a wait in seconds or frames. The timed calls, including the clip-length
 * templates, meet in Start, which puts the routine on the chosen host; frame waits run on the
 * handler itself.
 */
#include "foundation/animation/animation_handler.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Orvyn::Foundation {

void AnimationHandler::WaitAndCall(float delayTime, Action action) { Start(this, delayTime, std::move(action)); }

void AnimationHandler::WaitAndCall(Engine::Behaviour* obj, float delayTime, Action action) {
    Start(obj, delayTime, std::move(action));
}

Engine::Coroutine AnimationHandler::WaitForNumberOfFrames(int count, Action action) {
    return StartCoroutine(WaitFramesThenCall(count, std::move(action)));
}

void AnimationHandler::LogMissingAnimator(std::string_view animationName) {
    Engine::Log::Warning("[AnimationHandler] No animator for the clip '" + std::string(animationName) +
                         "'; calling after the next frame");
}

Engine::Coroutine AnimationHandler::Start(Engine::Behaviour* host, float delayTime, Action action) {
    if (host == nullptr) {
        Engine::Log::Error("[AnimationHandler] A delayed call was asked without a host component; it will not run");
        // Callers of the clip overloads get this empty handle back; the plain overloads discard
        // it.
        return {};
    }
    return host->StartCoroutine(WaitSecondsThenCall(static_cast<double>(delayTime), std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame until the wait is over.
Engine::Routine AnimationHandler::WaitSecondsThenCall(double seconds, Action action) {
    co_await Engine::WaitForSeconds(seconds);
    if (action) action();
}

Engine::Routine AnimationHandler::WaitFramesThenCall(int count, Action action) {
    // A count of 2 suspends twice before the action; 0 or less skips the loop.
    for (int frame = 0; frame < count; ++frame) co_await Engine::NextFrame{};
    if (action) action();
}

}  // namespace Orvyn::Foundation
