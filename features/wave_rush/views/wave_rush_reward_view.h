#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::WaveRush {

// The chest of a decided race with its rank's rewards (granted when the race was decided): its
// continue flies each reward to its counter (a character's gift to the gift stack), then runs
// the continuation. The back key leaves it open.
class WaveRushRewardView : public UI::BaseView {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    // Editor-set.
    Engine::Ref<Engine::Image> openImage;
    Engine::Ref<Engine::Image> closeImage;
    Engine::Ref<Engine::Image> baseImage;
    Engine::Ref<Engine::Image> podiumImage;
    std::string _firstRankOpenChestSprite;
    std::string _firstRankCloseChestSprite;
    std::string _firstRankBaseSprite;
    std::string _firstPodiumSprite;
    std::string _secondRankOpenChestSprite;
    std::string _secondRankCloseChestSprite;
    std::string _secondRankBaseSprite;
    std::string _secondPodiumSprite;
    std::vector<Engine::Ref<UI::RewardItemView>> _oneRewardItem;
    std::vector<Engine::Ref<UI::RewardItemView>> _twoRewardItem;
    std::vector<Engine::Ref<UI::RewardItemView>> _threeRewardItem;
    // Seconds between two rewards' flights.
    float flightGap = 0.2f;

    void ShowViewReward(std::function<void()> continuation);
    void ShowView() override;
    void OnBack() override {}
    void HideAllRewardView();
    // The layout for the count (one, two or three rewards); empty for any other count.
    const std::vector<Engine::Ref<UI::RewardItemView>>& GetRewardItemViewList(std::size_t count) const;
    void SetRewardItem();
    void OnContinueRaceButtonClicked();
    void OnAnimationComplete();

    const std::vector<Engine::Ref<UI::RewardItemView>>& SelectedRewardItems() const { return _selectedRewardItems; }
    bool IsClaiming() const { return claiming_; }

private:
    Engine::Routine RewardClaimAnimation();

    std::vector<Engine::Ref<UI::RewardItemView>> _selectedRewardItems;
    std::function<void()> onComplete;
    bool claiming_ = false;
};

}  // namespace Orvyn::Feature::WaveRush
