/*
 * Answers pointer filtering for both kinds of mask by testing the screen point against the mask's
 * own rectangle, and tells whether a Mask has a graphic to shape it.
 */
#include "engine/ui/mask.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    // A mask that is off must let the point through; false would block the pointer.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

}  // namespace Engine
