/*
 * Turns the remote JSON string into a record and copies it field by field onto the shared data
 * asset. Init parses and keeps the record; SetConfigData then decides for each key whether the new
 * value or the asset's own one stands.
 */
#include "features/treasure_hunt/treasure_hunt_reward_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "features/event_kit/event_remote_value.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame::RemoteConfig {

void TreasureHuntRewardConfig::Init(const std::string& configString) {
    const auto row =
        MetaGame::EventKit::EventRemoteValue::ReadObject<TreasureHuntRewardConfigData>(configString, kFeature);
    // Nothing has been assigned yet, so both configData and the asset stay as they were.
    if (!row) return;
    configData = row->value;
    SetConfigData(row->unreadFields);
}

void TreasureHuntRewardConfig::SetConfigData(const std::vector<std::string>& unread) {
    Feature::TreasureHunt::TreasureHuntAllSetSO* asset = _treasureHuntAllSetSO.get();
    if (!asset) {
        Engine::Log::Warning(std::string(kFeature) + ": no data asset to configure; the treasure hunt keeps its values");
        return;
    }
    // The name is compared as text with the unread keys, so it must be spelled exactly like the
    // record's field.
    const auto read = [&](const char* field) {
        if (std::find(unread.begin(), unread.end(), field) == unread.end()) return true;
        Engine::Log::Warning(std::string(kFeature) + ": \"" + field + "\" does not read; the data asset's value is kept");
        return false;
    };
    if (read("isEnable")) asset->isEnable = configData.isEnable;
    if (read("unlockAt"))
        asset->unlockAt = Foundation::CheckedRemoteValue(kFeature, "unlockAt", configData.unlockAt, asset->unlockAt,
                                                         {0, 100000});
    // Both bounds are accepted: 1 and 168 are written, while 0 or 169 leaves the asset's interval.
    if (read("refreshInterval"))
        asset->refreshInterval = Foundation::CheckedRemoteValue(kFeature, "refreshInterval", configData.refreshInterval,
                                                                asset->refreshInterval, {1, kMaxRefreshHours});
}

}  // namespace Orvyn::CoreGame::RemoteConfig
