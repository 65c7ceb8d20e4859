/*
 * Keeps the shared list of enabled raycasters, which each one joins and leaves through OnEnable
 * and OnDisable.
 */
#include "engine/input/base_raycaster.h"

#include "engine/scene/game_object.h"
#include "engine/world/active_list.h"

namespace Engine {

namespace {

detail::ActiveList<BaseRaycaster>& Live() {
    static detail::ActiveList<BaseRaycaster> list;
    return list;
}

}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::ActiveRaycasters() { return Live().items(); }

void BaseRaycaster::OnEnable() { Live().Add(this); }
void BaseRaycaster::OnDisable() { Live().Remove(this); }

BaseRaycaster* BaseRaycaster::rootRaycaster() const {
    // The search runs upward through the parents, so the last entry is the top-most.
    auto all = gameObject()->GetComponentsInParent<BaseRaycaster>();
    return all.empty() ? const_cast<BaseRaycaster*>(this) : all.back();
}

}  // namespace Engine
