/*
 * Computes what a stack of canvas groups means for one object: its combined alpha, and whether it
 * takes input and blocks raycasts. Nothing is cached. The three static queries walk from the
 * object to the root on each call, while setters and enable or disable send OnCanvasGroupChanged
 * through the subtree so that dependents can ask again.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

namespace {

// Walks the groups from the object up: `visit` returns false to stop.
template <class Visit>
void ForEachGroupUp(const GameObject* object, Visit&& visit) {
    // A null object visits nothing, so the queries keep their starting values: alpha 1, or true.
    // Several groups on one object are visited in component order.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        for (size_t i = 0; i < o->componentCount(); ++i) {
            auto* g = ComponentAs<const CanvasGroup>(o->GetComponentAt(i));
            if (g && g->IsAlive() && !visit(*g)) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
    // Tested before clamping, because fmax(NaN, 0) returns 0 and would silently hide the subtree.
    if (std::isnan(value)) {
        Log::Error("Canvas group alpha refused: not a number");
        return;
    }
    const float clamped = std::fmin(std::fmax(value, 0.0f), 1.0f);
    if (clamped == alpha_) return;
    alpha_ = clamped;
    Changed();
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (blocksRaycasts_ == value) return;
    blocksRaycasts_ = value;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    Changed();
}

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const { return blocksRaycasts_; }

// A disabled group stays silent here; its stored values are announced by OnEnable.
void CanvasGroup::Changed() {
    if (isActiveAndEnabled()) detail::ui::SendInSubtree(*gameObject(), &UIBehaviour::OnCanvasGroupChanged);
}

void CanvasGroup::OnEnable() { Changed(); }

// Sends directly because Changed() does nothing once the group is no longer active and enabled.
void CanvasGroup::OnDisable() {
    // This group no longer counts: the subtree hears of it as of any change.
    if (GameObject* o = gameObject(); o && o->activeInHierarchy())
        detail::ui::SendInSubtree(*o, &UIBehaviour::OnCanvasGroupChanged);
}

float CanvasGroup::GetEffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        if (!g.enabled()) return true;
        // Multiplied before the stop test, so a group that ignores its parents still applies its
        // own alpha. Two nested groups of 0.5 give 0.25.
        alpha *= g.alpha();
        return !g.ignoreParentGroups();
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        // One locked group settles the answer, so nothing above it is asked.
        if (g.enabled() && !g.interactable()) {
            result = false;
            return false;
        }
        return !g.ignoreParentGroups();
    });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        if (g.enabled() && !g.blocksRaycasts()) {
            result = false;
            return false;
        }
        return !g.ignoreParentGroups();
    });
    return result;
}

}  // namespace Engine
