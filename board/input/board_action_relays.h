#pragma once

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

struct MergeEvent;
struct SpawnEvent;

// Carries the main board's actions to the features that cannot listen to it themselves: a
// merge to the sound of the merged pair's level and to the task bus's Merge event, which the
// daily tasks, tutorials, live events and analytics hear; a tracked spawn (a generator's plain
// output) to the analytics data's item tracking, which lives in a scene the board comes and
// goes in and is reached through its interface. One on the board root; it listens from its
// start, once the board exists.
class BoardActionRelays : public KestrunFramework::CustomBehaviour {
public:
    // What a merge adds to the merge task.
    static constexpr int kMergeTaskValue = 1;

    void Start() override;

private:
    void OnMerged(const MergeEvent& merge);
    void OnSpawned(const SpawnEvent& spawn);
};

}  // namespace Orvyn::CoreGame
