#include "features/daily_reward/daily_reward_card_view.h"

#include <string>

#include "engine/tween/transform_tweens.h"

namespace Orvyn::Feature::DailyReward {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void DailyRewardCardView::SetView(const DailyRewardData& dailyRewardData, bool isClaimed) {
    SetRewardData(dailyRewardData);
    SetActive(_cardHider, !isClaimed);
    SetActive(_rightTick, isClaimed);
    SetActive(_blurImage, isClaimed);
    SetToday(false);
}

void DailyRewardCardView::SetRewardData(const DailyRewardData& dailyRewardData) {
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        UI::RewardItemView* view = _rewardViews[i].get();
        if (!view) continue;
        if (i < dailyRewardData.rewards.size()) {
            view->Init(dailyRewardData.rewards[i]);
            view->ShowView();
        } else {
            view->HideView();
        }
    }
}

void DailyRewardCardView::PlayClaimAnimation() {
    Engine::Tweens::PunchScale(transform(), Engine::Vector3(0.12f, 0.12f, 0.12f), kPulseSeconds, 1, 1.0f);
}

void DailyRewardCardView::SetTodayText() {
    if (Engine::LocalisedText* text = _dayText.get()) text->SetTerm(kTodayTerm);
}

void DailyRewardCardView::SetDayText(std::int32_t dayCount) {
    if (Engine::LocalisationParams* params = _dayTextParams.get())
        params->SetNumberedParameters({std::to_string(dayCount)}, false);
    if (Engine::LocalisedText* text = _dayText.get()) text->SetTerm(kDayTerm);
}

void DailyRewardCardView::SetToday(bool isToday) { SetActive(_todayFrame, isToday); }

bool DailyRewardCardView::IsClaimedShown() const {
    const Engine::GameObject* tick = _rightTick.get();
    return tick && tick->activeSelf();
}

bool DailyRewardCardView::IsTodayShown() const {
    const Engine::GameObject* frame = _todayFrame.get();
    return frame && frame->activeSelf();
}

}  // namespace Orvyn::Feature::DailyReward
