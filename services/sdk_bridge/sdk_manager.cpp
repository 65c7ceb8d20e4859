/*
 * Starts the SDK bridge and carries the identity record between the SDK, the preferences and the
 * game. OnAwake brings up the native side, the trackers and the minute timer, and schedules a
 * replay of the stored record through GameCallbacks. ApplyInitRecord splits a record at '|', fills
 * the fields and mirrors them to the preferences; StoredInitString writes the same nine positions
 * back, so the two must change together. Pause and resume are relayed to the timer, the trackers
 * and the native side.
 */
#include "services/sdk_bridge/sdk_manager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "services/sdk_bridge/game_callbacks.h"
#include "services/sdk_bridge/main_thread_executor.h"
#include "services/sdk_bridge/periodic_repeater.h"
#include "services/sdk_bridge/sdk_manager_android.h"
#include "services/sdk_bridge/sdk_seams.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/tracking_bridge.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

namespace Orvyn::TessaraSdk {

namespace {

using Engine::PlayerPrefs;
using Track::TrackText::ParseInt;

// The invariant culture's general date and time: month/day/year, 24-hour time with seconds.
constexpr const char* kInstallTimeFormat = "MM'/'dd'/'yyyy HH:mm:ss";

// The keys that make up a complete record. A new field belongs here as well as in StoredInitString
// and ApplyInitRecord, or its missing key would go unnoticed. The install time is not part of the
// record.
constexpr std::array<const char*, 9> kIdentityKeys{
    SdkManager::kGidKey,         SdkManager::kCliKey,     SdkManager::kUserIdKey,
    SdkManager::kCompanyNameKey, SdkManager::kBuildNumberKey, SdkManager::kCountryKey,
    SdkManager::kCalendarDayKey, SdkManager::kUtcOffsetKey, SdkManager::kUserTrackingFractionKey};

}  // namespace

Engine::Ref<SdkManager> SdkManager::_instance;

SdkManager* SdkManager::Instance() {
    // Asking for the instance only makes the object; the SDK starts when OnAwake is called.
    if (SdkManager* live = _instance.get()) return live;
    Engine::GameObject* holder = Engine::GameObject::Create(kObjectName);
    Engine::DontDestroyOnLoad(holder);
    _instance = holder->AddComponent<SdkManager>();
    return _instance.get();
}

void SdkManager::OnAwake() {
    // A repeated call does nothing, so one manager starts the native side and schedules the replay
    // once.
    if (_awoken) return;
    _awoken = true;
    // Written only while the key is absent, so later starts keep the first time.
    if (!PlayerPrefs::HasKey(kInstallTimeKey))
        PlayerPrefs::SetString(kInstallTimeKey,
                               Engine::Culture::FormatDate(Engine::Clocks::Device().LocalNow(), kInstallTimeFormat));
    InitialiseNative();
    MainThreadExecutor::InitialiseOnDemand();
    Track::TrackingBridge::Instance().Initialize();
    PeriodicRepeater::Instance().StartRepeatingTask();
    SdkSeams::InitialiseMainContent();
    StartCoroutine(ForceSendInitSDKCallback(kInitReplaySeconds));
}

void SdkManager::InitialiseNative() {
    SdkManagerAndroid::Instance().InitialiseNative(TsSdkExperiments::Instance().GetHardCodedExperiments(),
                                                   TSSDK_VERSION);
}

Engine::Routine SdkManager::ForceSendInitSDKCallback(double seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    // Read after the wait, so the replay offers whatever is stored by then, including a record
    // applied in the meantime.
    GameCallbacks::Instance().HandleTessaraSDKInitSuccess(StoredInitString());
}

// A missing key counts as 0 or empty text, so with nothing stored the result is "0|0|||0||0|0|0":
// still nine positions, and never an empty string.
std::string SdkManager::StoredInitString() {
    const std::array<std::string, 9> fields{
        std::to_string(PlayerPrefs::GetInt(kGidKey, 0)),          std::to_string(PlayerPrefs::GetInt(kCliKey, 0)),
        PlayerPrefs::GetString(kUserIdKey, ""),                   PlayerPrefs::GetString(kCompanyNameKey, ""),
        std::to_string(PlayerPrefs::GetInt(kBuildNumberKey, 0)),  PlayerPrefs::GetString(kCountryKey, ""),
        std::to_string(PlayerPrefs::GetInt(kCalendarDayKey, 0)),  std::to_string(PlayerPrefs::GetInt(kUtcOffsetKey, 0)),
        std::to_string(PlayerPrefs::GetInt(kUserTrackingFractionKey, 0))};
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += '|';
        text += fields[i];
    }
    return text;
}

void SdkManager::ApplyInitRecord(std::string_view text) {
    // Empty fields are kept because the position gives the meaning: in "7|3|u1||12|US" the company
    // is empty and 12 is still the build number. Positions past the end read as empty text.
    const std::vector<std::string> fields = Track::TrackText::SplitKeepEmpty(text, '|');
    const auto field = [&fields](size_t index) { return index < fields.size() ? fields[index] : std::string(); };
    Gid = ParseInt(field(0));
    Cli = ParseInt(field(1));
    UserId = field(2);
    CompanyName = field(3);
    BuildNumber = ParseInt(field(4));
    Country = field(5);
    CalendarDay = ParseInt(field(6));
    UtcOffset = ParseInt(field(7));
    UserTrackingFraction = ParseInt(field(8));
    // Taken before the writes below, for the comparison after them. If any key is missing it stays
    // empty, which no stored record equals, so even a record made up of defaults is saved the
    // first time.
    const bool allStored = std::all_of(kIdentityKeys.begin(), kIdentityKeys.end(), [](const char* key) { return PlayerPrefs::HasKey(key); });
    const std::string stored = allStored ? StoredInitString() : std::string();
    PlayerPrefs::SetInt(kGidKey, Gid);
    PlayerPrefs::SetInt(kCliKey, Cli);
    PlayerPrefs::SetString(kUserIdKey, UserId);
    PlayerPrefs::SetString(kCompanyNameKey, CompanyName);
    PlayerPrefs::SetInt(kBuildNumberKey, BuildNumber);
    PlayerPrefs::SetString(kCountryKey, Country);
    PlayerPrefs::SetInt(kCalendarDayKey, CalendarDay);
    PlayerPrefs::SetInt(kUtcOffsetKey, UtcOffset);
    PlayerPrefs::SetInt(kUserTrackingFractionKey, UserTrackingFraction);
    // On disk at once, so a crash keeps the record; the same record again (a returning player's
    // replay) writes nothing.
    if (StoredInitString() != stored) PlayerPrefs::Save();
    // A replayed record ends at field 8, so it leaves the fractions and experiments as they are;
    // only a longer record reaches them.
    if (fields.size() > 9) Track::TsSdkTracker::Instance()->SetTrackingFractions(fields[9]);
    if (fields.size() > 10) TsSdkExperiments::Instance().UpdateHardcodedExperimentsData(fields[10]);
}

void SdkManager::OnPause() {
    // Stopped first, so no period's action runs after the trackers have been told of the pause.
    PeriodicRepeater::Instance().StopRepeatingTask();
    Track::TrackingBridge::Instance().OnAppPause();
    SdkSeams::SavePuzzleMaster();
    SdkManagerAndroid::Instance().OnPause();
    SdkSeams::SaveMainContent();
}

void SdkManager::OnResume() {
    Track::TrackingBridge::Instance().OnAppResume();
    // Starts a new loop with a full 60-second wait; the part of a period that had passed before
    // the pause is not carried over.
    PeriodicRepeater::Instance().StartRepeatingTask();
    SdkManagerAndroid::Instance().OnResume();
}

// The timer runs on an object of its own that survives scene loads, so it would go on after the
// manager if it were not stopped here.
void SdkManager::OnDestroy() { PeriodicRepeater::Instance().StopRepeatingTask(); }

}  // namespace Orvyn::TessaraSdk
