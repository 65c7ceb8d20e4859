// Merge mania's record and remote schedule as a crash, a hand edit, an older install or a bad
// remote value may leave them: the first byte picks the reader, the rest is its text. The
// record read as the start reads it (from the file or the legacy preference) is stable and never
// grants more goals than it reached; the remote schedule that switches the event on gives a
// window the validator can place, one that opens before its end.
#include <cmath>
#include <string>

#include "engine/time/date_time.h"
#include "features/merge_mania/event_runtime_validator.h"
#include "features/merge_mania/merge_mania_config.h"
#include "features/merge_mania/merge_mania_data_manager.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using MetaGame::MergeMania::MergeManiaDataManager;

namespace {

void RequireSound(MergeManiaDataManager& store) {
    if (const auto* record = store.GetEventProgressData()) {
        Require(record->lastClaimRewardIndex <= record->currentRewardIndex);
        Require(record->actualProgress >= 0 && record->remainToAddProgress >= 0);
    }
}

void ReadRemoteSchedule(const std::string& text) {
    static CoreGame::RemoteConfig::MergeManiaConfig* config = [] {
        auto* made =
            Engine::GameObject::Create("fuzz config")->AddComponent<CoreGame::RemoteConfig::MergeManiaConfig>();
        made->defaultConfigString = R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":0,"duration":144})";
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    config->Init(text);
    const Foundation::EventActivateData schedule = config->GetEventActivateData();
    if (!schedule.isEnable) return;
    Require(schedule.startDay >= 0 && schedule.startDay <= 6);
    Require(std::isfinite(schedule.startOffset) && schedule.startOffset >= 0);
    Require(std::isfinite(schedule.duration) && schedule.duration > 0);
    for (const Engine::DateTime now :
         {Engine::DateTime(2027, 3, 1, 0, 0, 0), Engine::DateTime(2027, 3, 4, 23, 59, 0)}) {
        const auto window =
            MetaGame::MergeMania::EventRuntimeValidator().ValidateAndCalculateDateTime(schedule, now, nullptr);
        Require(window.EventStartTime < window.EventEndTime);
        Require(now < window.EventEndTime);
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
            FuzzSupport::ReadSaved<MergeManiaDataManager>(text);
            RequireSound(FuzzSupport::One<MergeManiaDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            MergeManiaDataManager& store = FuzzSupport::One<MergeManiaDataManager>();
            Engine::PlayerPrefs::SetString(MergeManiaDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteSchedule(text); break;
    }
    return 0;
}
