#pragma once

#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace Engine {

class GameObject;

// Fades, locks and unblocks a whole subtree of UI. Groups multiply down the hierarchy: the
// alpha an object is drawn with is the product of the enabled groups at and above it, up to
// and including the first that ignores its parent groups. A switched-off group counts for
// nothing.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1]; not-a-number is refused.
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // The alpha the object is drawn with.
    static float GetEffectiveAlpha(const GameObject* object);
    // False when an enabled group at or above the object is not interactable (up to the
    // first group that ignores its parents), as selectables decide.
    static bool IsInteractable(const GameObject* object);
    // False when an enabled group at or above the object does not block raycasts (up to the
    // first group that ignores its parents).
    static bool BlocksRaycasts(const GameObject* object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
