#pragma once

#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame {

// Whether a merge that makes the item may spawn a bubble of it, and what the bubble leaves.
struct BubbleData {
    bool canBubbleGenerate = false;
    // Lifetime of a bubble of this item, in seconds.
    float destoryTime = 0;
    // What an expired bubble leaves behind; "None" for nothing.
    KestrunFramework::ComponentId dropItemId;
};
MZ_JSON_RECORD(BubbleData, canBubbleGenerate, destoryTime, dropItemId)

}  // namespace Orvyn::CoreGame
