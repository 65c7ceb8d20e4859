#pragma once

#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::CoreGame {

// The item kinds are the saved codes of the cell records, so the board shares the record's enum.
using ItemType = Persistence::ItemType;

struct ItemIDConstants {
    // The next item id of a chain's last item; equal to a component id that names nothing.
    static constexpr const char* ItemID_None = "None";
};

}  // namespace Orvyn::CoreGame
