/*
 * Setters refuse not-a-number, skip unchanged values and otherwise ask the rebuilder for a new
 * layout pass.
 */
#include "engine/ui/layout_element.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutElement::Set(float& field, float value) {
    if (std::isnan(value)) {
        Log::Error("Layout element value refused: not a number");
        return;
    }
    // Not-a-number equals nothing, itself included, so this test could not stop it; hence the
    // check above.
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value) {
    if (layoutPriority_ == value) return;
    layoutPriority_ = value;
    SetDirty();
}

// No activity test here, so the request from OnDisable still reaches the rebuilder.
void LayoutElement::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace Engine
