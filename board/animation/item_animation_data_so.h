#pragma once

#include "engine/assets/data_assets.h"
#include "engine/curves/animation_curve.h"
#include "ui/animations/serialized_vectors.h"

namespace Orvyn::CoreGame {

// The blink of a single-item hint (content). The speeds are per second; the rotation curve
// gives degrees added to the item's angle in every frame of the rotation phase.
class ItemAnimationDataSO : public Engine::DataAsset {
public:
    // Added to every axis of the rest scale at the blink's peak.
    float scaleValue = 0.15f;
    float rotationTime = 2.0f;
    float zoomInTime = 5.0f;
    // Seconds of rest between two blinks.
    float delayLoopTime = 1.5f;
    UI::SerializedVector3 defaultScale{1, 1, 1};
    // A shake that swings each way and adds up to nothing over the phase, so the item ends
    // where the reset puts it anyway (content sets the real values).
    Engine::AnimationCurve rotationCurve{{0.0f, 0.0f}, {0.25f, 2.0f}, {0.5f, 0.0f}, {0.75f, -2.0f}, {1.0f, 0.0f}};

    MZ_JSON_RECORD_INTRUSIVE(ItemAnimationDataSO, scaleValue, rotationTime, zoomInTime, delayLoopTime, defaultScale,
                             rotationCurve)
    static void RegisterType() { Engine::DataAssets::Register<ItemAnimationDataSO>(); }
};

}  // namespace Orvyn::CoreGame
