#include "meta/area_views/area_name_label.h"

#include "engine/scene/game_object.h"
#include "meta/areas/area_manager.h"
#include "meta/sprites/area_sprite_handler.h"

namespace Orvyn::MetaGame {

void AreaNameLabel::Start() {
    if (AreaManager* manager = areas.get()) manager->onAreaPlaced.Add(this, [this](const Engine::Rect&) { Refresh(); });
    Refresh();
}

void AreaNameLabel::Refresh() {
    const AreaManager* manager = areas.get();
    Engine::LocalisedText* text = nameText.get();
    if (!manager || !text) return;
    const std::string areaId = manager->CurrentAreaId();
    // No area on the map yet (its download is still asked for): no name rather than a wrong one.
    text->gameObject()->SetActive(!areaId.empty());
    if (!areaId.empty()) text->SetTerm(AreaSpriteHandler::GetAreaName(areaId));
}

}  // namespace Orvyn::MetaGame
