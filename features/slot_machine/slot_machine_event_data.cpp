/*
 * Answers where a moment lies in the event's window and turns the configured reward tables into
 * saved milestones or single rewards. Init has to run first, since the date checks read only the
 * dates it stores.
 */
#include "features/slot_machine/slot_machine_event_data.h"

#include "engine/assets/data_assets.h"

namespace Orvyn::Feature::SlotMachine {

void SlotMachineEventData::RegisterType() { Engine::DataAssets::Register<SlotMachineEventData>(); }

void SlotMachineEventData::Init(const SlotMachineRemoteDate& window) {
    announcementDate_ = window.GetAnnouncementDate();
    startDate_ = window.startDate;
    endDate_ = window.endDate;
}

bool SlotMachineEventData::IsEventAnnounced(Engine::DateTime now) const {
    // The announcement moment itself counts as announced; the start does not.
    return announcementDate_ <= now && now < startDate_;
}

bool SlotMachineEventData::IsEventActive(Engine::DateTime now) const { return startDate_ < now && now < endDate_; }

bool SlotMachineEventData::IsEventEnded(Engine::DateTime now) const { return endDate_ < now; }

// An ended event can still initialise until its record is marked completed, and a null record
// counts as not completed. Before the announcement the answer is false.
bool SlotMachineEventData::CanEventInitialize(Engine::DateTime now, const SlotMachinePlayerData* record) const {
    return IsEventActive(now) || IsEventAnnounced(now) || (IsEventEnded(now) && !(record && record->completed));
}

std::vector<SlotMachineRewardPlayerData> SlotMachineEventData::GetRewardRoadFirstTime() const {
    std::vector<SlotMachineRewardPlayerData> road;
    for (const SlotMachineRewardConfig& config : rewardConfigs) {
        SlotMachineRewardPlayerData milestone;
        milestone.index = config.index;
        milestone.starPoint = config.starPoint;
        for (const Foundation::RewardData& reward : config.normalRewards) {
            Foundation::RewardPlayerData saved;
            // Only the string id is saved, not the whole reward id.
            saved.rewardId = reward.rewardId.stringId;
            saved.quantity = reward.quantity;
            saved.duration = reward.duration;
            milestone.rewards.push_back(saved);
        }
        road.push_back(std::move(milestone));
    }
    return road;
}

// The first row with the exact total wins, and any other total except 0 falls back to the last
// row: with rows for 1, 2 and 4, totals 3 and 9 both get the reward for 4. The empty check also
// keeps back() valid.
std::optional<Foundation::RewardData> SlotMachineEventData::RewardOfTierTotal(std::int32_t total) const {
    if (total == 0 || orderLevelPointData.empty()) return std::nullopt;
    for (const OrderTierRewardConfig& row : orderLevelPointData)
        if (row.orderTierTotal == total) return Foundation::RewardData(row.reward.rewardId, row.reward.quantity);
    const Foundation::RewardData& last = orderLevelPointData.back().reward;
    return Foundation::RewardData(last.rewardId, last.quantity);
}

// The first matching row wins; nullopt means the item has no row, which differs from a tier of 0.
std::optional<std::int32_t> SlotMachineEventData::GetOrderTierIdData(const std::string& itemId) const {
    for (const OrderIdTierConfig& row : orderIdPointData)
        if (row.itemId.stringId == itemId) return row.tier;
    return std::nullopt;
}

}  // namespace Orvyn::Feature::SlotMachine
