/*
 * Builds a row of option thumbnails, keeps one of them selected and reports the player's choice
 * through three stored actions. Actions registered before SetView are dropped again if no
 * thumbnail could be made. Thumbnail taps come back to OnOptionChange, which moves the selection;
 * save and close both end in ResetView, which forgets the actions and leaves the back handler. The
 * thumbnails themselves stay until the next SetView destroys them.
 */
#include "meta/area_views/option_selection_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "meta/areas/area_edit_mode.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

void OptionSelectionView::RegisterActions(IndexAction onSuccess, CoreGame::NeighbourAction onClose,
                                          IndexAction onOptionChange) {
    _onSuccessAction = std::move(onSuccess);
    _onCloseAction = std::move(onClose);
    _onOptionChangeAction = std::move(onOptionChange);
}

void OptionSelectionView::SetView(const std::vector<OptionData>& optionDatas, std::int32_t selectedIndex,
                                  bool canClose) {
    DestroyOptionViews();
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->HideIcons();
    _optionDatas = optionDatas;
    if (Engine::GameObject* close = _closeButtonGO.get()) close->SetActive(canClose);

    if (_decoreOptionViewPrefab) {
        for (std::size_t i = 0; i < _optionDatas.size(); ++i) {
            auto* option =
                Engine::Instantiate<DecoreOptionView>(_decoreOptionViewPrefab, _holderTransform.get(), false);
            // Stopping at the first failure, instead of skipping it, keeps each thumbnail's
            // position in _baseOptionViews equal to its Index, which OnOptionChange relies on.
            if (!option) break;
            option->gameObject()->SetActive(true);
            option->SetView(static_cast<std::int32_t>(i), _optionDatas[i],
                            Engine::BindTo(this, [this](std::int32_t index) { OnOptionChange(index); }));
            _baseOptionViews.emplace_back(option);
        }
    }
    if (_baseOptionViews.empty()) {
        // Nothing to choose from: no chooser may stay behind on the back stack holding the key.
        Engine::Log::Warning("OptionSelectionView: no options to show");
        gameObject()->SetActive(false);
        ResetView();
        return;
    }
    const auto last = static_cast<std::int32_t>(_baseOptionViews.size()) - 1;
    // An index outside the list is pulled in: with three thumbnails last is 2, so 5 selects the
    // third and -1 the first. The empty list has already returned above, as clamp needs a high
    // bound that is not below the low one.
    _selectedOptionView = _baseOptionViews[static_cast<std::size_t>(std::clamp(selectedIndex, 0, last))];
    gameObject()->SetActive(true);
    if (DecoreOptionView* selected = _selectedOptionView.get()) selected->SelectOption();
    if (auto* back = GetBackHandler()) back->Add(this);
}

void OptionSelectionView::OnOptionChange(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(_baseOptionViews.size())) return;
    DecoreOptionView* selected = _selectedOptionView.get();
    // A tap on the selected thumbnail changes nothing and raises no action. After ResetView there
    // is no selection, so a tap reported then ends here too.
    if (!selected || selected->Index == index) return;
    selected->DeselectOption();
    _selectedOptionView = _baseOptionViews[static_cast<std::size_t>(index)];
    if (DecoreOptionView* chosen = _selectedOptionView.get()) chosen->SelectOption();
    if (_onOptionChangeAction) _onOptionChangeAction(index);
}

void OptionSelectionView::OnSaveButtonClick() {
    DecoreOptionView* selected = _selectedOptionView.get();
    if (!selected) return;
    UI::PlayClickSound(*this);
    const std::int32_t index = selected->Index;
    // The action may reopen the chooser for another item: it gets a clean view first.
    IndexAction onSuccess = std::move(_onSuccessAction);
    gameObject()->SetActive(false);
    ResetView();
    if (onSuccess) onSuccess(index);
}

void OptionSelectionView::OnCloseButtonClick() {
    UI::PlayClickSound(*this);
    gameObject()->SetActive(false);
    CoreGame::NeighbourAction onClose = std::move(_onCloseAction);
    // Unlike in saving, the action runs before ResetView, so the option data and the selection are
    // still in place while it runs.
    if (onClose) onClose();
    if (auto* editMode = FindOne<AreaEditMode>()) editMode->ShowIcons();
    ResetView();
}

void OptionSelectionView::DestroyOptionViews() {
    for (Engine::Ref<DecoreOptionView>& option : _baseOptionViews)
        if (DecoreOptionView* view = option.get()) Engine::Destroy(view->gameObject());
    _baseOptionViews.clear();
    _selectedOptionView = nullptr;
}

void OptionSelectionView::ResetView() {
    _optionDatas.clear();
    _selectedOptionView = nullptr;
    _onSuccessAction = nullptr;
    _onCloseAction = nullptr;
    _onOptionChangeAction = nullptr;
    if (auto* back = GetBackHandler()) back->Remove(this);
}

}  // namespace Orvyn::MetaGame
