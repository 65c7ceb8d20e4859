#include "board/items/base_core_item.h"

#include "engine/scene/destroy.h"

namespace Orvyn::CoreGame {

void BaseCoreItem::DestroyItem() {
    if (ICell* cell = MyCell()) cell->SetGreenBG(false);
    Engine::Destroy(gameObject());
}

}  // namespace Orvyn::CoreGame
