/*
 * Connects a skeleton component to the frame loop and to its data. Awake loads the data and puts
 * the starting animation on track 0, OnEnable restarts the component's clock, and Update passes
 * the time since the last reading to the animation state. SetSkeletonData hands the same data
 * object to the skeleton and to the state, which drops its tracks.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>

#include "engine/anim/animation_library.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"

namespace Engine {

bool Skeleton::SetSkin(std::string_view skinName) {
    if (!data_ || !data_->HasSkin(skinName)) {
        Log::Warning("Skeleton \"" + (data_ ? data_->name : std::string("(no data)")) + "\": no skin \"" +
                     std::string(skinName) + "\"");
        return false;
    }
    skin_ = std::string(skinName);
    return true;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    skeleton_.data_ = data;
    skeleton_.skin_ = data ? data->defaultSkin : std::string();
    state_.SetData(std::move(data));
}

bool SkeletonAnimation::SetSkeletonData(std::string_view name) {
    auto data = AnimationLibrary::Skeleton(name);
    if (!data) return false;
    // The copy is made before the field changes, which matters because Awake passes a view of
    // skeletonDataName itself.
    skeletonDataName = std::string(name);
    SetSkeletonData(std::move(data));
    return true;
}

float SkeletonAnimation::GetAnimationDuration(std::string_view animationName) const {
    const SkeletonData* data = skeleton_.data();
    const SkeletonAnimationInfo* animation = data ? data->FindAnimation(animationName) : nullptr;
    return animation ? animation->duration : 0.0f;
}

double SkeletonAnimation::Now() const {
    return unscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

void SkeletonAnimation::Awake() {
    // Data set from code before waking wins over the name.
    if (!valid() && !skeletonDataName.empty()) SetSkeletonData(std::string_view(skeletonDataName));
    if (valid() && !startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

// Leaves the time before enabling out of the next Update, which would otherwise play it in one
// jump.
void SkeletonAnimation::OnEnable() { lastClock_ = Now(); }

void SkeletonAnimation::Update() {
    const double now = Now();
    const double passed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    state_.Update(passed * std::max(0.0f, timeScale), Time::frameCount());
}

}  // namespace Engine
