#pragma once

#include <algorithm>
#include <vector>

#include "foundation/serialization/json_serialization_service.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial/tutorial_player_data.h"
#include "persistence/storage/game_data_storage.h"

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
