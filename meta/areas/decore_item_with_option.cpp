/*
 * Tracks the stored option and the option on view separately: _selectedOptionIndex changes on
 * loading, placing and saving, while _currentSelectedOption also follows browsing. LoadData has to
 * run before LoadItem, which acts only on an unlocked item. StartDecore and
 * ShowOptionSelectionView each give the selection view three callbacks, for choosing, closing and
 * browsing. Only the choosing one differs: a new placing confirms the task, while a later change
 * runs the save action kept by LoadData.
 */
#include "meta/areas/decore_item_with_option.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "meta/areas/area_edit_mode.h"
#include "meta/areas/area_seams.h"

namespace Orvyn::MetaGame {

std::int32_t DecoreItemWithOption::GetValidOptionIndex(std::int32_t optionIndex) const {
    // Without objects the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three objects, -1 becomes 0 and 7 becomes 2.
    if (_decoreOptionObjects.empty()) return 0;
    return std::clamp(optionIndex, 0, static_cast<std::int32_t>(_decoreOptionObjects.size()) - 1);
}

DecoreOptionObject* DecoreItemWithOption::OptionAt(std::int32_t index) const {
    if (_decoreOptionObjects.empty()) return nullptr;
    return _decoreOptionObjects[static_cast<size_t>(GetValidOptionIndex(index))].get();
}

// Goes through the option on view, not the stored index, so while the player browses, the
// animations and times are those of the browsed option. Null when no option is current or it has
// no behaviour.
Animation::BaseAnimatorPlayBehaviour* DecoreItemWithOption::CurrentBehaviour() const {
    DecoreOptionObject* current = _currentSelectedOption.get();
    return current ? current->animatorPlayBehaviour.get() : nullptr;
}

const std::vector<OptionData>& DecoreItemWithOption::OptionDatas() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<OptionData> none;
    return _decoreOptionDataSO ? _decoreOptionDataSO->optionDatas : none;
}

void DecoreItemWithOption::RegisterIcon() {
    if (_decoreIcon) _decoreIcon->RegisterOnClickAction(Engine::BindTo(this, [this] { ShowOptionSelectionView(); }));
}

void DecoreItemWithOption::LoadData(const std::shared_ptr<AreaPlayerData>& areaPlayerData, SaveAction saveDataAction) {
    _saveDataAction = std::move(saveDataAction);
    _isUnlocked = areaPlayerData && areaPlayerData->IsTaskCompleted(TaskId());
    // Clamped on loading, so a recorded index beyond the present options selects the last one
    // instead of reading out of range.
    _selectedOptionIndex = areaPlayerData ? GetValidOptionIndex(areaPlayerData->GetSelectedOptionIndex(TaskId())) : 0;
    // A locked item leaves without setting a current option or registering the icon; StartDecore
    // does both when the item is placed.
    if (!_isUnlocked) return;
    _currentSelectedOption = OptionAt(_selectedOptionIndex);
    RegisterIcon();
}

void DecoreItemWithOption::LoadItem() {
    if (!_isUnlocked) return;  // the option objects keep the look of the template
    if (auto* behaviour = CurrentBehaviour()) {
        behaviour->SetTaskStatus(true);
        behaviour->PlayOnAnimation();
        behaviour->PlayIdelAnimation();
    }
}

void DecoreItemWithOption::StartDecore() {
    // Index 0 becomes the stored option before the view opens, so a revert during placing returns
    // to option 0.
    _selectedOptionIndex = 0;
    _isUnlocked = true;
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->SetTaskSelectedOption(TaskId(), 0);

    _currentSelectedOption = OptionAt(0);
    if (auto* behaviour = CurrentBehaviour()) {
        behaviour->SetTaskStatus(true);
        behaviour->PlayOnAnimation();
    }
    RegisterIcon();
    auto* view = FindOne<IOptionSelectionView>();
    if (!view) {
        // Without a chooser the placing keeps the option it starts on.
        Engine::Log::Warning("[DecoreItemWithOption] " + TaskId() + ": no option selection view; option 0 is kept");
        // Runs the same path as a choice made in the view, so the task is still confirmed and the
        // placing still plays.
        TaskComplete(_selectedOptionIndex);
        return;
    }
    view->RegisterActions(Engine::BindTo(this, [this](std::int32_t index) { TaskComplete(index); }),
                          Engine::BindTo(this, [this] { RevertDecore(); }),
                          Engine::BindTo(this, [this](std::int32_t index) { ChangeOption(index); }));
    // The last argument is false for a new placing and true when the icon opens the view, where
    // closing without a choice is allowed.
    view->SetView(OptionDatas(), _selectedOptionIndex, false);
}

// The chosen option is set before the task system records the confirmed decor, so the one
// save of the area record holds it; the placing follows, ending at once where it cannot play.
void DecoreItemWithOption::TaskComplete(std::int32_t index) {
    SaveData(index);
    if (auto* tasks = FindOne<IDecorTaskManager>()) tasks->ConfirmDecor(TaskId());
    // OptionAt clamps the index just as SaveData does, so the option played is the one stored.
    if (DecoreOptionObject* option = OptionAt(index)) {
        option->PlayAnimation(Engine::BindTo(this, [this] {
            if (auto* tasks = FindOne<IDecorTaskManager>()) tasks->UpdateCompleteTaskUI();
            if (auto* editMode = FindOne<AreaEditMode>()) editMode->AreaEditModeOff();
        }));
    }
}

// The index reaches the decor manager before the save action runs, so that the save can include
// it. The task was confirmed when the item was placed, so it is not confirmed again here.
void DecoreItemWithOption::SaveOptionSelection(std::int32_t index) {
    SaveData(index);
    if (_saveDataAction) _saveDataAction();
    if (DecoreOptionObject* option = OptionAt(index)) {
        option->PlayAnimation(Engine::BindTo(this, [this] {
            if (auto* editMode = FindOne<AreaEditMode>()) editMode->ShowIcons();
        }));
    }
}

void DecoreItemWithOption::SaveData(std::int32_t index) {
    _selectedOptionIndex = GetValidOptionIndex(index);
    if (IAreaDecorManager* decorManager = AreaDecorManager())
        decorManager->SetTaskSelectedOption(TaskId(), _selectedOptionIndex);
}

void DecoreItemWithOption::ChangeOption(std::int32_t index) {
    DecoreOptionObject* option = OptionAt(index);
    // Picking the option already on view does nothing, so its off and on animations are not
    // replayed. This also makes a revert without browsing harmless.
    if (!option || option == _currentSelectedOption.get()) return;
    // The old option is switched off while it is still the current one, because CurrentBehaviour
    // resolves to the new option after the assignment below.
    if (auto* behaviour = CurrentBehaviour()) {
        behaviour->SetTaskStatus(false);
        behaviour->PlayOffAnimation();
    }
    _currentSelectedOption = option;
    if (auto* behaviour = CurrentBehaviour()) {
        behaviour->SetTaskStatus(true);
        behaviour->PlayOnAnimation();
    }
}

// Browsing leaves the stored index alone, which is what makes the way back possible. With option 1
// stored and option 2 on view, this turns 2 off and 1 on.
void DecoreItemWithOption::RevertDecore() { ChangeOption(_selectedOptionIndex); }

void DecoreItemWithOption::ShowOptionSelectionView() {
    auto* view = FindOne<IOptionSelectionView>();
    if (!view) {
        Engine::Log::Warning("[DecoreItemWithOption] " + TaskId() + ": no option selection view to choose from");
        return;
    }
    view->RegisterActions(Engine::BindTo(this, [this](std::int32_t index) { SaveOptionSelection(index); }),
                          Engine::BindTo(this, [this] { RevertDecore(); }),
                          Engine::BindTo(this, [this](std::int32_t index) { ChangeOption(index); }));
    view->SetView(OptionDatas(), _selectedOptionIndex, true);
}

void DecoreItemWithOption::PlayRevealAnimation() {
    if (auto* behaviour = CurrentBehaviour()) behaviour->OnPlayAnimation();
}

void DecoreItemWithOption::PlayCompleteParticle() {
    if (auto* behaviour = CurrentBehaviour()) behaviour->PlayParticles();
}

float DecoreItemWithOption::GetAnimationTime() const {
    auto* behaviour = CurrentBehaviour();
    return behaviour ? behaviour->GetAnimationTime() : 0.0f;
}

float DecoreItemWithOption::GetParticleTime() const {
    auto* behaviour = CurrentBehaviour();
    return behaviour ? behaviour->GetParticleTime() : 0.0f;
}

// Only the look is turned off; the unlocked flag, the stored index and the current option stay, so
// a later LoadItem can show the item again.
void DecoreItemWithOption::HideItem() {
    if (auto* behaviour = CurrentBehaviour()) {
        behaviour->SetTaskStatus(false);
        behaviour->PlayOffAnimation();
    }
}

}  // namespace Orvyn::MetaGame
