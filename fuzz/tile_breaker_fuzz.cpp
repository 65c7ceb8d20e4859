// The tile breaker's record and remote rows as a crash, a hand edit, an older install or a bad
// remote value may leave them: the first byte picks the reader, the rest is its text. The record
// read as the start reads it (from the file or the legacy preference) is stable and holds no
// negative balance, index or counter and a run number of 1 or more; the remote row written into
// the data asset leaves no negative unlock level or announcement hour, and an event switched on
// has both its dates.
#include <memory>
#include <string>

#include "features/tile_breaker/tile_breaker_data_manager.h"
#include "features/tile_breaker/tile_breaker_event_data_so.h"
#include "features/tile_breaker/tile_breaker_remote_config.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::TileBreaker::TileBreakerDataManager;
using Feature::TileBreaker::TileBreakerEventDataSO;
using Feature::TileBreaker::TileBreakerPlayerData;

namespace {

void RequireSound(TileBreakerDataManager& store) {
    const TileBreakerPlayerData* record = store.GetData();
    if (!record) return;
    Require(record->currentTokenData.quantity >= 0 && record->currentBoardIndex >= 0 && record->eventRunCount >= 1);
    Require(record->energySpendCount >= 0 && record->daySessionCount >= 0 && record->totalHammerSpend >= 0);
    Require(record->previousIndexHammerSpend >= 0 && record->totalOfferOpenedUser >= 0 &&
            record->totalOfferPurchaseCount >= 0);
    if (record->boardData)
        for (std::int32_t tile : record->boardData->breackTileIdList) Require(tile >= 0);
}

void ReadRemoteRows(const std::string& text) {
    static Feature::TileBreaker::TileBreakerRemoteConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Feature::TileBreaker::TileBreakerRemoteConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    static std::unique_ptr<TileBreakerEventDataSO> fresh;
    fresh = std::make_unique<TileBreakerEventDataSO>();
    fresh->isEnable = true;
    const TileBreakerEventDataSO& asset = *fresh;
    config->_tileBreakerEventDataSO = Engine::Ref<TileBreakerEventDataSO>(fresh.get());
    config->Init(text);
    Require(asset.unlockLevel >= 0 && asset.announcementHour >= 0);
    if (asset.isEnable)
        Require(asset.eventStartDate != Engine::DateTime::MinValue() && asset.eventEndDate != Engine::DateTime::MinValue());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 3) {
        case 0:
            FuzzSupport::ReadSaved<TileBreakerDataManager>(text);
            RequireSound(FuzzSupport::One<TileBreakerDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            TileBreakerDataManager& store = FuzzSupport::One<TileBreakerDataManager>();
            Engine::PlayerPrefs::SetString(TileBreakerDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
    }
    return 0;
}
