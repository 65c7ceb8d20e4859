#include "board/items/data/collectable_item_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"

namespace Orvyn::CoreGame {

namespace {

void Fill(const std::vector<Engine::Ref<CollectableItemDataSO>>& assets, const std::vector<std::int32_t>& quantities) {
    if (assets.empty() || quantities.size() != assets.size()) return;
    for (std::size_t i = 0; i < assets.size(); ++i)
        if (CollectableItemDataSO* asset = assets[i].get()) asset->quantity = quantities[i];
}

std::vector<std::int32_t> Quantities(const std::vector<Engine::Ref<CollectableItemDataSO>>& assets) {
    std::vector<std::int32_t> quantities;
    for (const auto& asset : assets) quantities.push_back(asset ? asset->quantity : 0);
    return quantities;
}

}  // namespace

void CollectableItemConfig::Init(const std::string& value) {
    std::optional<CollectableItemConfigData> parsed = Engine::EngineJson::FromJson<CollectableItemConfigData>(value);
    if (!parsed) {
        Engine::Log::Error("CollectableItemConfig: the configuration cannot be read; the collectables keep their "
                           "quantities");
        configData = {};
        return;
    }
    configData = std::move(*parsed);
    FillRemoteData();
}

void CollectableItemConfig::FillRemoteData() {
    Fill(coinsItemDataSOs, configData.coinsQuantity);
    Fill(energyItemDataSOs, configData.energyQuantity);
    Fill(gemsItemDataSOs, configData.gemsQuantity);
    Fill(xpItemDataSOs, configData.xpQuantity);
}

CollectableItemConfigData CollectableItemConfig::AuthoredData() const {
    return {Quantities(coinsItemDataSOs), Quantities(energyItemDataSOs), Quantities(gemsItemDataSOs),
            Quantities(xpItemDataSOs)};
}

void CollectableItemConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    Engine::Log::Info(defaultConfigString);
    configData = {};
}

void CollectableItemConfig::LoadFromJSON() {
    if (auto parsed = Engine::EngineJson::FromJson<CollectableItemConfigData>(defaultConfigString))
        configData = std::move(*parsed);
    else
        Engine::Log::Error("CollectableItemConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::CoreGame
