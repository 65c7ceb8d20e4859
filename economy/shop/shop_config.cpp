/*
 * Turns the shop's configuration text into one A/B variant name. Init reads the rows, lets
 * ChooseVariantRow pick one by its name and keeps a copy of it, which CurrentType hands to the
 * shop's views and grants. GenerateJSON and LoadFromJSON convert between the row list and the
 * default text.
 */
#include "economy/shop/shop_config.h"

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"

namespace Orvyn::CoreGame::Economy {

ShopConfig::ShopConfig() {
    remoteConfingID = "ShopConfig";
    ABTestId = "ShopConfig";
    defaultConfigString = R"([{"ABTestType":"CONTROL"},{"ABTestType":"AB1"},{"ABTestType":"AB2"},{"ABTestType":"AB3"}])";
}

void ShopConfig::Init(const std::string& value) {
    std::optional<std::vector<ShopConfigData>> rows = Engine::FullJson::FromJson<std::vector<ShopConfigData>>(value);
    if (!rows) {
        Engine::Log::Error("ShopConfig: the configuration cannot be read; the shop keeps the CONTROL packs");
        return;
    }
    _configDataList = std::move(*rows);
    if (_configDataList.empty()) {
        // No row 0 to fall back on: the shop stays on its control packs.
        Engine::Log::Error("ShopConfig: the configuration has no rows; the shop keeps the CONTROL packs");
        // Drops a row chosen by an earlier Init, so ShopConfigType answers CONTROL again.
        _shopConfigData.reset();
        return;
    }
    // The names must keep the order of the rows, because the answer is used as an index: with
    // CONTROL, AB1 and AB2, an answer of 2 takes the AB2 row.
    std::vector<std::string> names;
    for (const ShopConfigData& row : _configDataList) names.push_back(row.ABTestType);
    _shopConfigData = _configDataList[ChooseVariantRow(names)];
}

std::string ShopConfig::CurrentType(const KestrunFramework::CustomBehaviour& from) {
    const auto* config = ml() ? from.FindOne<ShopConfig>() : nullptr;
    return config ? config->ShopConfigType() : kControl;
}

void ShopConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(_configDataList);
    _configDataList.clear();
    Engine::Log::Info(defaultConfigString);
}

// Text that cannot be read leaves the list as it was. No variant is chosen here; that happens in
// Init.
void ShopConfig::LoadFromJSON() {
    if (auto rows = Engine::FullJson::FromJson<std::vector<ShopConfigData>>(defaultConfigString)) _configDataList = std::move(*rows);
}

}  // namespace Orvyn::CoreGame::Economy
