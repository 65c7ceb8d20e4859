/*
 * Runs two popups. The play view shows the goal being filled, the rewards and the time left, and
 * the end view tells whether all rewards were claimed. Both read everything from the view source
 * found when they open and keep no event data of their own. A tap on the merge button only raises
 * a flag and hides the play view; the board opens later, in the callback after the hide effect.
 */
#include <optional>
#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "features/merge_mania/views/i_merge_mania_view_source.h"
#include "features/merge_mania/views/merge_mania_event_end_view.h"
#include "features/merge_mania/views/merge_mania_event_play_view.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::MetaGame::MergeMania {

namespace {

// Without the board's sprite table, the sprite registry's sprite of the same id.
Engine::Sprite* ItemSprite(UI::ISpriteHandler* sprites, const std::string& id) {
    return sprites ? sprites->GetItemSprite(id) : Engine::Sprites::Get(id).get();
}

}  // namespace

// ---- The play view ----

void MergeManiaEventPlayView::ShowView() {
    // Over the popup with all five counters and none of the plus buttons.
    topBar_ = UI::RaiseTopBar(FindOne<UI::ITopView>(), _canvas.get(), {.counters = UI::TopBarCounters{}});
    // Filled before the base class shows the popup, so it does not appear with the values of its
    // last showing.
    SetView();
    UI::BaseView::ShowView();
}

// Without a source the popup keeps what it already shows, and each reference may be unset. The
// final reward, the current goal and the countdown are filled independently, so a missing goal
// still leaves the timer running.
void MergeManiaEventPlayView::SetView() {
    const IMergeManiaViewSource* source = FindOne<IMergeManiaViewSource>();
    if (!source) return;
    UI::ISpriteHandler* sprites = FindOne<UI::ISpriteHandler>();
    if (const std::optional<Foundation::RewardData> last = source->LastReward()) {
        if (Engine::Image* image = finalRewardImage.get())
            image->SetSprite(ItemSprite(sprites, last->rewardId.stringId));
        if (Engine::Text* text = finalRewardText.get()) text->SetText(std::to_string(last->quantity));
    }
    if (const EventGoalData* goal = source->CurrentGoal()) {
        const Foundation::RewardData& reward = goal->rewardData;
        if (Engine::Image* image = currentRewardImage.get())
            image->SetSprite(ItemSprite(sprites, reward.rewardId.stringId));
        if (Engine::Text* text = currentRewardCountText.get()) text->SetText("x" + std::to_string(reward.quantity));
        if (Engine::Image* image = goalImage.get(); image && source->GoalSprite())
            image->SetSprite(source->GoalSprite());
        // The text and the bar take the same pair: progress 30 of a goal of 50 shows "30/50" and
        // passes 30 and 50 to the fill.
        const std::int32_t progress = source->ActualProgress();
        if (Engine::Text* text = progressText.get())
            text->SetText(std::to_string(progress) + "/" + std::to_string(goal->goalCount));
        if (UI::UIPerfectFill* fill = fillBar.get())
            fill->SetFillValue(progressText.get(), static_cast<float>(progress), static_cast<float>(goal->goalCount));
    }
    if (CoreGame::RemainingTimerClock* timer = remainingTimerClock.get())
        timer->SetEndTime(source->EventEndTime(), Engine::BindTo(this, [this] { HideView(); }));
}

void MergeManiaEventPlayView::HideView() { UI::BaseView::HideView(); }

// This path gives the top bar back itself, before the popup goes; the animated path does so in
// AfterHideFxComplete.
void MergeManiaEventPlayView::HideWithoutFx() {
    topBar_.Restore();
    UI::BaseView::HideWithoutFx();
}

void MergeManiaEventPlayView::AfterHideFxComplete() {
    topBar_.Restore();
    if (isPopupHideFromMergeButton) {
        // Lowered before the board starts, so a later close by the close button or the countdown
        // does not open the board again.
        isPopupHideFromMergeButton = false;
        if (auto* sound = FindOne<UI::SoundHandler>()) {
            sound->PlayCoreBackgroundMusic();
            sound->PlaySound(UI::SoundType::ButtonClick);
        }
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
    }
    UI::BaseView::AfterHideFxComplete();
}

void MergeManiaEventPlayView::OnMergeButtonClick() {
    // Raised before HideView, because AfterHideFxComplete reads it however soon the hide
    // completes.
    isPopupHideFromMergeButton = true;
    HideView();
}

void MergeManiaEventPlayView::OnCloseClick() { HideView(); }

// ---- The end view ----

void MergeManiaEventEndView::ShowView() {
    SetView();
    UI::BaseView::ShowView();
}

void MergeManiaEventEndView::SetView() {
    const IMergeManiaViewSource* source = FindOne<IMergeManiaViewSource>();
    // Without a source the event counts as not complete, and the missed text is shown.
    const bool complete = source && source->IsEventComplete();
    if (Engine::LocalisedText* text = descriptionText.get()) text->SetTerm(complete ? kAllClaimedTerm : kMissedTerm);
}

void MergeManiaEventEndView::OnCloseClick() {
    // The popup is hidden first; the reset is asked for even while the hide may still be playing.
    HideView();
    if (IMergeManiaViewSource* source = FindOne<IMergeManiaViewSource>()) source->ResetEvent();
}

}  // namespace Orvyn::MetaGame::MergeMania
