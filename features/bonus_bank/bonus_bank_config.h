#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "features/bonus_bank/bonus_bank_config_data.h"
#include "features/bonus_bank/bonus_bank_data_so.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::RemoteConfig {

// The bonus bank's remote configuration: one JSON object written into the data asset before
// the vault starts (the switch, the unlock level, the free trade, and the paid trades by
// index, whose products stay as authored).
//
// Bad input costs only itself: a text that does not read applies nothing; a field that is
// missing or does not read keeps the asset's value; a vault size, a task total, a step's
// reward or a claim window out of its range keeps the asset's value of that field; an empty
// paid list keeps the asset's paid trades; entries of the paid list beyond the asset's paid
// trades (which have no product) are left out. Each is logged.
class BonusBankConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kRemoteKey = "BonusBankConfig";

    BonusBankConfig() { remoteConfingID = kRemoteKey; }

    Engine::Ref<Feature::BonusBank::BonusBankDataSO> _bonusBankDataSO;
    // The value as applied; none before Init or when it did not read.
    std::optional<BonusBankConfigData> configData;

    void Init(const std::string& configString) override;

    // Editor helpers: the default text into the record, the asset into the record, and the
    // record back into the default text.
    void LoadFromJSON();
    void LoadFromSO();
    void GenerateJSON();

private:
    // The text over the asset's own values; none when it is no JSON object.
    std::optional<BonusBankConfigData> Parse(const std::string& text) const;
    void Apply(const BonusBankConfigData& data);
};

}  // namespace Orvyn::CoreGame::RemoteConfig
