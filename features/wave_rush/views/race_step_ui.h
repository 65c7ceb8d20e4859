#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/bars/ui_perfect_fill.h"

namespace Orvyn::Feature::WaveRush {

// One step of the race screen, one per order: the order's item in a bubble on each lane, the
// step's number, a fill bar on each lane and the anchors where a boat stands once it has
// completed the step. A completed step's bubble shrinks away as its bar fills.
class RaceStepUI : public KestrunFramework::CustomBehaviour {
public:
    // The item info popup's open location.
    static constexpr const char* kInfoLocation = "WaveRush";

    // Editor-set.
    Engine::Ref<Engine::GameObject> playerOrderParentGO;
    Engine::Ref<Engine::GameObject> botOrderParentGO;
    Engine::Ref<Engine::Image> playerOrderImage;
    Engine::Ref<Engine::Image> botOrderImage;
    Engine::Ref<Engine::Text> numberText;
    Engine::Ref<UI::UIPerfectFill> playerFillBar;
    Engine::Ref<UI::UIPerfectFill> botFillBar;
    Engine::Ref<Engine::Transform> playerTargetPosition;
    Engine::Ref<Engine::Transform> botTargetPosition;
    Engine::AnimationCurve playerOutAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::Transform> playerOrderItem;
    Engine::Ref<Engine::Transform> botOrderItem;
    // The bot lane's bubble is the player's mirrored (-1); a picture with text in it (a glyph
    // with its level) stays unmirrored (1).
    float botBubbleMirror = -1;

    void SetStep(const std::string& itemId, int number);
    void SetPlayerOrderCompleted();
    void SetBotOrderCompleted();
    void SetPlayerFill(float amount);
    void SetBotFill(float amount);
    void PlayPlayerOutAnimation();
    void PlayBotOutAnimation();
    void Reset();
    void OnOrderItemClicked();
    void OnPlayerOrderItemClickAnimation();
    void OnBotOrderItemClickAnimation();

    const std::string& ItemId() const { return _orderItemId; }

private:
    Engine::Routine OutAnimation(Engine::Ref<UI::UIPerfectFill> bar, Engine::Ref<Engine::GameObject> bubble);
    Engine::Routine Punch(Engine::Ref<Engine::Transform> picture);

    std::string _orderItemId;
};

}  // namespace Orvyn::Feature::WaveRush
