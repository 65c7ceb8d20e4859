#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/base_reward_popup.h"
#include "ui/reward_popup/reward_collection_energy_cap_boost_reward_view.h"
#include "ui/reward_popup/reward_collection_puzzle_master_point2x_reward_view.h"

namespace Orvyn::UI {

// The game's shared popup for rewards just received. Callers grant the rewards (or arrange
// to grant them in the tap-to-claim action), set the action, optionally chain the next step
// with RegisterAfterHideFXAction, then call ShowPopup with a title term.
//
// Rewards of the same id are shown as one widget with the merged amount; the energy-cap
// boost and the puzzle-master multiplier get their own widgets with the boost and its
// duration in place of the icon and amount.
class RewardCollectionPopup : public BaseRewardPopup {
public:
    // Set in the editor.
    Engine::Ref<Engine::LocalisedText> _titleText;
    Engine::Ref<RewardCollectionPuzzleMasterPoint2xRewardView> _puzzleMasterPoint2xRewardView;
    Engine::Ref<RewardCollectionEnergyCapBoostRewardView> _energyCapBoostRewardView;

    void ShowPopup(const std::string& locationText, const std::vector<Foundation::RewardData>& rewardDatas);
    static std::vector<Foundation::RewardData> GetDisplayRewardDatas(const std::vector<Foundation::RewardData>& rewardDatas);

    void AfterHideFxComplete() override;

    // ---- Steps of the show ----
    void SetRewardViewData(std::size_t index, const Foundation::RewardData& rewardData);
    bool TryShowSpecialRewardView(const Foundation::RewardData& rewardData, RewardItemView& rewardItemView);
    static void SetRewardItemContentActive(RewardItemView& rewardItemView, bool active);
    void HideSpecialRewardViews();

protected:
    // On the map screen and on the dig board there is no gift stack to fly to.
    bool CharacterRewardFliesToPlayButton() const override;
};

}  // namespace Orvyn::UI
