#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/game_object.h"
#include "features/daily_reward/daily_reward_data_so.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::DailyReward {

// One day of the calendar: its label ("Day 3", or "Today"), its rewards with their icons and
// amounts, and its state: a day still to come shows its rewards on the closed card's face; a
// claimed day is dimmed and ticked; today's card is framed.
class DailyRewardCardView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kDayTerm = "Day {[Count1]}";
    static constexpr const char* kTodayTerm = "Today";
    static constexpr float kPulseSeconds = 0.5f;

    // Set in the editor.
    Engine::Ref<Engine::GameObject> _cardHider;
    Engine::Ref<Engine::GameObject> _rightTick;
    Engine::Ref<Engine::GameObject> _blurImage;
    Engine::Ref<Engine::GameObject> _todayFrame;
    Engine::Ref<Engine::LocalisedText> _dayText;
    Engine::Ref<Engine::LocalisationParams> _dayTextParams;
    std::vector<Engine::Ref<UI::RewardItemView>> _rewardViews;

    // The day's rewards, claimed or not; a day with more rewards than views shows the first.
    void SetView(const DailyRewardData& dailyRewardData, bool isClaimed);
    void SetRewardData(const DailyRewardData& dailyRewardData);
    // Today's card draws the eye once the popup has shown.
    void PlayClaimAnimation();
    void SetTodayText();
    void SetDayText(std::int32_t dayCount);
    void SetToday(bool isToday);

    bool IsClaimedShown() const;
    bool IsTodayShown() const;
};

}  // namespace Orvyn::Feature::DailyReward
