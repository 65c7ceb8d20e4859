/*
 * Runs one round of choosing a reward: ShowView clears the last round and fills the entries, a tap
 * moves the highlight and makes confirm usable, and confirm hands the chosen id to the stored
 * answer. Closing drops the answer without calling it. Both endings go through ResetSelection, so
 * no highlight outlives the popup.
 */
#include "board/guidance/reward_selection_view.h"

#include <utility>

#include "board/grid/sprite_handler.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

void RewardSelectionView::ShowView(const std::string& boxId, const std::vector<std::string>& rewardIds,
                                   Answer onConfirm) {
    if (auto* sprites = ml() ? FindOne<SpriteHandler>() : nullptr; sprites && _mysteryBoxImage)
        _mysteryBoxImage->SetSprite(sprites->GetItemSprite(boxId));
    _onConfirm = std::move(onConfirm);
    ResetSelection();
    // Entries go off first, or a box with two rewards shown after one with three would keep the
    // old third entry.
    for (const auto& entry : _rewardViews)
        if (entry) entry->gameObject()->SetActive(false);
    if (rewardIds.size() > _rewardViews.size())
        Engine::Log::Warning("RewardSelectionView: " + boxId + " offers " + std::to_string(rewardIds.size()) +
                             " rewards; the popup shows the first " + std::to_string(_rewardViews.size()));
    for (std::size_t i = 0; i < rewardIds.size() && i < _rewardViews.size(); ++i) {
        if (RewardView* entry = _rewardViews[i].get())
            entry->Show(rewardIds[i], Engine::BindTo(this, [this](RewardView* chosen) { OnRewardSelect(chosen); }));
    }
    BaseView::ShowView();
}

void RewardSelectionView::OnRewardSelect(RewardView* entry) {
    if (!entry) return;
    if (_confirmButton) {
        _confirmButton->gameObject()->SetActive(true);
        _confirmButton->SetInteractable(true);
    }
    // Off before on: a second tap on the same entry must leave it highlighted.
    if (RewardView* previous = _selected.get()) previous->SetGreenBG(false);
    entry->SetGreenBG(true);
    _selected = entry;
}

void RewardSelectionView::OnConfirmClick() {
    RewardView* chosen = _selected.get();
    if (!chosen) return;
    const std::string rewardId = chosen->RewardId();
    // Emptied before the call, so the answer is given once and one that opens the popup again
    // keeps its new callback.
    Answer answer = std::exchange(_onConfirm, nullptr);
    HideView();
    if (answer) answer(rewardId);
    ResetSelection();
}

void RewardSelectionView::OnCloseClick() {
    HideView();
    ResetSelection();
    _onConfirm = nullptr;
}

void RewardSelectionView::ResetSelection() {
    if (_confirmButton) {
        _confirmButton->SetInteractable(false);
        _confirmButton->gameObject()->SetActive(false);
    }
    if (RewardView* previous = _selected.get()) previous->SetGreenBG(false);
    _selected = nullptr;
}

}  // namespace Orvyn::CoreGame
