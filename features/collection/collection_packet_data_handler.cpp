/*
 * Adds to the inherited map of reward counts what packs need: an analytics report after a gain and
 * a pick of a pack that can be opened. The reward store's builder creates the handler by class
 * name through the lambda given to RegisterHandlerClass. Changes are announced through the store's
 * manager when there is one, else by the handler itself.
 */
#include "features/collection/collection_packet_data_handler.h"

#include "features/collection/collection_analytics_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"

namespace Orvyn::Collections {

CollectionPacketDataHandler::CollectionPacketDataHandler() {
    _prefsKeyString = KestrunFramework::ComponentId(kPrefsKey);
}

void CollectionPacketDataHandler::RegisterHandlerClass() {
    Persistence::RewardDataManagerBuilder::RegisterHandlerClass(
        kHandlerClass, [](Engine::GameObject& owner) -> Persistence::BaseDataHandler* {
            return owner.AddComponent<CollectionPacketDataHandler>();
        });
}

void CollectionPacketDataHandler::InitBasicData() {
    // Defaults go in only while the map is empty, so counts already there are kept.
    if (_rewardItemDataDict.empty()) FillDefaults(false);
}

void CollectionPacketDataHandler::AddRewardById(const std::string& rewardName, std::int32_t value) {
    // Counted before the report, so a listener of the event reads the new count; the whole
    // reward record is saved by the change itself.
    RewardValueDataHandler::AddRewardById(rewardName, value);
    if (auto* analytics = FindOne<CollectionAnalyticsHandler>())
        analytics->Collection_Pack_Collect(CollectionAnalyticsHandler::kPurchaseRewards, rewardName);
}

std::string CollectionPacketDataHandler::GetPackForUnlock() const {
    // With counts -1, 0 and 2 in map order the third id is returned; null cells are passed over.
    for (const auto& [packId, cell] : _rewardItemDataDict)
        if (cell && cell->value >= 1) return packId;
    return {};
}

void CollectionPacketDataHandler::RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) {
    if (Persistence::RewardDataManager* manager = Manager())
        manager->RaiseOnRewardItemChange(id, oldValue, newValue);
    else
        Raise(id, oldValue, newValue);
}

}  // namespace Orvyn::Collections
