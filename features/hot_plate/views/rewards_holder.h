#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "ui/reward_popup/reward_item_view.h"

namespace Orvyn::Feature::HotPlate {

// The pot list: one reward widget a pot entry in a row, grown by copies of its template, the
// widgets reused across runs.
class RewardsHolder : public KestrunFramework::CustomBehaviour {
public:
    // Makes a widget under the parent (the template's copy).
    std::function<UI::RewardItemView*(Engine::Transform* parent)> rewardItemTemplate;
    std::vector<Engine::Ref<UI::RewardItemView>> rewardItemViewList;
    std::int32_t rewardItemsCount = 0;
    Engine::Ref<Engine::Transform> rewardHolderTrasform;
    // Distance between widgets and the first widget's place.
    float step = 150;
    float firstX = -300;

    void Reset();
    // The manager's pot.
    void SetAllReward();
    void AddNewReward(std::int32_t position, const Foundation::RewardData& reward);
    void AddRewardQuantityToExistingReward(std::int32_t index, const Foundation::RewardData& entry);
    // Where a new widget at the position lands (world space): the slot before widget p, or after
    // the last widget in use for -1.
    Engine::Vector3 GetNewRewardEndPos(std::int32_t position);
    Engine::Transform* GetExstingRewardPos(std::int32_t index) const;

private:
    UI::RewardItemView* Widget(std::size_t index);
    void Layout();
    Engine::Routine PopCO(Engine::Ref<UI::RewardItemView> widget, bool punch);
};

}  // namespace Orvyn::Feature::HotPlate
