/*
 * Draws one milestone row in its open or claimed look. SetMileStoneView fills the level and
 * rewards, SetClaimState sets a look at once, and SetClaimFx plays the change to claimed.
 * SetMileStoneView activates reward views that the claimed look hides, so it has to run before
 * SetClaimState.
 */
#include "features/balloon_rise/views/mile_stone_view.h"

#include "engine/assets/sprites.h"
#include "engine/culture/culture.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Orvyn::Events::BalloonRise {

namespace {

void SetBackground(Engine::Image* image, const std::string& sprite) {
    // An empty name leaves the present picture in place.
    if (image && !sprite.empty()) image->SetSprite(Engine::Sprites::Get(sprite).get());
}

}  // namespace

void MileStoneView::SetMileStoneView(const RoadMilestone& mileStoneData) {
    MileStoneData = mileStoneData;
    if (Engine::Text* label = _mileStoneLevel.get()) label->SetText(Engine::Culture::FormatInteger(mileStoneData.level));
    const std::vector<Foundation::RewardData>& rewards = mileStoneData.rewards;
    // Views are stored from right to left. With two rewards and three views, the first reward
    // takes view 2 and the second view 1, so they read left to right and view 0 is hidden. Rewards
    // beyond the number of views are not shown.
    const bool reversed = rewards.size() == 2;
    for (std::size_t i = 0; i < _rewardViewList.size(); ++i) {
        UI::RewardItemView* view = _rewardViewList[reversed ? _rewardViewList.size() - 1 - i : i].get();
        if (!view) continue;
        if (i < rewards.size()) {
            view->gameObject()->SetActive(true);
            view->Init(rewards[i]);
        } else {
            view->gameObject()->SetActive(false);
        }
    }
}

void MileStoneView::SetClaimState(bool isClaim) {
    if (isClaim) {
        SetBackground(mileStoneIdBg.get(), completeSprite);
        for (const auto& view : _rewardViewList)
            if (view) view->gameObject()->SetActive(false);
        if (fillBar) fillBar->Fill(1);
        return;
    }
    if (rewardsIdleFx) rewardsIdleFx->SetActive(true);
    SetBackground(mileStoneIdBg.get(), incompleteSprite);
    if (fillBar) fillBar->Fill(0);
}

void MileStoneView::SetClaimFx() {
    if (rewardsIdleFx) rewardsIdleFx->SetActive(false);
    if (rewardsFx) rewardsFx->SetActive(true);
    SetBackground(mileStoneIdBg.get(), completeSprite);
    if (fillBar) fillBar->Fill(1);
    if (stateFx) stateFx->SetActive(true);
    for (const auto& view : _rewardViewList) {
        // Hidden views hold no reward of this milestone, so they get no tween.
        if (!view || !view->gameObject()->activeSelf()) continue;
        Engine::Ref<UI::RewardItemView> shrinking = view;
        Engine::Tweens::Scale(view->transform(), 0.0f, kRewardShrinkSeconds)
            .SetTarget(view->transform())
            .OnComplete([shrinking] {
                if (UI::RewardItemView* done = shrinking.get()) {
                    // The scale is restored before hiding, or the view would still be shrunk to
                    // nothing when the row is filled again.
                    done->transform()->SetLocalScale({1, 1, 1});
                    done->gameObject()->SetActive(false);
                }
            });
    }
}

// Clears the claim effects so that they are not still showing when the row is next enabled.
void MileStoneView::OnDisable() {
    if (rewardsFx) rewardsFx->SetActive(false);
    if (stateFx) stateFx->SetActive(false);
}

float MileStoneView::Fill() const { return fillBar ? fillBar->fill : 0.0f; }

// Reads the look from the picture itself, as no flag is kept. It compares pointers, so it needs
// Sprites::Get to return the same object for the same name.
bool MileStoneView::IsClaimedLook() const {
    const Engine::Image* image = mileStoneIdBg.get();
    return image && !completeSprite.empty() && image->sprite() == Engine::Sprites::Get(completeSprite).get();
}

}  // namespace Orvyn::Events::BalloonRise
