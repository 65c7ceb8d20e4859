#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/levels/xp_level_so.h"
#include "persistence/rewards/reward_data.h"

namespace Engine {
class Transform;
}

namespace Orvyn::Persistence {

class IReputationPopup;
class RewardDataManager;

// The player's experience level: "XP Point" (points towards the next level) and "XP Level"
// (the current level), both kept in the reward store. Offers the level-up popup when the
// points complete the level, and performs the level-up when the player collects it: the
// level's rewards are granted one by one, 0.5 s apart with a flight each, the level goes up by
// one and the level's points are taken, so points beyond the requirement carry over.
//
// A collect without enough points (the popup opened by other means, a second tap while the
// rewards still fly) is refused: nothing is granted and the level stays.
class XpDataHandler : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* AnalyticsItemType = "Feature";
    static constexpr const char* AnalyticsItemId = "XP System";
    static constexpr double RewardInterval = 0.5;

    // Set in the editor.
    Engine::Ref<XpLevelSO> xpLevelSO;

    // Queues the level-up popup when the points complete the level and it is not shown.
    void CheckAutoOpenPopup();
    // Completes the current level; false when it was refused (too few points, or no store or
    // table), which is logged.
    bool LevelUp();
    void PlayRewardClaimAnimation(const RewardData& rewardData, Engine::Transform* startTransform);

    // The log line of a refused collect.
    static std::string NotEnoughPointsMessage(std::int32_t level, std::int32_t points, std::int32_t required);

private:
    Engine::Routine RewardRoutine(std::vector<RewardData> rewards);
    RewardDataManager* Rewards() const;
    IReputationPopup* Popup() const;
};

}  // namespace Orvyn::Persistence
