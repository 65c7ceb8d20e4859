/*
 * Reads the energy settings from a remote JSON text and copies one variant row into the live
 * energy component. Init parses the rows, picks one by its test name and keeps it as the chosen
 * row; FillRemoteData then checks it value by value against what the component already holds. It
 * has to run before the component starts computing with its settings, and the component must
 * already be in the scene, or the row is kept but not applied.
 */
#include "economy/energy/energy_config.h"

#include "economy/energy/game_energy_handler.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::CoreGame::Economy {

EnergyConfig::EnergyConfig() {
    remoteConfingID = "EnergyConfig";
    ABTestId = "EnergyConfig";
    // The single default row repeats the values EnergyDataSO starts with; change both together, or
    // the built-in text and the editor settings drift apart.
    defaultConfigString =
        R"([{"ABTestType":"None","refillTime":120,"maxEnergyCount":100,"adsEnergyDatas":[{"adsCount":1,"energyCount":20}],)"
        R"("gemEnergyDatas":[{"gemCount":10,"energyCount":100},{"gemCount":20,"energyCount":100},)"
        R"({"gemCount":40,"energyCount":100},{"gemCount":80,"energyCount":100}]}])";
}

void EnergyConfig::Init(const std::string& value) {
    auto rows = Engine::FullJson::FromJson<std::vector<EnergyConfigData>>(value);
    if (!rows || rows->empty()) {
        Engine::Log::Error("EnergyConfig: the configuration cannot be read or has no rows; the editor settings stay");
        return;
    }
    _configDataList = std::move(*rows);
    std::vector<std::string> names;
    for (const EnergyConfigData& row : _configDataList) names.push_back(row.ABTestType);
    // The names were collected in row order, so the index that comes back addresses the same row
    // in the list.
    _chosen = _configDataList[ChooseVariantRow(names)];
    FillRemoteData(*_chosen);
}

void EnergyConfig::FillRemoteData(const EnergyConfigData& row) {
    auto* energy = FindOne<GameEnergyHandler>();
    if (!energy) {
        Engine::Log::Warning("EnergyConfig: no energy component in the scene");
        return;
    }
    // Each value is checked on its own: a bad one keeps the settings' value for that field, so
    // a zero price can never make energy free nor a negative one pay the player.
    EnergyDataSO& settings = energy->energyDataSO;
    // The fallback is the value in force at the time of the call, so a refused field stays as it
    // was while its neighbours still change.
    const auto checked = [this](const std::string& field, std::int32_t value, std::int32_t fallback) {
        return Foundation::CheckedRemoteValue(remoteConfingID, field, value, fallback);
    };
    settings.refillTime = checked("refillTime", row.refillTime, settings.refillTime);
    settings.maxEnergyCount = checked("maxEnergyCount", row.maxEnergyCount, settings.maxEnergyCount);
    if (row.adsEnergyDatas.empty()) {
        Engine::Log::Warning("[" + remoteConfingID + "] adsEnergyDatas is empty; the settings' advert packs stay");
    } else {
        std::vector<AdsEnergyData> packs = row.adsEnergyDatas;
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // Past the end of the current table the fallback is its last pack, because the look-up
            // clamps the index.
            const AdsEnergyData fallback = settings.GetLatestAdsEnergyData(static_cast<std::int32_t>(i));
            packs[i].energyCount = checked("adsEnergyDatas[" + std::to_string(i) + "].energyCount",
                                           packs[i].energyCount, fallback.energyCount);
        }
        settings.adsEnergyDatas = std::move(packs);
    }
    if (row.gemEnergyDatas.empty()) {
        Engine::Log::Warning("[" + remoteConfingID + "] gemEnergyDatas is empty; the settings' gem packs stay");
    } else {
        std::vector<GemEnergyData> packs = row.gemEnergyDatas;
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // With the four starting packs, a fifth remote pack (i = 4) clamps to index 3, so a
            // refused price becomes 80 gems.
            const GemEnergyData fallback = settings.GetLatestGemEnergyData(static_cast<std::int32_t>(i));
            const std::string field = "gemEnergyDatas[" + std::to_string(i) + "].";
            packs[i].gemCount = checked(field + "gemCount", packs[i].gemCount, fallback.gemCount);
            packs[i].energyCount = checked(field + "energyCount", packs[i].energyCount, fallback.energyCount);
        }
        // Replaced only after the loop: the fallbacks are read from the old table, which must stay
        // whole until the last pack is checked.
        settings.gemEnergyDatas = std::move(packs);
    }
}

}  // namespace Orvyn::CoreGame::Economy
