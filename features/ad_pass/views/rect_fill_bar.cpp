/*
 * Sizes a rectangle to a fraction of a stored full length along the chosen axis.
 */
#include "features/ad_pass/views/rect_fill_bar.h"

#include <algorithm>

namespace Orvyn::Feature::AdPass {

void RectFillBar::Fill(float fillAmount) {
    // Stored before the rectangle is checked, so FillAmount() is right even without one. A fill of
    // 0.25 on a width of 200 gives 50.
    fillAmount_ = std::clamp(fillAmount, 0.0f, 1.0f);
    Engine::RectTransform* rect = rectTransform.get();
    if (!rect) return;
    if (axis == Axis::Horizontal) {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, fillAmount_ * width);
    } else {
        rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, fillAmount_ * height);
    }
}

// Call it only at full size: after Fill(0.5) on a width of 200 it would store 100 as the full
// width.
void RectFillBar::SetWidth() {
    if (const Engine::RectTransform* rect = rectTransform.get()) width = rect->rect().width;
}

void RectFillBar::SetHeight() {
    if (const Engine::RectTransform* rect = rectTransform.get()) height = rect->rect().height;
}

}  // namespace Orvyn::Feature::AdPass
