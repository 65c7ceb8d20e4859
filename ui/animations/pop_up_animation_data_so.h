#pragma once

#include "engine/assets/data_assets.h"
#include "engine/curves/animation_curve.h"
#include "engine/curves/gradient.h"
#include "ui/animations/serialized_vectors.h"

namespace Orvyn::UI {

// The shared timing and shape of the pop-in effect, so that every popup using the same asset
// moves the same way. Pairs hold the show value in x and the hide value in y. A new asset
// holds the defaults below.
class PopUpAnimationDataSO : public Engine::DataAsset {
public:
    // Seconds between the starts of two parts (real time).
    SerializedVector2 interval{0, 0};
    // Seconds one part takes to pop in / out.
    SerializedVector2 speed{0, 0};
    SerializedVector3 startScale{0, 0, 0};
    SerializedVector3 endScale{0, 0, 0};
    Engine::AnimationCurve xInCurve;
    Engine::AnimationCurve yInCurve;
    Engine::AnimationCurve xOutCurve;
    Engine::AnimationCurve yOutCurve;
    // Backdrop colour over progress: 0 hidden, 1 shown.
    Engine::Gradient bgColor;
    // Seconds of the backdrop fade-in / fade-out.
    SerializedVector2 bgSpeed{0, 0};
    // The popup canvas group's alpha when hidden (x) and shown (y).
    SerializedVector2 canvasAlpha{0, 1};
    // How much faster than the backdrop the canvas alpha fades.
    float canvasAlphaFadeSpeed = 2;

    MZ_JSON_RECORD_INTRUSIVE(PopUpAnimationDataSO, interval, speed, startScale, endScale, xInCurve, yInCurve, xOutCurve,
                             yOutCurve, bgColor, bgSpeed, canvasAlpha, canvasAlphaFadeSpeed)

    // Makes the class known to the data asset store under its name; harmless to repeat.
    static void RegisterType() { Engine::DataAssets::Register<PopUpAnimationDataSO>(); }
};

}  // namespace Orvyn::UI
