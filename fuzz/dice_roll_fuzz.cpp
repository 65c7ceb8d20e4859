// The dice roll's record and remote row as a crash, a hand edit, an older install or a bad remote
// value may leave them: the first byte picks the reader, the rest is its text. The record read as
// the start reads it (from the file or the legacy preference) is stable, holds no negative
// wallet or counter and a multiplier of at least 1, and its saved ring builds a board whose
// every tile has a kind; the remote row's runs are each either switched off or have both dates,
// and none is in two states at once.
#include <string>

#include "engine/time/date_time.h"
#include "features/dice_roll/dice_roll_board.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::DiceRollEvent::DiceRollDataManager;
using Feature::DiceRollEvent::DiceRollEventPlayerData;

namespace {

void RequireSound(DiceRollDataManager& store) {
    const DiceRollEventPlayerData* record = store.GetSavedData();
    if (!record) return;
    Require(record->dice >= 0 && record->notes >= 0 && record->gemOfferPurchase >= 0);
    Require(record->rollCountSinceMysteryCard >= 0 && record->rollCountSinceMiniGame >= 0);
    Require(record->currentMultiplier >= 1);
    Require(record->currentRunningMiniGame >= 0 && record->currentRunningMiniGame <= 2);
    if (!record->tileData) return;
    std::size_t skipped = 0;
    const Feature::DiceRollEvent::DiceRollBoard board =
        Feature::DiceRollEvent::DiceRollBoard::FromSaveData(*record->tileData, skipped);
    Require(board.Tiles().size() + skipped == record->tileData->size());
    for (const auto& tile : board.Tiles()) Require(tile.behaviour != nullptr);
    if (board.Empty()) return;
    const auto result = board.GetDiceRollResult(record->playerTile, record->rollCountSinceMysteryCard,
                                                record->rollCountSinceMiniGame, [] { return 6; }, nullptr);
    Require(result.DiceCount() >= 1 && result.DiceCount() <= 6);
}

void ReadRemoteValue(const std::string& text) {
    static Feature::DiceRollEvent::DiceRollRemoteConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Feature::DiceRollEvent::DiceRollRemoteConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    config->Init(text);
    if (!config->configData) return;
    Require(config->configData->unlockLevel >= 0);
    for (const auto& run : config->configData->dateConfigs) {
        Require(run.announcementHour >= 0);
        Require(run.IsSwitchedOff() || (run.StartDate() && run.EndDate()));
        for (const Engine::DateTime now : {Engine::DateTime(2026, 12, 30, 9, 30, 0), Engine::DateTime(2027, 3, 1, 0, 0, 0)})
            Require(int(run.IsAnnounced(now)) + int(run.IsActive(now)) + int(run.IsEnded(now)) <= 1 ||
                    run.EndDate() < run.StartDate());
    }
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
            FuzzSupport::ReadSaved<DiceRollDataManager>(text);
            RequireSound(FuzzSupport::One<DiceRollDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            DiceRollDataManager& store = FuzzSupport::One<DiceRollDataManager>();
            Engine::PlayerPrefs::SetString(DiceRollDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteValue(text); break;
    }
    return 0;
}
