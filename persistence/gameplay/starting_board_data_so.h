#pragma once

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {

// The two editor boards of the board's cell store as content: the blank board of the
// developer switch and the starting board of a new player, each a map from cell key to cell
// ("assets/data/gameplay/starting_board.json").
class StartingBoardDataSO : public Engine::DataAsset {
public:
    BoardCells defaultData;
    BoardCells liveBuildData;

    MZ_JSON_RECORD_INTRUSIVE(StartingBoardDataSO, defaultData, liveBuildData)
};

}  // namespace Orvyn::Persistence
