/*
 * Finds milestones by level, by points and from the end of the list. The look-ups trust the list's
 * order without checking it, so their answers hold only for a set in which Defect finds nothing.
 */
#include "features/balloon_rise/balloon_rise_milestone_data_so.h"

namespace Orvyn::Events::BalloonRise {

const MileStoneData* BalloonRiseMilestoneDataSO::GetMileStoneDataByMileStoneId(std::int32_t mileStoneId) const {
    // The sign is tested before the cast, which would turn a negative id into a huge index. With
    // three milestones, id 3 gives index 2 and id 4 gives null.
    if (mileStoneId <= 0 || static_cast<std::size_t>(mileStoneId) > mileStoneDataList.size()) return nullptr;
    return &mileStoneDataList[static_cast<std::size_t>(mileStoneId) - 1];
}

const MileStoneData* BalloonRiseMilestoneDataSO::LastMileStoneData() const {
    return mileStoneDataList.empty() ? nullptr : &mileStoneDataList.back();
}

std::int32_t BalloonRiseMilestoneDataSO::GetLastMileStoneLevelByProgressPoint(std::int32_t progressPoint) const {
    std::int32_t level = 0;
    for (const MileStoneData& milestone : mileStoneDataList) {
        // With values 10, 25 and 50, 30 points stop at 50 and return level 2; exactly 25 also
        // returns 2.
        if (milestone.milestoneValue > progressPoint) break;
        level = milestone.milestoneLevel;
    }
    return level;
}

std::string BalloonRiseMilestoneDataSO::Defect() const {
    if (mileStoneDataList.empty()) return "has no milestones";
    for (std::size_t i = 0; i < mileStoneDataList.size(); ++i) {
        const MileStoneData& milestone = mileStoneDataList[i];
        // Catches gaps, duplicates and wrong order alike: levels 1, 2, 2 fail at the third.
        if (milestone.milestoneLevel != static_cast<std::int32_t>(i) + 1)
            return "milestone " + std::to_string(i + 1) + " has level " + std::to_string(milestone.milestoneLevel);
        // Equal values are refused too; the test on i keeps the first milestone from reading
        // before the list.
        if (milestone.milestoneValue <= 0 || (i > 0 && milestone.milestoneValue <= mileStoneDataList[i - 1].milestoneValue))
            return "milestone " + std::to_string(i + 1) + " has value " + std::to_string(milestone.milestoneValue) +
                   ", not above the one before it (and above 0)";
    }
    return {};
}

}  // namespace Orvyn::Events::BalloonRise
