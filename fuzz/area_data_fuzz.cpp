// "GameData/GameAreaDataManager.json", its cloud copy and the older area saves as a crash, a
// hand edit or another device may leave them: any bytes as a save text, a cloud text, a legacy
// record and an area-progress map alone. What reads is a repaired record (an area id, no empty
// or repeated task, no stored first option), and written and read again it is the same record;
// a save text that does not read gives the defaults, a cloud text that does not read changes
// nothing.
#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_support.h"
#include "meta/areas/area_data_manager.h"
#include "meta/areas/area_manager_data_migrator.h"

using FuzzSupport::Require;
using namespace Orvyn::MetaGame;

namespace {

AreaDataManager& Manager() {
    static AreaDataManager* manager = [] {
        auto* made = Engine::GameObject::Create("fuzz areas")->AddComponent<AreaDataManager>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    return *manager;
}

void RequireRepaired(const AreaPlayerData& area) {
    AreaPlayerData repaired = area;
    repaired.EnsureData();
    Require(repaired == area);
}

void RequireRepaired(AreaData& data) {
    Require(!data.currentAreaId.empty() && data.currentAreaPlayerData != nullptr);
    RequireRepaired(*data.currentAreaPlayerData);
    for (const auto& [areaId, area] : data.completedAreaDataDict) {
        (void)areaId;
        for (const auto& [taskId, index] : area.selectedOptionIndexesByTaskId) Require(!taskId.empty() && index != 0);
    }
}

// The held record, written and read again, is the same record.
void RequireStable(AreaDataManager& manager) {
    RequireRepaired(manager.Data());
    const std::string written = manager.GetSaveData();
    Require(manager.GetCloudSyncData() == written);
    Require(manager.SetSaveData(written));
    Require(manager.GetSaveData() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    const std::string text(FuzzSupport::Text(data, size));
    AreaDataManager& manager = Manager();

    Require(manager.SetSaveData(""));
    const std::string fresh = manager.GetSaveData();
    if (!manager.SetCloudSyncData(text)) Require(manager.GetSaveData() == fresh);
    RequireStable(manager);

    if (!manager.SetSaveData(text)) Require(manager.GetSaveData() == fresh);
    RequireStable(manager);

    manager.SetLegacySyncData(text);
    RequireStable(manager);

    for (const auto& [areaId, area] : AreaManagerDataMigrator::DeserializeLegacyAreaProgressData(text)) {
        (void)areaId;
        RequireRepaired(area);
    }
    return 0;
}
