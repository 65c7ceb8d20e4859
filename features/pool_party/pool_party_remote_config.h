#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_remote_config_data.h"
#include "foundation/remote_config/base_config.h"
#include "foundation/utilities/min_max.h"

namespace Orvyn::Feature::PoolParty {

// Pool party's remote configuration: a JSON list of rows, the player's variant's row (else the
// first) written into the data asset once at start-up, before the manager initialises. A value
// that does not parse, or holds no row, keeps the asset's authored values (one warning).
//
// Bad values cost only themselves, each with one warning naming the key: a window of 0 hours or
// less, a negative gap, announcement, prize or energy threshold, and a winner range outside 0 to
// 100 (held within it) keep a sound value; tier groups and list items that do not parse are
// skipped, and a winner range that does not parse is (0, 0), as the format has always read them.
class PoolPartyRemoteConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "PoolPartyConfig";
    static constexpr const char* kFeature = "PoolPartyRemoteConfig";

    PoolPartyRemoteConfig() {
        remoteConfingID = kRemoteKey;
        ABTestId = kRemoteKey;
    }

    // The asset it writes into (set by the scene builder, shared with the manager).
    Engine::Ref<PoolPartyDataSO> _poolPartyDataSO;
    std::vector<PoolPartyRemoteConfigData> configDataList;
    std::vector<PoolPartyRemoteConfigData> defaultConfigDataList;
    // The chosen row; none when nothing was applied.
    std::optional<PoolPartyRemoteConfigData> configData;

    void Init(const std::string& configString) override;
    // Copies the chosen row into the asset.
    void SetEventConfigData();

    // "min_max" as a range; (0, 0) when it does not parse.
    static Foundation::MinMax ApplyWinnerRange(const std::string& text);
    // Groups joined by "&" (empty groups skipped), tiers by "_" (parts that do not parse skipped).
    static std::vector<OrderTierData> ParseOrderTiers(const std::string& text);
    // The parts between the separators that parse as whole numbers, in order.
    static std::vector<std::int32_t> ParseIntList(const std::string& text, char separator);

    // Authoring helpers.
    void GenerateJSON();
    void LoadFromJSON();
    void LoadFromSO();
};

}  // namespace Orvyn::Feature::PoolParty
