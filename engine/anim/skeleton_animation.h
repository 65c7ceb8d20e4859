#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_animation_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace Engine {

// The drawable skeleton's observable state: its tint (the renderer fades a skeleton through
// its alpha) and its skin.
class Skeleton {
public:
    float r = 1, g = 1, b = 1, a = 1;

    Color GetColor() const { return Color(r, g, b, a); }
    void SetColor(const Color& color) {
        r = color.r;
        g = color.g;
        b = color.b;
        a = color.a;
    }

    const std::string& skinName() const { return skin_; }
    // False (logged) when the data has no such skin; the skin stays as it was.
    bool SetSkin(std::string_view skinName);
    // Back to the pose of the data; the tint and skin are kept, as in the runtime.
    void SetToSetupPose() {}

    const SkeletonData* data() const { return data_.get(); }

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

// A skeletal animation component: a skeleton and its animation state, advanced on the
// frame loop in scaled time (unscaled with unscaledTime) times timeScale. Data comes from
// SetSkeletonData, or by skeletonDataName from the AnimationLibrary when the component
// wakes; startingAnimation (when set) is then played on track 0 with startingLoop.
class SkeletonAnimation : public Behaviour {
public:
    std::string skeletonDataName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    bool unscaledTime = false;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // By name from the AnimationLibrary; false (logged there) when it cannot be loaded.
    bool SetSkeletonData(std::string_view name);
    const SkeletonData* skeletonData() const { return skeleton_.data(); }
    bool valid() const { return skeleton_.data() != nullptr; }

    SkeletonAnimationState& AnimationState() { return state_; }
    const SkeletonAnimationState& AnimationState() const { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }

    // Duration in seconds of the named animation; 0 without data or without that animation.
    float GetAnimationDuration(std::string_view animationName) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    double Now() const;

    Skeleton skeleton_;
    SkeletonAnimationState state_;
    double lastClock_ = 0;
};

}  // namespace Engine
