#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::NewLeaderBoard {

// The "+score" an order card plays when an order is served while a leaderboard runs: the marker
// fades in on the card, flies to the card's target and fades out. Inactive between plays; a play
// restarts it from where it stands.
class LeaderBoardFeedback : public KestrunFramework::CustomBehaviour {
public:
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.3f;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> targetTransform;
    float animationDuration = 1.0f;

    // Nothing unless the leaderboard runs.
    void PlayFeedbackAnimation(std::function<void()> completion = nullptr);
    void OnDestroy() override { Kill(); }
    bool IsPlaying() const { return playing_; }
    // Plays so far (tests).
    int Plays() const { return plays_; }

private:
    void Kill();
    void SetAlpha(float alpha);

    Engine::TweenHandle fadeIn_, move_, fadeOut_;
    Engine::Vector3 start_{};
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace Orvyn::Feature::NewLeaderBoard
