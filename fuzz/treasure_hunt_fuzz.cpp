// The treasure hunt's record and remote value as a crash, a hand edit, an older install or a bad
// remote value may leave them: the first byte picks the reader, the rest is its text. The record
// read as the start reads it (from the file or the legacy preference) is stable and holds no
// negative counter, no card of an unknown purchase type and no reward outside what a card may
// grant; the remote value written into the data asset leaves an unlock level of 0 or more and a
// refresh interval of 1 to 168 hours.
#include <memory>
#include <string>

#include "features/treasure_hunt/treasure_hunt_all_set_so.h"
#include "features/treasure_hunt/treasure_hunt_data_manager.h"
#include "features/treasure_hunt/treasure_hunt_reward_config.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::TreasureHunt::TreasureHuntDataManager;
using Feature::TreasureHunt::TreasureHuntPurchaseType;

namespace {

void RequireSound(TreasureHuntDataManager& store) {
    const auto* record = store.GetData();
    if (!record) return;
    Require(record->currentSetIndex >= 0 && record->lastCollectedCardIndex >= 0);
    for (const auto& card : record->treasureHuntCurrentSetData.treasureHuntCardDatas) {
        const auto type = static_cast<std::int32_t>(card.purchaseType);
        Require(type >= static_cast<std::int32_t>(TreasureHuntPurchaseType::Free) &&
                type <= static_cast<std::int32_t>(TreasureHuntPurchaseType::IAP_799));
        for (const auto& reward : card.rewardDatas)
            Require(!reward.rewardId.empty() && reward.quantity >= 1 && reward.quantity <= 100000);
    }
}

void ReadRemoteValue(const std::string& text) {
    static CoreGame::RemoteConfig::TreasureHuntRewardConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")
                         ->AddComponent<CoreGame::RemoteConfig::TreasureHuntRewardConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    // A newly made asset for every value, as the start has one.
    static std::unique_ptr<Feature::TreasureHunt::TreasureHuntAllSetSO> fresh;
    fresh = std::make_unique<Feature::TreasureHunt::TreasureHuntAllSetSO>();
    config->_treasureHuntAllSetSO = Engine::Ref<Feature::TreasureHunt::TreasureHuntAllSetSO>(fresh.get());
    config->Init(text);
    Require(fresh->unlockAt >= 0);
    Require(fresh->refreshInterval >= 1 && fresh->refreshInterval <= 168);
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
            FuzzSupport::ReadSaved<TreasureHuntDataManager>(text);
            RequireSound(FuzzSupport::One<TreasureHuntDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            TreasureHuntDataManager& store = FuzzSupport::One<TreasureHuntDataManager>();
            Engine::PlayerPrefs::SetString(TreasureHuntDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteValue(text); break;
    }
    return 0;
}
