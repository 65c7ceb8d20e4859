#include "meta/areas/decore_icon.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "meta/areas/area.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_seams.h"

namespace Orvyn::MetaGame {

void DecoreIcon::RegisterOnClickAction(Action onClickAction) {
    _onClickAction = std::move(onClickAction);
    auto show = Engine::BindTo(this, [this] { gameObject()->SetActive(true); });
    auto hide = Engine::BindTo(this, [this] { gameObject()->SetActive(false); });
    // The icon's own area: an item restored while its area is being placed registers before the
    // area manager shows that area, and would otherwise land on the area shown until then.
    if (Area* area = GetComponentInParent<Area>(true)) {
        area->RegisterIconAction(std::move(show), std::move(hide));
        return;
    }
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->RegisterIconActions(show, hide);
}

void DecoreIcon::OnPointerDown(Engine::PointerEventData&) {
    if (KestrunFramework::CustomBehaviour::ml())
        if (auto* editMode = KestrunFramework::CustomBehaviour::FindOneInLibrary<AreaEditMode>()) editMode->HideIcons();
    // The action may replace this icon's registration; run a copy.
    if (Action action = _onClickAction) action();
}

}  // namespace Orvyn::MetaGame
