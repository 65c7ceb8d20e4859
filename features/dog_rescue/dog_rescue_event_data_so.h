#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "features/dog_rescue/dog_rescue_event_goal_data_so.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/event_item_conversion_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::MetaGame::DogRescue {

// Dog rescue's editor data (assets/data/dog_rescue/DogRescueEventData.json).
//
// The story is told through the meta game's own seams: the picture by its id through the
// scene's story pictures (CoreGame::IPictureViews), the conversations by their ids through the
// dialogue system (CoreGame::IDialogsView). An empty id skips its step and the flow goes on.
class DogRescueEventDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "dog_rescue/DogRescueEventData";

    // The weekly window; DogRescueConfig copies the chosen remote row over it at start-up.
    Foundation::EventActivateData eventActivateData;
    // What every order served on the board pays while the event is started and not ended: a
    // token item, filed in the reward stack beside the board.
    Foundation::RewardData orderServeReward;
    // The story picture shown before the start conversation the first time (may be empty).
    std::string storyPictureId;
    // Played after the story picture when the player is first led into the event.
    std::string eventStartDialogs2;
    // Played before the end popup in the first record: every goal reached, or not.
    std::string eventCompleteEndDialogs;
    std::string eventEndUncompleteDialogs;
    // What each token item left after the event pays.
    std::vector<Foundation::EventItemConversionData> dogRescueRewardConversionDataList;
    // The candidate goal sets by their data addresses, in priority order, and the default one.
    std::vector<std::string> eventGoalDatas;
    std::string defaultDataSO;

    // A scene may wire the sets directly instead, which then wins.
    std::vector<Engine::Ref<DogRescueEventGoalDataSO>> goalSets;
    Engine::Ref<DogRescueEventGoalDataSO> defaultGoalSet;

    static void RegisterType();

    // The wired sets, else those of the addresses (an address that names no set, or a set
    // without goals, is logged and left out).
    std::vector<Engine::Ref<DogRescueEventGoalDataSO>> GoalSets() const;
    Engine::Ref<DogRescueEventGoalDataSO> DefaultDataSO() const;
    // The first candidate whose condition passes, else the default set.
    Engine::Ref<DogRescueEventGoalDataSO> GetCurrantEventGoalData() const;
    // The first candidate of that data id (exact comparison), else the default set.
    Engine::Ref<DogRescueEventGoalDataSO> GetCurrantEventGoalData(const std::optional<std::string>& dataId) const;
};
MZ_JSON_RECORD(DogRescueEventDataSO, eventActivateData, orderServeReward, storyPictureId, eventStartDialogs2,
               eventCompleteEndDialogs, eventEndUncompleteDialogs, dogRescueRewardConversionDataList, eventGoalDatas,
               defaultDataSO)

}  // namespace Orvyn::MetaGame::DogRescue
