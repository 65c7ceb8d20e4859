#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "features/balloon_rise/balloon_rise_milestone_data_so.h"
#include "foundation/tasks/task_records.h"
#include "foundation/values/event_activate_data.h"
#include "foundation/values/event_item_conversion_data.h"

namespace Orvyn::Events::BalloonRise {

// Balloon rise's editor data (assets/data/balloon_rise/BalloonRiseData.json).
class BalloonRiseSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "balloon_rise/BalloonRiseData";

    // The weekly window; BalloonRiseConfig copies the remote value over it at start-up.
    Foundation::EventActivateData eventActivateData;
    // The balloon task: taskID the task-bus event that feeds it (ItemSpawnByEnergy, whose
    // trigger carries the generator's cell), taskTotalProgress the energy of one balloon,
    // rewardData the balloon (its id placed on the board; id and quantity granted to the reward
    // stack when the board is full). recurringTaskCountIfNeeded is not read.
    Foundation::TaskData taskData;
    // What each balloon left after the event pays.
    std::vector<Foundation::EventItemConversionData> BalloonItemConversionDataList;
    // The candidate milestone sets by their data addresses, in priority order, and the default
    // one (which must be there: without it the event is off).
    std::vector<std::string> _balloonRiseMilestoneDataSOs;
    std::string _defaultBalloonRiseMilestoneDataSO;

    // A scene or test may wire the sets directly instead, which then wins.
    std::vector<Engine::Ref<BalloonRiseMilestoneDataSO>> milestoneSets;
    Engine::Ref<BalloonRiseMilestoneDataSO> defaultMilestoneSet;

    static void RegisterType();

    // The wired sets, else those of the addresses (an address that names no set, or a set whose
    // milestones are not levels 1 to n with ascending values, is logged and left out).
    std::vector<Engine::Ref<BalloonRiseMilestoneDataSO>> MilestoneSets() const;
    Engine::Ref<BalloonRiseMilestoneDataSO> DefaultMilestoneSet() const;
    // The first candidate whose condition passes, else the default set.
    Engine::Ref<BalloonRiseMilestoneDataSO> GetCurrantEventGoalData() const;
    // The first candidate of that data id (exact comparison), else the default set.
    Engine::Ref<BalloonRiseMilestoneDataSO> GetCurrantEventGoalData(const std::optional<std::string>& dataId) const;
};
MZ_JSON_RECORD(BalloonRiseSO, eventActivateData, taskData, BalloonItemConversionDataList, _balloonRiseMilestoneDataSOs,
               _defaultBalloonRiseMilestoneDataSO)

}  // namespace Orvyn::Events::BalloonRise
