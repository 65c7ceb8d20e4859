// Dog rescue's record and remote rows as a crash, a hand edit, an older install or a bad remote
// value may leave them: the first byte picks the reader, the rest is its text. The record read as
// the start reads it (from the file or the legacy preference) is stable, never grants more goals
// than it reached and counts no tokens below 0; a remote row that switches the event on gives a
// window the weekly rule can place, one that opens before its end.
#include <cmath>
#include <memory>
#include <string>

#include "engine/time/date_time.h"
#include "features/dog_rescue/dog_rescue_config.h"
#include "features/dog_rescue/dog_rescue_data_manager.h"
#include "features/dog_rescue/dog_rescue_event_data_so.h"
#include "features/event_kit/weekly_window.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using MetaGame::DogRescue::DogRescueDataManager;

namespace {

void RequireSound(DogRescueDataManager& store) {
    if (const auto* record = store.GetEventProgressData()) {
        Require(record->currentRewardIndex >= 0 && record->currentRewardIndex <= record->currentLevel);
        Require(record->actualProgress >= 0 && record->remainToAddProgress >= 0);
        Require(record->EventRunCount >= 1);
    }
}

void ReadRemoteRows(const std::string& text) {
    static std::shared_ptr<MetaGame::DogRescue::DogRescueEventDataSO> asset =
        std::make_shared<MetaGame::DogRescue::DogRescueEventDataSO>();
    static CoreGame::RemoteConfig::DogRescueConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<CoreGame::RemoteConfig::DogRescueConfig>();
        made->dogRescueEventDataSO = Engine::Ref<MetaGame::DogRescue::DogRescueEventDataSO>(asset.get());
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    asset->eventActivateData = {true, 4, 1, 0.0f, 156.0f};
    config->Init(text);
    const Foundation::EventActivateData schedule = asset->eventActivateData;
    if (!schedule.isEnable) return;
    Require(schedule.startDay >= 0 && schedule.startDay <= 6);
    Require(std::isfinite(schedule.startOffset) && schedule.startOffset >= 0);
    Require(std::isfinite(schedule.duration) && schedule.duration > 0);
    for (const Engine::DateTime now :
         {Engine::DateTime(2027, 3, 1, 0, 0, 0), Engine::DateTime(2027, 3, 4, 23, 59, 0)}) {
        const auto window = MetaGame::EventKit::WeeklyWindow::Compute(schedule, now);
        Require(window.start < window.end);
        Require(now < window.end);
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
            FuzzSupport::ReadSaved<DogRescueDataManager>(text);
            RequireSound(FuzzSupport::One<DogRescueDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            DogRescueDataManager& store = FuzzSupport::One<DogRescueDataManager>();
            Engine::PlayerPrefs::SetString(DogRescueDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteRows(text); break;
    }
    return 0;
}
