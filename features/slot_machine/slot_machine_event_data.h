#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/time/date_time.h"
#include "features/slot_machine/slot_machine_player_data.h"
#include "features/slot_machine/slot_machine_remote_rows.h"
#include "features/slot_machine/slot_machine_spin_data.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {
struct OrderData;
}

namespace Orvyn::Feature::SlotMachine {

// The spin-token reward of an order whose items' tiers sum to orderTierTotal.
struct OrderTierRewardConfig {
    std::int32_t orderTierTotal = 0;
    Foundation::RewardData reward;
};
MZ_JSON_RECORD(OrderTierRewardConfig, orderTierTotal, reward)

// The tier of a particular order item; other items count with their item level.
struct OrderIdTierConfig {
    KestrunFramework::ComponentId itemId;
    std::int32_t tier = 0;
};
MZ_JSON_RECORD(OrderIdTierConfig, itemId, tier)

// One milestone of the road: reached at starPoint road points in all. Milestones are listed in
// ascending starPoint and numbered 1 to N in list order.
struct SlotMachineRewardConfig {
    std::int32_t index = 0;
    std::int32_t starPoint = 0;
    std::vector<Foundation::RewardData> normalRewards;
};
MZ_JSON_RECORD(SlotMachineRewardConfig, index, starPoint, normalRewards)

// The slot machine's authored data (reels, order-token tables, the road) and the dates of the
// edition the manager initialised it with. The state tests compare with the game clock's now.
class SlotMachineEventData : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "slot_machine/SlotMachineEventData";

    SlotMachineSpinData spinData;
    std::vector<OrderTierRewardConfig> orderLevelPointData;
    std::vector<OrderIdTierConfig> orderIdPointData;
    std::vector<SlotMachineRewardConfig> rewardConfigs;

    static void RegisterType();

    // Takes the window's dates.
    void Init(const SlotMachineRemoteDate& window);
    bool IsEventAnnounced(Engine::DateTime now) const;
    bool IsEventActive(Engine::DateTime now) const;
    bool IsEventEnded(Engine::DateTime now) const;
    // Running, announced, or ended while the record (none counts as not completed) is not
    // completed.
    bool CanEventInitialize(Engine::DateTime now, const SlotMachinePlayerData* record) const;
    std::vector<SlotMachineRewardPlayerData> GetRewardRoadFirstTime() const;
    // The tokens an order pays by the total of its items' tiers (the first table row of that
    // total, else the last row); none for a total of 0 or an empty table. `levelOf` gives an
    // item's level where the tier table does not name it.
    template <class LevelOf>
    std::optional<Foundation::RewardData> GetRewardAccordingToOrder(const std::vector<KestrunFramework::ComponentId>& itemIds,
                                                                    LevelOf levelOf) const {
        std::int32_t total = 0;
        for (const auto& id : itemIds) {
            const std::optional<std::int32_t> tier = GetOrderTierIdData(id.stringId);
            total += tier ? *tier : levelOf(id.stringId);
        }
        return RewardOfTierTotal(total);
    }
    std::optional<Foundation::RewardData> RewardOfTierTotal(std::int32_t total) const;
    std::optional<std::int32_t> GetOrderTierIdData(const std::string& itemId) const;

    Engine::DateTime AnnouncementDate() const { return announcementDate_; }
    Engine::DateTime StartDate() const { return startDate_; }
    Engine::DateTime EndDate() const { return endDate_; }

private:
    Engine::DateTime announcementDate_ = Engine::DateTime::MinValue();
    Engine::DateTime startDate_ = Engine::DateTime::MinValue();
    Engine::DateTime endDate_ = Engine::DateTime::MinValue();
};
MZ_JSON_RECORD(SlotMachineEventData, spinData, orderLevelPointData, orderIdPointData, rewardConfigs)

}  // namespace Orvyn::Feature::SlotMachine
