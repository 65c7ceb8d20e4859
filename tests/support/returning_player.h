#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/grid/board_prefabs.h"
#include "economy/energy/source_energy_multiplier_data.h"
#include "engine/assets/data_assets.h"
#include "engine/io/data_path.h"
#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/shell/language_selection_view.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial/tutorial_player_data.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/storage/game_data_storage.h"

// The saved game of a returning player, for the walks and the benchmarks that start from one
// (no test framework here: the benchmarks include it too).
namespace ReturningPlayer {

// A saved record under GameData of the current data folder, by its data id.
inline std::filesystem::path GameDataFile(const std::string& id) {
    return Engine::DataPath::Persistent() / "GameData" / (id + ".json");
}
inline void WriteGameData(const std::string& id, const std::string& text) {
    std::filesystem::create_directories(GameDataFile(id).parent_path());
    std::ofstream(GameDataFile(id)) << text;
}

// A returning player at a level of the map with the board's cells (by cell id, row * 10 +
// column: {"itemType", "data"}) and the storage's record.
inline void SaveLevelAndBoard(int level, const nlohmann::json& cells, const nlohmann::json& storage = nullptr) {
    const nlohmann::json record{{"levelData", {{"levelNo", level}, {"servedOrderIdList", nlohmann::json::array()}}},
                                {"boardData", cells},
                                {"storageData", storage},
                                {"welcomeBackDayOrderData", nullptr},
                                {"welcomeBackSessionOrderData", nullptr}};
    WriteGameData("CoreGamePlayDataManager", record.dump());
}

// A saved reward store: the purse, the energy and the experience bar.
struct SavedPurse {
    long coins = 250;
    long gems = 15;
    long energy = 100;
    int xpLevel = 1;
    int xpPoint = 0;
};
inline void SavePurse(const SavedPurse& purse = {}) {
    WriteGameData("RewardDataManager",
                  R"({"sync":{"Currency":{"Coin":)" + std::to_string(purse.coins) + R"(,"Gem":)" +
                      std::to_string(purse.gems) + R"(,"Leaf":0},"EnergySystemEnergy":{"Energy":)" +
                      std::to_string(purse.energy) + R"(},"Experience":{"XP Level":)" + std::to_string(purse.xpLevel) +
                      R"(,"XP Point":)" + std::to_string(purse.xpPoint) + "}}}");
}

// Marks the first-time tutorial finished in the current data folder's tutorial record, the
// other records as they were: the next start is a returning player's, to the map.
inline bool SaveFirstTimeTutorialFinished() {
    using namespace Orvyn::CoreGame;
    Orvyn::Persistence::GameDataStorage::ResetState();
    const auto& json = Orvyn::Foundation::JsonSerializationService::Service();
    auto records = json.Deserialize<std::vector<TutorialPlayerData>>(
                           Orvyn::Persistence::GameDataStorage::LoadData(TutorialManager::DataId).value_or(""))
                       .value_or(std::vector<TutorialPlayerData>{});
    auto ftue = std::find_if(records.begin(), records.end(),
                             [](const TutorialPlayerData& r) { return r.type == Tutorials::TutorialType::FTUE; });
    if (ftue == records.end()) ftue = records.insert(records.end(), TutorialPlayerData{});
    ftue->type = Tutorials::TutorialType::FTUE;
    ftue->state = TutorialState::Completed;
    return Orvyn::Persistence::GameDataStorage::SaveData(TutorialManager::DataId, json.Serialize(records));
}

// The cells of a full board (by cell id, row * 10 + column: {"itemType", "data"}): the
// starting board's generators, chests, boxes and collectables as the content ships them, every
// other cell an item of the merge chains.
inline nlohmann::json FullBoardCells() {
    using Orvyn::Persistence::ItemType;
    using Orvyn::Persistence::StartingBoardDataSO;
    nlohmann::json cells = nlohmann::json::object();
    Engine::DataAssets::Register<StartingBoardDataSO>();
    if (auto asset = Engine::DataAssets::Load<StartingBoardDataSO>("gameplay/starting_board"))
        for (const auto& [id, cell] : asset->liveBuildData)
            if (cell)
                cells[std::to_string(id)] = {{"itemType", static_cast<int>(cell->itemType)},
                                             {"data", std::string(cell->data)}};
    const char* chains[] = {"1_Pizza", "2_Pizza", "3_Pizza", "1_Honey", "2_Honey", "3_Honey", "1_XP", "1_Gem"};
    int next = 0;
    for (std::int32_t row = 0; row < Orvyn::CoreGame::BoardPrefabs::kRows; ++row) {
        for (std::int32_t column = 0; column < Orvyn::CoreGame::BoardPrefabs::kColumns; ++column) {
            const std::string key = std::to_string(row * 10 + column);
            if (cells.contains(key)) continue;
            const std::string item = chains[next++ % std::size(chains)];
            const ItemType type = item == "1_XP" || item == "1_Gem" ? ItemType::Collectable : ItemType::Simple;
            cells[key] = {{"itemType", static_cast<int>(type)}, {"data", nlohmann::json{{"itemId", item}}.dump()}};
        }
    }
    return cells;
}

// Everything a returning player's start reads, in the current data folder: the first-time
// tutorial finished, the energy multiplier's introduction met and the language chosen, at
// `level` with the board's `cells` and `purse`.
inline bool Save(int level, const nlohmann::json& cells, const SavedPurse& purse) {
    const bool tutorial = SaveFirstTimeTutorialFinished();
    WriteGameData(Orvyn::CoreGame::Economy::SourceEnergyMultiplierDataManager::DataId,
                  R"({"selectedMultiplierType":1,"isIntroShown":true})");
    SaveLevelAndBoard(level, cells);
    SavePurse(purse);
    Orvyn::CoreGame::LanguageSelectionView::MarkSelected();
    return tutorial;
}

}  // namespace ReturningPlayer
