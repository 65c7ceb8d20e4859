#pragma once

#include <cstdint>

#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn {

// A small banner that slides in at the left edge of the merge board with the progress of one
// counting task: its icon and "current/total", or the full text once the total is reached.
// While one task's message shows, messages of another (another icon or total) are dropped;
// each accepted message keeps it one more second before it slides out. Its users find it by
// their own identifier.
class TaskFeedbackToastMessage : public KestrunFramework::CustomBehaviour {
public:
    // Seconds the toast stays after the last accepted message, and the slide-out's length.
    static constexpr double kShowSeconds = 1.0;
    static constexpr float kSlideOutSpeed = 5.0f;

    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Text> fullText;
    Engine::Ref<Engine::Image> _taskIcon;
    Engine::AnimationCurve PositionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The slide-in, in seconds.
    float time = 0.4f;

    // Where it shows, from its place in the scene, and where it hides: its own width to the left.
    void Awake() override;
    void OnDisable() override;
    void ShowMessage(Engine::Ref<Engine::Sprite> icon, std::int32_t current, std::int32_t total);

    const Engine::Vector3& StartPos() const { return startPos_; }
    const Engine::Vector3& EndPos() const { return endPos_; }

private:
    Engine::Routine SlideIn();
    Engine::Routine HideAfterDelay();
    Engine::Routine SlideOut();

    Engine::Vector3 startPos_;
    Engine::Vector3 endPos_;
    Engine::Coroutine slideIn_;
    Engine::Coroutine hide_;
    Engine::Coroutine slideOut_;
    Engine::Ref<Engine::Sprite> _sprite;
    std::int32_t _maxRewardCount = 0;
};

}  // namespace Orvyn
