#include "meta/areas/decore_icon.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_seams.h"

namespace Orvyn::MetaGame {

void DecoreIcon::RegisterOnClickAction(Action onClickAction) {
    _onClickAction = std::move(onClickAction);
    if (IAreaDecorManager* decorManager = AreaDecorManager())
        decorManager->RegisterIconActions(Engine::BindTo(this, [this] { gameObject()->SetActive(true); }),
                                          Engine::BindTo(this, [this] { gameObject()->SetActive(false); }));
}

void DecoreIcon::OnPointerDown(Engine::PointerEventData&) {
    if (KestrunFramework::CustomBehaviour::ml())
        if (auto* editMode = KestrunFramework::CustomBehaviour::FindOneInLibrary<AreaEditMode>()) editMode->HideIcons();
    // The action may replace this icon's registration; run a copy.
    if (Action action = _onClickAction) action();
}

}  // namespace Orvyn::MetaGame
