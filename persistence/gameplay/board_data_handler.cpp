/*
 * Edits to the board stay in an in-memory map, while a list of touched keys and a revision number
 * decide how much of it the next save copies. Loading takes the manager's stored cells or else
 * parses an editor board, and resets both. Editing calls then change the map, and saving hands
 * map, keys and revision to the manager. Loading has to come first, because it replaces the map
 * and forgets unsaved keys.
 */
#include "persistence/gameplay/board_data_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "foundation/serialization/json_serialization_service.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "foundation/development/i_development_manager.h"
#include "persistence/gameplay/starting_board_data_so.h"

namespace Orvyn::Persistence {

namespace {
constexpr const char* kLogPrefix = "[BoardDataHandler] ";
}

void BoardDataHandler::SetEditorBoards(const StartingBoardDataSO& boards) {
    const auto& json = Foundation::JsonSerializationService::Service();
    defaultData = json.Serialize(boards.defaultData);
    liveBuildData = json.Serialize(boards.liveBuildData);
}

CoreGamePlayDataManager* BoardDataHandler::DataManager() const {
    return ml() ? FindOne<CoreGamePlayDataManager>() : nullptr;
}

void BoardDataHandler::LoadData() {
    if (CoreGamePlayDataManager* manager = DataManager()) {
        // A stored map with no cells still counts as stored, so the editor board is used only when
        // the optional itself is empty.
        if (const std::optional<BoardCells>& stored = manager->GetBoardData()) {
            boardData = *stored;
            unsavedKeys_.clear();
            savedRevision_ = manager->BoardRevision();
            return;
        }
    } else {
        Engine::Log::Error(std::string(kLogPrefix) + "No CoreGamePlayDataManager; the board starts from the editor board.");
    }
    boardData = ParseEditorBoard();
    unsavedKeys_.clear();
    savedRevision_ = 0;
}

BoardCells BoardDataHandler::ParseEditorBoard() const {
    const Foundation::IDevelopmentManager* development = ml() ? FindOne<Foundation::IDevelopmentManager>() : nullptr;
    const bool blank = development && development->IsBlankGridEnabled();
    const std::string& text = blank ? defaultData : liveBuildData;
    if (Engine::JsonDetail::IsBlank(text)) {
        Engine::Log::Warning(std::string(kLogPrefix) + "The " + (blank ? "blank" : "starting") +
                             " board is not set; the board starts empty.");
        return {};
    }
    std::optional<BoardCells> cells = Foundation::JsonSerializationService::Service().Deserialize<BoardCells>(text);
    if (!cells) {
        Engine::Log::Error(std::string(kLogPrefix) + "The " + (blank ? "blank" : "starting") +
                           " board does not read; the board starts empty.");
        return {};
    }
    return std::move(*cells);
}

std::optional<CellPlayerData> BoardDataHandler::GetData(std::int32_t cellKey) const {
    auto it = boardData.find(cellKey);
    if (it == boardData.end()) return std::nullopt;
    return it->second;
}

void BoardDataHandler::SaveCellData(CellPlayerData cellData, std::int32_t cellKey) {
    boardData.insert_or_assign(cellKey, std::optional<CellPlayerData>(std::move(cellData)));
    NoteUnsaved(cellKey);
}

void BoardDataHandler::DeleteCellData(std::int32_t cellKey) {
    // Adds the key if it was missing, so the emptied cell is also found and copied by a partial
    // save.
    boardData.insert_or_assign(cellKey, std::optional<CellPlayerData>());
    NoteUnsaved(cellKey);
}

void BoardDataHandler::RemoveCellData(std::int32_t cellKey) {
    // A partial save only inserts or overwrites, so a removed key would linger in the stored map.
    // Revisions are counted from 1, so 0 forces the whole map to be copied.
    if (boardData.erase(cellKey) > 0) savedRevision_ = 0;
}

void BoardDataHandler::NoteUnsaved(std::int32_t cellKey) {
    // An action changes a few cells, so the search is short; a whole-map save follows anyway
    // when the list grows with a whole board.
    if (std::find(unsavedKeys_.begin(), unsavedKeys_.end(), cellKey) == unsavedKeys_.end())
        unsavedKeys_.push_back(cellKey);
}

void BoardDataHandler::SaveBoardData() {
    CoreGamePlayDataManager* manager = DataManager();
    if (!manager) {
        Engine::Log::Error(std::string(kLogPrefix) + "No CoreGamePlayDataManager; the board is not saved.");
        // The unsaved keys stay listed, so a later save can still copy them.
        return;
    }
    // Each save draws a new revision, so the returned one must be kept. After a load at 7, a save
    // might return 8; if SetBoardData then moves the manager to 9, passing 8 copies the whole map.
    savedRevision_ = manager->SaveBoardCells(boardData, unsavedKeys_, savedRevision_);
    unsavedKeys_.clear();
}

}  // namespace Orvyn::Persistence
