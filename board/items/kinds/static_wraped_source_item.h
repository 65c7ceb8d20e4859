#pragma once

#include "board/items/kinds/static_simple_source_item.h"

namespace Orvyn::CoreGame {

// The wrapped form of a static source: the same capabilities, saved as its own kind. What it
// releases arrives with the static sources.
class StaticWrapedSourceItem : public StaticSimpleSourceItem {
public:
    CoreGame::ItemType ItemType() const override { return CoreGame::ItemType::StaticWrappedSource; }
};

}  // namespace Orvyn::CoreGame
