#pragma once

#include "board/input/i_rule.h"

namespace Orvyn::CoreGame {

// A drop on an equal mergeable item below its chain's last level: both make way for the
// chain's next item in the cell, with the merge's bonus, bubble check, box opening, board
// write, event progress and merge task.
class MergeRule final : public IRule {
public:
    // What a merge adds to the merge-mania event and to the merge task.
    static constexpr int kMergeManiaProgress = 2;
    static constexpr int kMergeTaskValue = 1;

    bool IsRulePassed(Cell* destinationSlot, BaseItem* sourceItem) override;
    void ApplyRule(Cell* destinationSlot, BaseItem* sourceItem) override;
};

}  // namespace Orvyn::CoreGame
