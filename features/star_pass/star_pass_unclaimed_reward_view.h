#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "features/star_pass/i_star_pass_unclaimed_reward_view.h"
#include "features/star_pass/pass_ui_reward_item.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::StarPass {

// At the end of a pass, every reached but unclaimed reward with one claim button, which pays
// them all and ends the pass. The claims are not recorded: the ended pass is what keeps them
// from being paid again, so a pass already ended pays nothing here.
class StarPassUnclaimedRewardView : public UI::BaseView, public IStarPassUnclaimedRewardView {
public:
    using UI::BaseView::ShowView;
    static constexpr double kHideDelaySeconds = 1.5;

    Engine::Ref<Engine::Transform> _perent;
    Engine::Prefab passUIRewardItem;
    Engine::Ref<Engine::Button> claimButton;
    std::vector<Engine::Ref<PassUIRewardItem>> passUIRewardItems;

    void SetData(const StarPassPlayerData& record, std::function<void()> endPass) override;
    void ShowView() override { UI::BaseView::ShowView(); }
    void OnBack() override {}
    void GenerateUIItems();
    void ClearAllRewardUIItem();
    void OnClaimButtonClick();

    const std::vector<std::int32_t>& FreeLevels() const { return freeReward_; }
    const std::vector<std::int32_t>& PremiumLevels() const { return premium_; }

private:
    Engine::Routine HideLater();
    void AddTile(const Foundation::RewardData& reward);
    void FlyReward(const Persistence::RewardDataManager& rewards, const std::string& id);

    std::function<void()> endPass_;
    std::vector<std::int32_t> freeReward_;
    std::vector<std::int32_t> premium_;
};

}  // namespace Orvyn::Feature::StarPass
