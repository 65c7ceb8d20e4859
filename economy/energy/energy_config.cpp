#include "economy/energy/energy_config.h"

#include "economy/energy/game_energy_handler.h"
#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "gameflow/home/home_lookups.h"

namespace Orvyn::CoreGame::Economy {

EnergyConfig::EnergyConfig() {
    remoteConfingID = "EnergyConfig";
    ABTestId = "EnergyConfig";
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
    _chosen = _configDataList[ChooseVariantRow(names)];
    FillRemoteData(*_chosen);
}

void EnergyConfig::FillRemoteData(const EnergyConfigData& row) {
    if (row.refillTime < 1 || row.adsEnergyDatas.empty() || row.gemEnergyDatas.empty()) {
        Engine::Log::Error("EnergyConfig: variant \"" + row.ABTestType +
                           "\" has no refill interval or an empty pack table; the editor settings stay");
        return;
    }
    auto* energy = Find<GameEnergyHandler>(*this);
    if (!energy) {
        Engine::Log::Warning("EnergyConfig: no energy component in the scene");
        return;
    }
    energy->energyDataSO.refillTime = row.refillTime;
    energy->energyDataSO.maxEnergyCount = row.maxEnergyCount;
    energy->energyDataSO.adsEnergyDatas = row.adsEnergyDatas;
    energy->energyDataSO.gemEnergyDatas = row.gemEnergyDatas;
}

}  // namespace Orvyn::CoreGame::Economy
