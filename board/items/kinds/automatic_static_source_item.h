#pragma once

#include "board/items/kinds/static_simple_source_item.h"

namespace Orvyn::CoreGame {

// A static source that releases into the ring of cells around it by itself; the automatic
// release arrives with the static sources.
class AutomaticStaticSourceItem : public StaticSimpleSourceItem {
public:
    CoreGame::ItemType ItemType() const override { return CoreGame::ItemType::AutomaticStaticSimpleSource; }
};

}  // namespace Orvyn::CoreGame
