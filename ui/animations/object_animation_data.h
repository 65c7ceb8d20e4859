#pragma once

#include "engine/curves/animation_curve.h"
#include "engine/json/json_record.h"
#include "ui/animations/serialized_vectors.h"

namespace Orvyn::UI {

// One motion of a part: any mix of position, rotation (Euler degrees), scale and alpha,
// each along its own curve, over animationTime after startAnimationDelay.
struct ObjectAnimationData {
    float animationTime = 0;
    float startAnimationDelay = 0;
    bool isPosition = false;
    SerializedVector3 startPos{0, 0, 0};
    SerializedVector3 endPos{0, 0, 0};
    Engine::AnimationCurve positionCurve;
    bool isRotation = false;
    SerializedVector3 startRotation{0, 0, 0};
    SerializedVector3 endRotation{0, 0, 0};
    Engine::AnimationCurve rotationCurve;
    bool isScale = false;
    SerializedVector3 startScale{0, 0, 0};
    SerializedVector3 endScale{0, 0, 0};
    Engine::AnimationCurve scaleCurve;
    bool isAlpha = false;
    float startAlpha = 0;
    float endAlpha = 0;
    Engine::AnimationCurve alphaCurve;
};
MZ_JSON_RECORD(ObjectAnimationData, animationTime, startAnimationDelay, isPosition, startPos, endPos, positionCurve,
               isRotation, startRotation, endRotation, rotationCurve, isScale, startScale, endScale, scaleCurve,
               isAlpha, startAlpha, endAlpha, alphaCurve)

}  // namespace Orvyn::UI
