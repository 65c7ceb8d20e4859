/*
 * Runs the play popup, the end popup and the event's icon, which all read progress and the time
 * left from the one source that Source() finds. Both popups refill themselves before each show and
 * pop their decorations in when enabled. The play popup and the icon listen to the timer tick from
 * Start until OnDestroy. The merge button leaves a flag that opens the board once the popup has
 * finished hiding, and closing the end popup asks the source to reset the event.
 */
#include <algorithm>
#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/bind_to.h"
#include "engine/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "features/dog_rescue/views/dog_rescue_event_end_popup.h"
#include "features/dog_rescue/views/dog_rescue_event_icon.h"
#include "features/dog_rescue/views/dog_rescue_event_play_popup.h"
#include "features/dog_rescue/views/i_dog_rescue_view_source.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::MetaGame::DogRescue {

namespace {

// How long the dog and the information button take to pop back in.
constexpr float kPopInSeconds = 0.3f;

// Looked up on each call and not kept. The result is null when the scene library is gone or holds
// no source, so every caller checks it before use.
IDogRescueViewSource* Source() {
    return KestrunFramework::CustomBehaviour::ml()
               ? KestrunFramework::CustomBehaviour::FindOneInLibrary<IDogRescueViewSource>()
               : nullptr;
}

// Collapsed when the popup opens, then popped back in.
void PopIn(Engine::Transform* target) {
    if (!target) return;
    // The scale must be zero before the tween is made, since the tween starts from the current
    // scale. OutBack overshoots full size a little before settling on it.
    target->SetLocalScale(Engine::Vector3::zero());
    Engine::Tweens::Scale(target, 1.0f, kPopInSeconds).SetEase(Engine::Ease::OutBack).SetTarget(target);
}

void ShowRewards(const std::vector<Engine::Ref<UI::RewardItemView>>& views,
                 const std::vector<Foundation::RewardData>& rewards) {
    // Hiding all views first clears what an earlier goal with more rewards left behind.
    for (const auto& view : views)
        if (view) view->HideView();
    for (std::size_t i = 0; i < rewards.size() && i < views.size(); ++i)
        if (UI::RewardItemView* view = views[i].get()) view->SetRewardData(rewards[i]);
}

void ShowProgress(Engine::Text* text, UI::UIPerfectFill* bar, std::int32_t value, std::int32_t goalCount) {
    // The bar is given the label along with the values. Without a bar the label is written
    // directly, 7 tokens of 20 giving "7/20".
    if (bar)
        bar->SetFillValue(text, static_cast<float>(value), static_cast<float>(goalCount));
    else if (text)
        text->SetText(std::to_string(value) + "/" + std::to_string(goalCount));
}

}  // namespace

// ---- The play popup ----

void DogRescueEventPlayPopup::Start() {
    if (auto* source = Source()) {
        source->SubscribeTimerTick(this, Engine::BindTo(this, &DogRescueEventPlayPopup::SetTimerText));
        // Sets the label at once, so it does not wait for the first tick.
        SetTimerText(source->EndTimeString());
    }
}

void DogRescueEventPlayPopup::OnEnable() {
    if (infoObject) PopIn(infoObject->transform());
    // The child count is checked because GetChild(0) needs at least one child.
    if (dogAnimation && dogAnimation->transform()->childCount() > 0) PopIn(dogAnimation->transform()->GetChild(0));
}

void DogRescueEventPlayPopup::OnDestroy() {
    if (auto* source = Source()) source->UnSubscribeTimerTick(this);
    UI::BaseView::OnDestroy();
}

void DogRescueEventPlayPopup::ShowView() {
    SetView();
    UI::BaseView::ShowView();
}

void DogRescueEventPlayPopup::HideView() {
    if (IsActive()) UI::BaseView::HideView();
}

void DogRescueEventPlayPopup::SetView() {
    SetCurrentGoal();
    SetGoalRow();
    if (auto* source = Source()) SetTimerText(source->EndTimeString());
}

void DogRescueEventPlayPopup::SetCurrentGoal() {
    const IDogRescueViewSource* source = Source();
    if (!source || source->NumberOfGoals() == 0) return;
    // The popup follows the goal being filled even while rewards are owed: with reward index 1 and
    // level 3 it shows goal 3 and its tokens, where the bar on the board shows goal 1 full.
    const std::int32_t filling = source->CurrentLevel();
    ShowRewards(rewardViews, source->GoalRewardsAt(filling));
    ShowProgress(progressText.get(), fillBar.get(), source->ActualProgress(), source->GoalCountAt(filling));
}

void DogRescueEventPlayPopup::SetGoalRow() {
    const IDogRescueViewSource* source = Source();
    if (!source || source->NumberOfGoals() == 0) return;
    for (std::size_t i = 0; i < goalSlots.size(); ++i)
        if (RewardSlotView* slot = goalSlots[i].get())
            slot->SetRewardsSprite(source->GoalRewardsAt(static_cast<std::int32_t>(i)));
    // Granted goals complete and the next one running; those after it keep their state.
    const auto granted = static_cast<std::size_t>(std::max(source->CurrentRewardIndex(), 0));
    // With 2 goals granted, slots 0 and 1 become complete, slot 2 running, and slot 3 onwards is
    // not touched. The clamp to 0 matters because a negative index cast to size_t would turn huge
    // and mark every slot complete.
    for (std::size_t i = 0; i < goalSlots.size() && i <= granted; ++i)
        if (RewardSlotView* slot = goalSlots[i].get()) slot->SetRewardStatus(i < granted);
}

void DogRescueEventPlayPopup::SetTimerText(const std::string& text) {
    if (Engine::Text* label = remainingTimeText.get()) label->SetText(text);
}

void DogRescueEventPlayPopup::OnEventInfoClick() {
    if (infoPopup) infoPopup->ShowView();
}

void DogRescueEventPlayPopup::OnCloseButtonClick() {
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
    HideView();
}

void DogRescueEventPlayPopup::OnMergeButtonClick() {
    const auto* mode = FindOne<UI::IPlayModeSource>();
    // The flag is set before HideView because AfterHideFxComplete reads it when the hide ends.
    // Outside the map screen it stays clear and the button only closes the popup.
    if (mode && mode->IsInMeta()) isPopupHideFromMergeButton = true;
    HideView();
}

void DogRescueEventPlayPopup::AfterHideFxComplete() {
    if (isPopupHideFromMergeButton) {
        // Cleared on use, so that a later hide through the close button does not open the board.
        isPopupHideFromMergeButton = false;
        if (auto* sound = GetSoundHandler()) {
            sound->PlayCoreBackgroundMusic();
            sound->PlaySound(UI::SoundType::ButtonClick);
        }
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
    }
    // The base class finishes its part of the hide on both paths, after the board has been asked
    // for.
    UI::BaseView::AfterHideFxComplete();
}

// ---- The end popup ----

void DogRescueEventEndPopup::OnEnable() {
    if (infoObject) PopIn(infoObject->transform());
    if (dogAnimation) PopIn(dogAnimation->transform());
}

void DogRescueEventEndPopup::ShowView() {
    SetView();
    UI::BaseView::ShowView();
}

void DogRescueEventEndPopup::HideView() {
    if (IsActive()) UI::BaseView::HideView();
}

void DogRescueEventEndPopup::SetView() {
    SetOutcome();
    SetGoalRow();
}

void DogRescueEventEndPopup::SetOutcome() {
    const IDogRescueViewSource* source = Source();
    if (!source || source->NumberOfGoals() == 0) return;
    const bool complete = source->IsEventComplete();
    if (Engine::LocalisedText* text = messageText.get()) text->SetTerm(complete ? kCompleteTerm : kIncompleteTerm);
    // Once every goal is reached the level equals the number of goals, one past the last index, so
    // the last goal is shown, full: with 5 goals that is index 4, say 30/30. Otherwise the goal
    // the player got to appears with its real count, such as 7/20.
    const std::int32_t shown = complete ? source->NumberOfGoals() - 1 : source->CurrentLevel();
    const std::int32_t goalCount = source->GoalCountAt(shown);
    ShowRewards(rewardViews, source->GoalRewardsAt(shown));
    ShowProgress(progressText.get(), fillBar.get(), complete ? goalCount : source->ActualProgress(), goalCount);
}

void DogRescueEventEndPopup::SetGoalRow() {
    const IDogRescueViewSource* source = Source();
    if (!source || source->NumberOfGoals() == 0) return;
    // The row counts granted goals, not reached ones, so a reached goal whose rewards are
    // unclaimed is not marked complete. Unlike the play popup's row, each slot gets a status here,
    // including those after the next goal.
    const std::int32_t granted = source->CurrentRewardIndex();
    for (std::size_t i = 0; i < goalSlots.size(); ++i) {
        RewardSlotView* slot = goalSlots[i].get();
        if (!slot) continue;
        slot->SetRewardsSprite(source->GoalRewardsAt(static_cast<std::int32_t>(i)));
        slot->SetRewardStatus(static_cast<std::int32_t>(i) < granted);
    }
}

void DogRescueEventEndPopup::OnCloseButtonClick() {
    HideView();
    // Asked for even if the popup was not shown and HideView therefore did nothing.
    if (auto* source = Source()) source->ResetEvent();
}

void DogRescueEventEndPopup::OnEventInfoClick() {
    if (infoPopup) infoPopup->ShowView();
}

// ---- The icon ----

void DogRescueEventIcon::Start() {
    if (auto* source = Source()) {
        // HideIcon keeps this subscription, so the label goes on following the timer while the
        // icon is hidden.
        source->SubscribeTimerTick(this, Engine::BindTo(this, &DogRescueEventIcon::SetTimerText));
        SetTimerText(source->EndTimeString());
    }
}

void DogRescueEventIcon::OnDestroy() {
    if (auto* source = Source()) source->UnSubscribeTimerTick(this);
}

void DogRescueEventIcon::ShowIcon() {
    gameObject()->SetActive(true);
    // Refreshed here too, because on a first activation Start may not have run yet.
    if (auto* source = Source()) SetTimerText(source->EndTimeString());
}

void DogRescueEventIcon::HideIcon() { gameObject()->SetActive(false); }

// Reads the icon's own active flag, so it stays true while a parent is hidden.
bool DogRescueEventIcon::IsIconShown() const { return gameObject()->activeSelf(); }

void DogRescueEventIcon::OnIconClick() {
    // ShowView refills the popup, so nothing has to be passed to it.
    if (auto* play = FindOne<DogRescueEventPlayPopup>()) play->ShowView();
}

void DogRescueEventIcon::SetTimerText(const std::string& text) {
    if (Engine::Text* label = remainingTimeText.get()) label->SetText(text);
}

}  // namespace Orvyn::MetaGame::DogRescue
