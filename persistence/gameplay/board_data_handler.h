#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/component/custom_behaviour.h"
#include "persistence/gameplay/core_game_play_data.h"

namespace Orvyn::Persistence {

class CoreGamePlayDataManager;
class StartingBoardDataSO;

// The board's working copy of its cells. The board changes cells here freely; they reach the
// saved record only when SaveBoardData hands the whole map to the core gameplay data manager,
// which the board's one writer does once per action.
class BoardDataHandler : public KestrunFramework::CustomBehaviour {
public:
    // Set in the editor: boards as JSON maps from cell key to cell. The blank board is used
    // when the developer switch asks for it, the starting board of a new player otherwise.
    std::string defaultData;
    std::string liveBuildData;
    bool IsLiveBuild = false;

    // The working map; filled by LoadData.
    BoardCells boardData;

    // Fills the two editor boards from the content asset.
    void SetEditorBoards(const StartingBoardDataSO& boards);

    void Init() { LoadData(); }
    // The stored cells, or the editor board when none are stored.
    void LoadData();

    // The cell under the key; none for a missing key and for an emptied cell.
    std::optional<CellPlayerData> GetData(std::int32_t cellKey) const;
    // Changes the working map only; nothing is written.
    void SaveCellData(CellPlayerData cellData, std::int32_t cellKey);
    // Empties the cell; the key stays, so the saved record keeps it with a null.
    void DeleteCellData(std::int32_t cellKey);
    // Stores a copy of the working map and writes the record.
    void SaveBoardData();

private:
    CoreGamePlayDataManager* DataManager() const;
    BoardCells ParseEditorBoard() const;
};

}  // namespace Orvyn::Persistence
