/*
 * Moves collectable quantities from a JSON text into the item assets. Init parses the text into
 * configData, and FillRemoteData then writes each currency's array into the matching asset list
 * through Fill. AuthoredData goes the other way and reads the assets, while the two JSON helpers
 * only move configData to and from the default text.
 */
#include "board/items/data/collectable_item_config.h"

#include <string>

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame {

namespace {

// A quantity below 1 would make a collectable grant nothing, or take from the player when
// tapped: that level keeps its editor quantity, the other levels take theirs.
void Fill(const std::string& config, const char* field, const std::vector<Engine::Ref<CollectableItemDataSO>>& assets,
          const std::vector<std::int32_t>& quantities) {
    // All or nothing per currency: four entries for five coin assets leave all five coin
    // quantities alone, while the other currencies still take theirs.
    if (assets.empty() || quantities.size() != assets.size()) return;
    // A null asset is skipped but uses up its index, so later entries stay on their own levels.
    // The label passed along names the entry, such as coinsQuantity[2] for the third.
    for (std::size_t i = 0; i < assets.size(); ++i)
        if (CollectableItemDataSO* asset = assets[i].get())
            asset->quantity = Foundation::CheckedRemoteValue(config, std::string(field) + "[" + std::to_string(i) + "]",
                                                             quantities[i], asset->quantity);
}

// A null asset yields 0 rather than being dropped, which keeps the array as long as the asset
// list, as Fill requires.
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
        // Empties any earlier configuration, so a later FillRemoteData finds no entries and
        // changes no asset.
        configData = {};
        return;
    }
    configData = std::move(*parsed);
    FillRemoteData();
}

// Can be called again after configData changes. A refused entry falls back to the quantity its
// asset holds at that moment.
void CollectableItemConfig::FillRemoteData() {
    Fill(remoteConfingID, "coinsQuantity", coinsItemDataSOs, configData.coinsQuantity);
    Fill(remoteConfingID, "energyQuantity", energyItemDataSOs, configData.energyQuantity);
    Fill(remoteConfingID, "gemsQuantity", gemsItemDataSOs, configData.gemsQuantity);
    Fill(remoteConfingID, "xpQuantity", xpItemDataSOs, configData.xpQuantity);
}

CollectableItemConfigData CollectableItemConfig::AuthoredData() const {
    // The values are matched to the fields by position, and all four have the same type, so a
    // swapped pair would still compile.
    return {Quantities(coinsItemDataSOs), Quantities(energyItemDataSOs), Quantities(gemsItemDataSOs),
            Quantities(xpItemDataSOs)};
}

// Writes configData as it stands, so fill it first; it is empty afterwards.
void CollectableItemConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    Engine::Log::Info(defaultConfigString);
    configData = {};
}

// Leaves configData as it was when the text cannot be read, and does not touch the assets.
void CollectableItemConfig::LoadFromJSON() {
    if (auto parsed = Engine::EngineJson::FromJson<CollectableItemConfigData>(defaultConfigString))
        configData = std::move(*parsed);
    else
        Engine::Log::Error("CollectableItemConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::CoreGame
