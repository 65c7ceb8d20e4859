#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/views/ad_pass_weekly_reward_view.h"
#include "features/ad_pass/views/rect_fill_bar.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::AdPass {

class AdPassManager;

// The weekly road of the pass window: a bar filled by the week's points up to the last
// milestone, each milestone's entry placed along the bar at its share of the last one, the
// adverts watched this week, "points/last milestone" and the time until the week resets.
class AdPassWeeklyRewardRoadView : public KestrunFramework::CustomBehaviour {
public:
    static constexpr std::uintptr_t kWeekTimerTag = 1;

    // Editor-set: the entries (the first is placed by the builder; more are made from the
    // template under the same parent as needed).
    std::vector<Engine::Ref<AdPassWeeklyRewardView>> _weeklyRewardUis;
    Engine::Prefab _weeklyRewardTemplate;
    Engine::Ref<RectFillBar> _progressBar;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _watchedAdCount;
    Engine::Ref<Engine::Text> _progressText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Counts, entries and fill from the manager; then the action.
    void UpdateData(std::function<void()> action);
    void SetWeeklyRewardUi();
    void SetRewards();
    void EnsureWeeklyRewardSlots(std::size_t requiredCount);
    void OnTick(double remainingTime);

    std::int32_t FinalRewardMilestone() const;
    std::int32_t TotalAdsWatched() const;
    std::int32_t TotalAdsProgress() const;
    const std::vector<AdPassWeeklyRewardData>& WeeklyRewards() const { return _weeklyRewards; }

private:
    AdPassManager* Manager() const;

    std::vector<AdPassWeeklyRewardData> _weeklyRewards;
};

}  // namespace Orvyn::Feature::AdPass
