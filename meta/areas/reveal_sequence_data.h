#pragma once

#include "foundation/component/component_id.h"

namespace Orvyn::MetaGame {

// One step of an area's reveal sequence: the item of the task appears this many seconds
// after the sequence starts. The entry with the largest delay (the first of equal ones) ends
// the sequence once its item's animation has run.
struct RevealSequenceData {
    KestrunFramework::ComponentId taskId;
    float delay = 0;
};

}  // namespace Orvyn::MetaGame
