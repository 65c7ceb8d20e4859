/*
 * Delivers UI notices to the live components of one object or of a whole subtree. Both senders
 * work in two steps: Collect gathers references to the targets, then Deliver calls the notice on
 * those still live. Components added while notices run are therefore not reached by that round.
 */
#include "engine/ui/ui_behaviour.h"

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_internal.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const { return ComponentAs<RectTransform>(transform()); }

namespace detail::ui {

namespace {
void Collect(GameObject& object, std::vector<Ref<UIBehaviour>>& out) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        auto* b = ComponentAs<UIBehaviour>(object.GetComponentAt(i));
        if (b && b->IsAlive() && b->isActiveAndEnabled()) out.emplace_back(b);
    }
}
void Deliver(const std::vector<Ref<UIBehaviour>>& targets, Notice notice) {
    // A notice may switch other components off or destroy them: each is checked again.
    for (const auto& ref : targets)
        if (UIBehaviour* b = ref.get(); b && b->isActiveAndEnabled()) (b->*notice)();
}
}  // namespace

void Send(GameObject& object, Notice notice) {
    // Most objects carry nothing but their transform.
    if (!object.IsAlive() || object.componentCount() <= 1) return;
    // Gathered before the first call, so a handler may change the object's component list without
    // disturbing the loop over it.
    std::vector<Ref<UIBehaviour>> targets;
    Collect(object, targets);
    Deliver(targets, notice);
}

void SendInSubtree(GameObject& object, Notice notice) {
    if (!object.IsAlive()) return;
    std::vector<Ref<UIBehaviour>> targets;
    // The walk is over before any handler runs, so handlers can move or remove objects in the
    // subtree.
    object.ForEachInSubtree([&](GameObject& o) {
        if (o.IsAlive() && o.activeInHierarchy()) Collect(o, targets);
    });
    Deliver(targets, notice);
}

}  // namespace detail::ui
}  // namespace Engine
