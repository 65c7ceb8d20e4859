#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"
#include "features/pool_party/views/tube_sink_effect.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::PoolParty {

// One swimming ring of the race screen: the anchors where the player and the bots sit, and,
// while it carries the current milestone, that milestone's countdown. A tube left behind sinks.
class MileStoneTube : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    // Editor-set.
    Engine::Ref<Engine::Transform> playerPosTransform;
    std::vector<Engine::Ref<Engine::Transform>> botPosTransformList;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<UI::UIPerfectFill> timerFill;
    Engine::Ref<Engine::GameObject> timerParentGo;
    Engine::Ref<Engine::GameObject> tubeGO;
    Engine::Ref<TubeSinkEffect> tubeSinkEffect;
    Engine::Ref<Engine::GameObject> waterParticle;
    Engine::Vector3 defaultLocalScale{1, 1, 1};
    Engine::Vector2 defaultAnchoredPosition;
    Engine::Vector3 defaultLocalEuler;
    // The milestone's minutes, for the bar's full length; the time-up when the clock runs out.
    std::function<double()> timeGivenMinutes;
    Action onTimeUp;
    Action onClick;

    void OnEnable() override;
    void OnDisable() override;

    // The tube carries the milestone ending at `endTime`: the timer shows and counts down.
    void SetMileStoneData(Engine::DateTime endTime);
    bool HasMilestone() const { return endTime_.has_value(); }
    void SetTimerActive(bool active);
    void RestartTimerWindow();
    void UpdateTimerUI(double remainingSeconds);
    void StartTimer();
    void StopTimer();
    bool IsTimerRunning() const { return timer_.IsRunning(); }
    // Afloat at rest, without a milestone.
    void ResetMileStoneTube();
    void ResetTimer();
    void ResetMileStoneTubePosition();
    // The splash, the water closing over the ring and the ring shrinking away; then the tube
    // leaves the screen and `onComplete` runs.
    void PlaySinkEffect(Action onComplete);
    void OnMileStoneTimeUp();
    void OnMileStoneClick();
    double TotalMileStoneSeconds() const { return totalMileStoneSecond_; }

private:
    Engine::Routine Timer();
    Engine::Routine StartTubeSink(Action onComplete);

    std::optional<Engine::DateTime> endTime_;
    double totalMileStoneSecond_ = 1;
    Engine::Coroutine timer_;
    Engine::Coroutine sink_;
};

}  // namespace Orvyn::Feature::PoolParty
