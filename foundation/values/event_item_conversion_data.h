#pragma once

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Foundation {

// One row of an event's leftover table: every item of eventItemId still on the board, in the
// reward stack or in storage after the event pays replaceRewardData once. Keys are the field
// names, in this order.
struct EventItemConversionData {
    KestrunFramework::ComponentId eventItemId;
    RewardData replaceRewardData;
};

MZ_JSON_RECORD(EventItemConversionData, eventItemId, replaceRewardData)

}  // namespace Orvyn::Foundation
