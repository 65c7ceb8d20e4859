#include "meta/areas/decore_option_object.h"

#include <utility>

#include "engine/core/log.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/decor_placing.h"

namespace Orvyn::MetaGame {

void DecoreOptionObject::PlayAnimation(std::function<void()> action) {
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->HideIcons();
    if (!gameObject()->activeInHierarchy()) {
        // Nothing can play on a hidden variant; the flow that waits for it goes on.
        Engine::Log::Warning("[DecoreOptionObject] " + gameObject()->name() + " is inactive; placed without animation");
        if (action) action();
        return;
    }
    StartCoroutine(PlaceDecor(animatorPlayBehaviour, std::move(action)));
}

}  // namespace Orvyn::MetaGame
