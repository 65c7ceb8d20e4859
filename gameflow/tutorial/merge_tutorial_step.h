#pragma once

#include <cstdint>
#include <optional>

#include "contracts/tutorial/i_board_cell.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "gameflow/tutorial/base_tutorial_step.h"

namespace Orvyn::CoreGame {

// Waits for the item of _cell1 to be merged with the item of _cell2, showing the dragging
// hand between them. The item in _cell2 stops taking touches once the step shows, so only
// the intended direction is possible. A drag that only moves an item does not end the step.
class MergeTutorialStep : public BaseTutorialStep {
public:
    static constexpr int kSettleFrames = 3;

    Engine::Ref<IBoardCell> _cell1;
    Engine::Ref<IBoardCell> _cell2;
    Engine::OwnedSignal<MergeTutorialStep> _onStartStep;
    Engine::OwnedSignal<MergeTutorialStep> _onEndStep;

    // After every drag that ends on the highlighter: the board settles for a few frames,
    // then the merge test.
    void CheckForEndStep();
    void EndStep() override;

    // Both cells compared with their levels as the step showed.
    bool HasMerged() const;

protected:
    void OnStartStep1() override;

private:
    Engine::Routine SetUpCells();
    Engine::Routine CheckAfterSettling();

    std::optional<std::int32_t> _cell1Item;
    std::optional<std::int32_t> _cell2Item;
};

}  // namespace Orvyn::CoreGame
