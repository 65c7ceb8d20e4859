#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/curves/gradient.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// One text toast: a localised message that travels by offsetVector, scales and fades over
// its life, then destroys its object. Every toast is its own copy of the template. A toast
// asked for near an edge (a tap at the side, the canvas's corner) is moved in so that it
// lies wholly inside its canvas for the whole of its travel.
class CommonToastMessageAnimation : public KestrunFramework::CustomBehaviour {
public:
    // The prefix of the numbered parameters a toast's term refers to: "{[Count1]}".
    static constexpr const char* kParameterPrefix = "Count";

    Engine::Ref<Engine::Transform> objectToAnimate;
    Engine::Ref<Engine::LocalisedText> messageText;
    Engine::Ref<Engine::LocalisationParams> localizationParams;
    float animationTime = 1;
    Engine::AnimationCurve positionAnimationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    // Only its alpha is used.
    Engine::Gradient colorGradient;
    Engine::Vector3 startPosition;
    Engine::Vector3 offsetVector{0, 1, 0};
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Vector3 endPosition;

    // `parameters` fill "Count1", "Count2", ...; without them the term shows as it is.
    void PlayToastMessageAnimation(const Engine::Vector3& startPos, std::string_view message,
                                   const std::optional<std::vector<std::string>>& parameters);
    void SetLocalizeParameters(const std::vector<std::string>& parameters);

private:
    // `startPosition` moved so that the toast's rectangle stays inside its root canvas from
    // the start to the end of its travel; unchanged without a canvas.
    void KeepOnCanvas();
    Engine::Routine Animate();
};

}  // namespace Orvyn::UI
