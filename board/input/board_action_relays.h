#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

struct MergeEvent;

// Carries the main board's merges to the features below the board, which cannot listen to it
// themselves: the sound of the merged pair's level, and the task bus's Merge event, which the
// daily tasks, tutorials, live events and analytics hear. One on the board root; it listens
// from its start, once the board exists.
class BoardActionRelays : public KestrunFramework::CustomBehaviour {
public:
    // What a merge adds to the merge task.
    static constexpr int kMergeTaskValue = 1;

    void Start() override;

private:
    void OnMerged(const MergeEvent& merge);
};

}  // namespace Orvyn::CoreGame
