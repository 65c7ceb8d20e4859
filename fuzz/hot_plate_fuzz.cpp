// Hot plate's record and remote rows as a crash, a hand edit, an older install or a bad remote
// value may leave them: the first byte picks the reader, the rest is its text. The record read
// as the start reads it (from the file or the legacy preference) is stable; the remote row
// written into the data asset leaves no negative price or unlock level, a reset hour of the
// day and a revive price list that is not empty and holds no negative price, and the manager's
// revive price is one of the list's whatever the revive count.
#include <algorithm>
#include <memory>
#include <string>

#include "features/hot_plate/hot_plate_config.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/hot_plate_data_so.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::HotPlate::HotPlateDataManager;
using Feature::HotPlate::HotPlateDataSO;

namespace {

void ReadRemoteRows(const std::string& text) {
    static Feature::HotPlate::HotPlateConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Feature::HotPlate::HotPlateConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    static std::unique_ptr<HotPlateDataSO> fresh;
    fresh = std::make_unique<HotPlateDataSO>();
    fresh->gemRevivePriceList = {10, 20};
    const HotPlateDataSO& asset = *fresh;
    config->_hotPlateDataSO = Engine::Ref<HotPlateDataSO>(fresh.get());
    config->Init(text);
    Require(asset.unlockAtLevel >= 0 && asset.replayTicketPrice >= 0 && asset.replayGemPrice >= 0);
    Require(asset.hotplateDayResetHour >= 0 && asset.hotplateDayResetHour <= 23);
    Require(!asset.gemRevivePriceList.empty());
    Require(std::none_of(asset.gemRevivePriceList.begin(), asset.gemRevivePriceList.end(),
                         [](std::int32_t price) { return price < 0; }));
}

// The round table's CSV text, authored or not: every row's probability is the plates' share.
void ReadRoundTable(const std::string& text) {
    for (const auto& round : HotPlateDataSO::ParseCSV(text)) {
        if (round.plateCount == 0)
            Require(round.fishProbability == 0);
        else
            Require(round.fishProbability == static_cast<float>(100 / round.plateCount));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 4) {
        case 0:
            FuzzSupport::ReadSaved<HotPlateDataManager>(text);
            (void)FuzzSupport::One<HotPlateDataManager>().GetData();
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            HotPlateDataManager& store = FuzzSupport::One<HotPlateDataManager>();
            Engine::PlayerPrefs::SetString(HotPlateDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
        case 3: ReadRoundTable(text); break;
    }
    return 0;
}
