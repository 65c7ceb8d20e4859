/*
 * Hands its behaviour and the end action to StartPlacing, after hiding the edit icons if an
 * AreaEditMode is found.
 */
#include "meta/areas/decore_option_object.h"

#include <utility>

#include "meta/areas/area_edit_mode.h"
#include "meta/areas/decor_placing.h"

namespace Orvyn::MetaGame {

void DecoreOptionObject::PlayAnimation(std::function<void()> action) {
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->HideIcons();
    StartPlacing(*this, animatorPlayBehaviour, std::move(action));
}

}  // namespace Orvyn::MetaGame
