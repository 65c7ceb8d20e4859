#include "gameflow/tutorial/merge_tutorial_step.h"

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "gameflow/tutorial/i_tutorial_element_handler.h"

namespace Orvyn::CoreGame {

namespace {

Engine::Transform* CellTransform(const Engine::Ref<IBoardCell>& cell) { return cell ? cell->GetCellTransform() : nullptr; }

}  // namespace

void MergeTutorialStep::OnStartStep1() {
    _onStartStep.Invoke();
    if (auto* elements = Elements()) {
        elements->SetActivateBackGround(true, 0.8f);
        elements->RegisterOnHighlighterEndDrag(Engine::BindTo(this, &MergeTutorialStep::CheckForEndStep));
        elements->SetActiveDragHand(true, CellTransform(_cell1), CellTransform(_cell2));
    }
    StartCoroutine(SetUpCells());
}

Engine::Routine MergeTutorialStep::SetUpCells() {
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await Engine::NextFrame{};
    if (!_cell1 || !_cell2) {
        // Waiting would hold the tutorial, and with it the game's saving, for good.
        Engine::Log::Warning("MergeTutorialStep: " + name() + " has no cells; it is skipped");
        if (IsStepActive()) EndStep();
        co_return;
    }
    _cell2->SetItemColliderEnabled(false);
    _cell1Item = _cell1->GetItemLevel();
    _cell2Item = _cell2->GetItemLevel();
}

void MergeTutorialStep::CheckForEndStep() { StartCoroutine(CheckAfterSettling()); }

Engine::Routine MergeTutorialStep::CheckAfterSettling() {
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await Engine::NextFrame{};
    if (IsStepActive() && HasMerged()) EndStep();
}

bool MergeTutorialStep::HasMerged() const {
    if (!_cell1 || !_cell2) return false;
    const std::optional<std::int32_t> first = _cell1->GetItemLevel();
    const std::optional<std::int32_t> second = _cell2->GetItemLevel();
    if (!first && second) return _cell2Item && *second == *_cell2Item + 1;
    if (first && !second) return _cell1Item && *first == *_cell1Item + 1;
    // Both occupied: nothing merged yet. Both empty cannot follow a merge.
    return false;
}

void MergeTutorialStep::EndStep() {
    // A step stopped before its merge leaves the target item touchable again.
    if (_cell2) _cell2->SetItemColliderEnabled(true);
    _onEndStep.Invoke();
    if (auto* elements = Elements()) elements->SetActiveDragHand(false, nullptr, nullptr);
    BaseTutorialStep::EndStep();
}

}  // namespace Orvyn::CoreGame
