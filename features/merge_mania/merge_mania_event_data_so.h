#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/weekly_event_services.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "features/merge_mania/event_goal_data_so.h"

namespace Orvyn::MetaGame::MergeMania {

// Merge mania's editor data. The goal lists are named by their data addresses (a scene may wire
// them directly instead, which then wins); the goal sprite by its sprite address.
class MergeManiaEventDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "merge_mania/MergeManiaEventData";

    // What the event counts; points of another kind are dropped.
    CoreGame::EventGoalType goalType = CoreGame::EventGoalType::MergeItem;
    // The event point's sprite: on the bar, in the play view and in the point toast.
    std::string goalSprite;
    // The candidate goal lists in priority order, and the list used when none applies.
    std::vector<std::string> eventGoalDatas;
    std::string defaultDataSO;

    std::vector<Engine::Ref<EventGoalDataSO>> goalLists;
    Engine::Ref<EventGoalDataSO> defaultGoalList;

    static void RegisterType();

    // The wired lists, else those of the addresses (an address that names none is logged and
    // left out).
    std::vector<Engine::Ref<EventGoalDataSO>> GoalLists() const;
    Engine::Ref<EventGoalDataSO> DefaultDataSO() const;
    // The first list whose condition passes (a list without one is never chosen by condition),
    // else the default list.
    Engine::Ref<EventGoalDataSO> GetCurrantEventGoalData() const;
    // The first list of that data id (exact comparison; no id matches no list), else the
    // default list: a saved id that names no list any more gives the default.
    Engine::Ref<EventGoalDataSO> GetEventGoalData(const std::optional<std::string>& dataId) const;
};
MZ_JSON_RECORD(MergeManiaEventDataSO, goalType, goalSprite, eventGoalDatas, defaultDataSO)

}  // namespace Orvyn::MetaGame::MergeMania
