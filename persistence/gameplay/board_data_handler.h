#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

    // The working map; filled by LoadData. Change it through the methods below, which note the
    // cells that SaveBoardData must copy.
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
    // Takes the key out of the working map (a cell the grid does not have).
    void RemoveCellData(std::int32_t cellKey);
    // Brings the stored map level with the working map and writes the record: only the cells
    // changed since the last load or save are copied while the stored map is the one that
    // load or save left, the whole map otherwise.
    void SaveBoardData();

private:
    void NoteUnsaved(std::int32_t cellKey);

    CoreGamePlayDataManager* DataManager() const;
    BoardCells ParseEditorBoard() const;

    // In the order they first changed; kept allocated between saves.
    std::vector<std::int32_t> unsavedKeys_;
    // The stored map's revision at the last load or save; 0 when the stored map is not the
    // working map's (the editor board was taken, a cell was removed).
    std::uint64_t savedRevision_ = 0;
};

}  // namespace Orvyn::Persistence
