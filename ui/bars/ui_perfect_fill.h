#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// A bar that fills by moving the right (or top) edge of a rectangle, so a sliced image
// stretches cleanly instead of being masked. `zero` is the edge offset of an empty bar,
// `totalWidth` that of a full one, in the rectangle's offset units.
class UIPerfectFill : public KestrunFramework::CustomBehaviour {
public:
    float totalWidth = 1;
    float fill = 0;
    bool isVertical = false;
    Engine::Ref<Engine::RectTransform> _rect;
    // The last edge offsets written.
    Engine::Vector2 offset;
    float zero = 0;
    float minusOne = -1;

    // edge = minusOne + zero + clamp(fill, 0, 1) x (totalWidth - zero)
    static float Edge(float fill, float zero, float totalWidth, float minusOne);

    // Stores the amount and writes the edge at once.
    void Fill(float fillAmount);
    // Fill(fillValue / maxValue) and the text "fillValue/maxValue". A maximum that is not
    // positive has no fill: the bar shows empty (logged).
    void SetFillValue(Engine::Text* progressText, float fillValue, float maxValue);
    void CheckForReference();
};

// The same edge with an animated rise at a constant speed; a bar never animates down.
class UIPerfectFillSmooth : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    float totalWidth = 1;
    float fill = 0;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Vector2 offset;
    float zero = 0;
    float minusOne = -1;
    float lastFillValue = 1;

    // Stores the amount and writes the horizontal edge at once.
    void InstantFill(float fillAmount);
    // A rise animates at timeDelta bar widths per second, then calls action; anything else
    // (inactive, not a rise) jumps at once and calls action. A NaN or infinite amount only
    // calls action.
    void Fill(float fillAmount, float timeDelta, Action action);
    void ResetFillBar() { InstantFill(0); }
    // The settings were edited: redraw.
    void OnValidate() { InstantFill(fill); }

    float CurrentEdge() const;

private:
    void WriteEdge(float edge);
    Engine::Routine Rise(float from, float to, float rate, Action action);
};

// A text beside a UIPerfectFill.
class ProgressBarView : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<UIPerfectFill> _fill;

    // "45%" and a fill of 0.45.
    void SetPercentage(float percentage);
    // "current/total" and current / total; a total that is not positive shows empty.
    void SetProgress(float currentProgress, float totalProgress);
};

}  // namespace Orvyn::UI
