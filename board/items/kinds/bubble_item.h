#pragma once

#include "board/items/capabilities/i_draggable.h"
#include "board/items/capabilities/i_pointer_second_click.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// A bubble around an item: dragged, never merged, stored, sold or served. Its countdown, advert and
// burst arrive with the bubbles.
class BubbleItem : public RecordedCoreItem<Persistence::BubbleItemPlayerData, CoreGame::ItemType::Bubble>,
                   public IDraggable,
                   public IPointerSecondClick {
public:
    Engine::Transform* Transform() override { return transform(); }
    void OnWrongDrop() override {}
    void OnPointerSecondClick() override {}
};

}  // namespace Orvyn::CoreGame
