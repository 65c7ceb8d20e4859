// The slot machine's record and remote rows as a crash, a hand edit, an older install or a bad
// remote value may leave them: the first byte picks the reader, the rest is its text. The record
// read as the start reads it (from the file or the legacy preference) is stable and holds no
// negative counter nor a claimed index the road lacks; the remote row handed to the holder has
// no negative unlock level or announcement hour and no window that ends before it starts, and
// without a row the event is off.
#include <algorithm>
#include <memory>
#include <string>

#include "features/slot_machine/slot_machine_data_manager.h"
#include "features/slot_machine/slot_machine_remote_config.h"
#include "features/slot_machine/slot_machine_remote_data.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Feature::SlotMachine::SlotMachineDataManager;
using Feature::SlotMachine::SlotMachinePlayerData;
using Feature::SlotMachine::SlotMachineRemoteData;

namespace {

void RequireInRange(const SlotMachinePlayerData* record) {
    if (!record) return;
    Require(record->progress >= 0 && record->spin >= 0 && record->freeSpin >= 0);
    Require(record->spinSinceJackpot >= 0 && record->totalSpinTokenSpent >= 0);
    for (std::int32_t index : record->claimIndex)
        Require(std::any_of(record->rewards.begin(), record->rewards.end(),
                            [index](const auto& milestone) { return milestone.index == index; }));
}

void ReadRemoteRows(const std::string& text) {
    static Feature::SlotMachine::SlotMachineRemoteConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Feature::SlotMachine::SlotMachineRemoteConfig>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    static std::unique_ptr<SlotMachineRemoteData> fresh;
    fresh = std::make_unique<SlotMachineRemoteData>();
    fresh->isEnable = true;
    config->remoteData = Engine::Ref<SlotMachineRemoteData>(fresh.get());
    config->Init(text);
    const SlotMachineRemoteData& holder = *fresh;
    // A value that does not read leaves the holder as authored, switched on here, with no edition
    // to date; a list without rows switches it off. Either way nothing below is dated.
    if (!holder.remoteData) return;
    Require(holder.UnlockLevel() >= 0);
    for (const auto& window : holder.remoteData->dateConfigs) {
        Require(window.announcementHour >= 0);
        Require(!(window.endDate < window.startDate));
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
            FuzzSupport::ReadSaved<SlotMachineDataManager>(text);
            RequireInRange(FuzzSupport::One<SlotMachineDataManager>().GetData());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            SlotMachineDataManager& store = FuzzSupport::One<SlotMachineDataManager>();
            Engine::PlayerPrefs::SetString(SlotMachineDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireInRange(store.GetData());
            break;
        }
        case 2: ReadRemoteRows(text); break;
    }
    return 0;
}
