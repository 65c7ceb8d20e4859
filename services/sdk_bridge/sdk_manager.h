#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"

namespace Orvyn::TessaraSdk {

// The root of the game's side of the in-house SDK: starts the SDK once, keeps the identity
// record the SDK sends back (mirrored under the "TsSdk_" keys so the next start has it
// before the SDK answers, and replayed after 5 s when the SDK is slow), and relays pause and
// resume to the SDK and its trackers. A hidden object of its own, kept across scene loads.
class SdkManager : public Engine::Behaviour {  // not a CustomBehaviour: made on demand, in no scene library
public:
    static constexpr const char* kObjectName = "TsSdkManager";
    static constexpr const char* TSSDK_VERSION = "1.50.12";
    static constexpr double kInitReplaySeconds = 5.0;

    static constexpr const char* kGidKey = "TsSdk_Gid";
    static constexpr const char* kCliKey = "TsSdk_Cli";
    static constexpr const char* kUserIdKey = "TsSdk_UserId";
    static constexpr const char* kCompanyNameKey = "TsSdk_CompanyName";
    static constexpr const char* kBuildNumberKey = "TsSdk_BuildNumber";
    static constexpr const char* kCountryKey = "TsSdk_Country";
    static constexpr const char* kCalendarDayKey = "TsSdk_CalendarDay";
    static constexpr const char* kUtcOffsetKey = "TsSdk_UtcOffset";
    static constexpr const char* kUserTrackingFractionKey = "TsSdk_UserTrackingFraction";
    static constexpr const char* kInstallTimeKey = "TSSdk_InstallTime";

    // The single manager, made on first use.
    static SdkManager* Instance();  // Static: SDK callbacks, trackers and the analytics bridge.

    // Starts the bridge; the SDK analytics handler calls it once, when it is created.
    void OnAwake();
    void OnPause();
    void OnResume();

    void TrackIlrdInAnalyticsService(bool track) {
        _trackIlrdInAnalyticsService = track;
        IlrdSwitch() = track;
    }
    // The switch as the SDK's threads read it: advert revenue arrives there, and asking for
    // the manager's instance there could make its object off the main thread.
    static bool IsIlrdTrackedInAnalyticsService() { return IlrdSwitch().load(); }
    // Off again, as a new process finds it (tests).
    static void ResetIlrdSwitchForTesting() { IlrdSwitch() = false; }
    bool ShouldTrackIlrdInAnalyticsService() const { return _trackIlrdInAnalyticsService; }
    const std::string& GetCountry() const { return Country; }
    std::int32_t GetCalendarDay() const { return CalendarDay; }

    void InitialiseNative();
    // Waits the seconds in real time, then offers the stored record as if the SDK had sent it.
    Engine::Routine ForceSendInitSDKCallback(double seconds);

    // Applies an identity record on the main thread: fields 0 to 8 to the fields and their
    // keys, field 9 to the uploader's fractions, field 10 to the hard-coded experiments.
    void ApplyInitRecord(std::string_view text);
    // The nine stored fields joined by '|', as the replay offers them.
    static std::string StoredInitString();

    bool _trackIlrdInAnalyticsService = false;
    std::int32_t Gid = 0;
    std::int32_t Cli = 0;
    std::string UserId;
    std::string CompanyName;
    std::int32_t BuildNumber = 0;
    std::string Country;
    std::int32_t CalendarDay = 0;
    std::int32_t UtcOffset = 0;
    std::int32_t UserTrackingFraction = 0;

protected:
    void OnDestroy() override;

private:
    static std::atomic<bool>& IlrdSwitch() {
        static std::atomic<bool> on{false};
        return on;
    }
    static Engine::Ref<SdkManager> _instance;
    bool _awoken = false;
};

}  // namespace Orvyn::TessaraSdk
