// Pool party's record and remote rows as a crash, a hand edit, an older install or a bad remote
// value may leave them: the first byte picks the reader, the rest is its text. The record read as
// the start reads it (from the file or the legacy preference) is stable and holds a race the
// manager can play (a field of eight counts falling from 100, a milestone index within the race,
// a completed race at its finish); the remote row written into the data asset leaves a window of
// at least an hour, no negative gap, prize or threshold, and winners within the 100 players.
#include <memory>
#include <string>

#include "features/pool_party/pool_party_data_manager.h"
#include "features/pool_party/pool_party_data_so.h"
#include "features/pool_party/pool_party_race_rules.h"
#include "features/pool_party/pool_party_remote_config.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::PoolParty::PoolPartyDataManager;
using Feature::PoolParty::PoolPartyRaceRules;

namespace {

void RequireSound(PoolPartyDataManager& store) {
    const auto* record = store.GetSavedData();
    if (!record) return;
    Require(record->currentIterationRaceNumber >= 0);
    if (!record->poolPartyRaceData) return;
    const auto& race = *record->poolPartyRaceData;
    Require(PoolPartyRaceRules::IsField(race.playerRemainingOnMilestone));
    Require(race.currentMileStoneIndex >= 0 && race.currentMileStoneIndex <= PoolPartyRaceRules::kMilestones);
    Require(!race.isRaceCompleted || race.currentMileStoneIndex == PoolPartyRaceRules::kMilestones);
    Require(race.botDataList.size() <= PoolPartyRaceRules::kStartBots);
}

void ReadRemoteRows(const std::string& text) {
    static Feature::PoolParty::PoolPartyRemoteConfig* config = [] {
        auto* made =
            Engine::GameObject::Create("fuzz config")->AddComponent<Feature::PoolParty::PoolPartyRemoteConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    // A newly made asset for every value, as the start has one.
    static std::unique_ptr<Feature::PoolParty::PoolPartyDataSO> fresh;
    fresh = std::make_unique<Feature::PoolParty::PoolPartyDataSO>();
    const Feature::PoolParty::PoolPartyDataSO& asset = *fresh;
    config->_poolPartyDataSO = Engine::Ref<Feature::PoolParty::PoolPartyDataSO>(fresh.get());
    config->Init(text);
    Require(asset.durationHours >= 1);
    Require(asset.eventGapHours >= 0 && asset.announcementHour >= 0);
    Require(asset.energyRewardCount >= 0 && asset.autoTriggerdaySpendEnergy >= 0);
    for (const auto* range : {&asset.payingUserWinnerRange, &asset.nonPayingUserWinnerRange})
        Require(range->min >= 0 && range->min <= 100 && range->max >= 0 && range->max <= 100);
    // Every milestone has an order to ask for, whatever the lists hold.
    for (std::int32_t k = 0; k < PoolPartyRaceRules::kMilestones; ++k) {
        (void)asset.OrderTierDataGetTierData(k, true);
        (void)asset.OrderTierDataGetTierData(k, false);
        Require(asset.GetOrderTimeInMinutes(k) == 0 || !asset.orderTimeMinutes.empty());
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
            FuzzSupport::ReadSaved<PoolPartyDataManager>(text);
            RequireSound(FuzzSupport::One<PoolPartyDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            PoolPartyDataManager& store = FuzzSupport::One<PoolPartyDataManager>();
            Engine::PlayerPrefs::SetString(PoolPartyDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
    }
    return 0;
}
