#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/slot_machine/slot_machine_remote_rows.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::Feature::SlotMachine {

class SlotMachineRemoteData;

// The slot machine's remote configuration: a JSON list of rows; the row of the player's variant
// ("None" and the rows' variants registered as the A/B test), else row 0, goes into the remote
// data holder. An empty list switches the event off; a value that does not parse keeps the
// holder as authored, with no edition. A value out of range gets one warning naming the
// field and a sound value for that field only: a negative unlock level or announcement hour is
// 0, a window that ends before it starts is dropped.
class SlotMachineRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "SlotMachineRemoteConfig";
    static constexpr const char* kFeature = "SlotMachineRemoteConfig";

    SlotMachineRemoteConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    Engine::Ref<SlotMachineRemoteData> remoteData;
    std::vector<SlotMachineRemoteDataConfig> configDataList;
    std::optional<SlotMachineRemoteDataConfig> configData;

    void Init(const std::string& remoteDataString) override;
    std::vector<KestrunFramework::ComponentId> GetABTestType() const;
    const SlotMachineRemoteDataConfig* GetConfigData(const std::string& aBTestType) const;
};

}  // namespace Orvyn::Feature::SlotMachine
