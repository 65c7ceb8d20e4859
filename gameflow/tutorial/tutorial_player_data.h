#pragma once

#include <cstdint>
#include <memory>

#include "contracts/tutorial/tutorial_type.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame {

// The saved record of one tutorial type. On disk and in the cloud the manager writes the
// list of records as a JSON array of {"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1},
// enumerations as their numbers.
struct TutorialPlayerData {
    Tutorials::TutorialType type = Tutorials::TutorialType::None;
    TutorialState state = TutorialState::NotComplete;
    // Index of the step that runs, or runs next; 0 between runs.
    std::int32_t lastRunningStep = 0;
    // Runs finished so far.
    std::int32_t repeatedTime = 0;
};

MZ_JSON_RECORD(TutorialPlayerData, type, state, lastRunningStep, repeatedTime)

// The manager owns the records; a registered tutorial shares its own record, which it keeps
// even when the record is deleted from the list.
using TutorialPlayerDataPtr = std::shared_ptr<TutorialPlayerData>;

}  // namespace Orvyn::CoreGame
