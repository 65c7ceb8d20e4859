#pragma once

#include <cstdint>

#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::MetaGame::MergeMania {

// Merge mania's analytics events, sent through the analytics entry point of the component
// library (nothing is sent without one). All values are decimal texts.
class MergeManiaAnalytics {
public:
    static constexpr const char* kEligibleKey = "MergeManiaEligible";

    // "MergeMania_Eligible" once per installation: only while the preference is empty, which it
    // then marks "Done".
    void MergeMania_Eligible();
    // "MergeMania_Start" with "Level_No", then the design event "MergeMania_Start".
    void MergeMania_Start(std::int32_t level);
    // "MergeMania_Reward_Claimed" with "Level_No" and "MilestoneNo" (goal index + 1), sent when a
    // goal is reached, before its reward is granted.
    void MergeMania_Reward_Claimed(std::int32_t level, std::int32_t goalIndex);

private:
    Foundation::PersistantVariable<std::string> eligible_{kEligibleKey, std::string()};
};

}  // namespace Orvyn::MetaGame::MergeMania
