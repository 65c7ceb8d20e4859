// Balloon rise's record and remote value as a crash, a hand edit, an older install or a bad
// remote value may leave them: the first byte picks the reader, the rest is its text. The record
// read as the start reads it (from the file or the legacy preference) is stable and holds no
// negative count; the remote value that switches the event on gives a window the weekly rule can
// place.
#include <cmath>
#include <string>

#include "engine/time/date_time.h"
#include "features/balloon_rise/balloon_rise_config.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/balloon_rise_so.h"
#include "features/event_kit/weekly_window.h"
#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"

using FuzzSupport::Require;
using namespace Orvyn;
using Events::BalloonRise::BalloonRiseDataManager;
using Events::BalloonRise::BalloonRisePlayerData;

namespace {

void RequireSound(BalloonRiseDataManager& store) {
    const BalloonRisePlayerData* record = store.GetPlayerData();
    if (!record) return;
    Require(record->progressPoint >= 0 && record->remainingPointToAdd >= 0);
    Require(record->lastClaimedMilestoneLevel >= 0 && record->TaskPoint >= 0);
}

void ReadRemoteValue(const std::string& text) {
    static Events::BalloonRise::BalloonRiseSO asset;
    static Events::BalloonRise::BalloonRiseConfig* config = [] {
        auto* made = Engine::GameObject::Create("fuzz config")->AddComponent<Events::BalloonRise::BalloonRiseConfig>();
        made->_balloonRiseEventDataSO = Engine::Ref<Events::BalloonRise::BalloonRiseSO>(&asset);
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    asset.eventActivateData = Foundation::EventActivateData{true, 4, 1, 0.0f, 156.0f};
    config->Init(text);
    const Foundation::EventActivateData& schedule = asset.eventActivateData;
    if (!schedule.isEnable) return;
    Require(schedule.startDay >= 0 && schedule.startDay <= 6);
    Require(std::isfinite(schedule.startOffset) && schedule.startOffset >= 0);
    Require(std::isfinite(schedule.duration) && schedule.duration > 0);
    for (const Engine::DateTime now :
         {Engine::DateTime(2027, 3, 1, 0, 0, 0), Engine::DateTime(2027, 3, 4, 23, 59, 0)}) {
        const auto window = MetaGame::EventKit::WeeklyWindow::Compute(schedule, now);
        Require(window.start < window.end);
        Require(now <= window.end);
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
            FuzzSupport::ReadSaved<BalloonRiseDataManager>(text);
            RequireSound(FuzzSupport::One<BalloonRiseDataManager>());
            break;
        case 1: {
            // An older install's preference, imported when there is no file.
            BalloonRiseDataManager& store = FuzzSupport::One<BalloonRiseDataManager>();
            Engine::PlayerPrefs::SetString(BalloonRiseDataManager::kLegacyPrefsKey, text);
            store.SetSaveData("");
            FuzzSupport::RequireStable(store);
            RequireSound(store);
            break;
        }
        case 2: ReadRemoteValue(text); break;
    }
    return 0;
}
