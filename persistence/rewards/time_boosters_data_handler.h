#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/json/json_record.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "persistence/rewards/base_data_handler.h"

namespace Orvyn::Persistence {

// The numbers are stored: never renumber.
enum class BoosterType : std::int32_t {
    None = 0,
    EnergyCapBoost = 1,
    PuzzleMaster2x = 2,
};

// One boost: the multiplier the using feature applies, until endTime (whole seconds of the
// game's time stamp, since 2022-05-05 on the game clock). isActive turns false once the
// timer check has seen the end pass.
struct ActiveBooster {
    BoosterType type = BoosterType::None;
    std::int32_t value = 0;
    double endTime = 0.0;
    bool isActive = false;
};

MZ_JSON_RECORD(ActiveBooster, type, value, endTime, isActive)

// At most one boost per type, in the order first granted; expired boosts stay in the list.
struct TimeBoostersPlayerData {
    std::vector<ActiveBooster> activeBoosters;
};

MZ_JSON_RECORD(TimeBoostersPlayerData, activeBoosters)

// The timed boosters ("EnergyCapBoost", "PuzzleMaster2x"): boosts that last for a time rather
// than amounts. A grant over a running boost keeps the larger multiplier and the later end; a
// grant over an expired boost replaces it. A check once a second of real time marks boosts
// whose end has passed and announces it; it stops while the application is paused and picks
// up on resume (and at load), so an end passed during a pause or while the game was closed is
// announced at once. The queries compare
// with the game clock on every call, so a passed end reads as inactive even before the check
// has marked it.
//
// Boosters have no per-id value or listeners: their reward value reads 0 and they are
// watched through the two static lists.
class TimeBoostersDataHandler : public BaseDataHandler {
public:
    // (type, started) and (type, new multiplier; 0 at the end). Static: features listen
    // before the handler exists; tests clear them with ClearListeners.
    static inline Engine::OwnedSignal<TimeBoostersDataHandler, BoosterType, bool> OnBoosterStatusChanged;
    static inline Engine::OwnedSignal<TimeBoostersDataHandler, BoosterType, std::int32_t> OnBoosterValueChanged;
    static void ClearListeners();

    // "EnergyCapBoost" and "PuzzleMaster2x"; None for any other id.
    static BoosterType ToBoosterType(const std::string& rewardId);

    void Init(RewardIdMap& rewardItemTargetMapperDict) override;
    // A new empty record.
    void InitBasicData() override;
    // Refused with a warning: boosters are granted with a duration.
    void AddRewardById(const std::string& rewardName, std::int32_t value) override;
    void AddRewardWithDuration(const std::string& rewardName, std::int32_t value, std::int32_t duration) override;
    // Blank text changes nothing; unreadable text leaves an empty record.
    void SetData(const std::string& data) override;
    // The empty text while there is no record.
    std::string GetData() override;

    // Grants a boost: duration seconds from now, or for -N until the midnight N days after
    // today on the game clock. Saves the reward record, then raises (type, true) and
    // (type, the boost's multiplier now).
    void AddTimeBooster(BoosterType type, std::int32_t value, std::int32_t duration);

    // A boost of the type whose end is later than now and that the check has not ended.
    bool IsBoosterActive(BoosterType type) const;
    // The multiplier while active, else 0.
    std::int32_t GetBoosterMultiplierValue(BoosterType type) const;
    // The end on the game clock's local time while active, else the minimum date.
    Engine::DateTime GetBoosterEndTime(BoosterType type) const;

    bool SaveData() { return SaveRewardDataManager(); }
    void CheckForActiveBoostersOnResume() { StartTimerCheckIfNeeded(); }

    const std::optional<TimeBoostersPlayerData>& PlayerData() const { return _timeBoostersPlayerData; }
    bool IsTimerCheckRunning() const { return _startingCheck || _timerCheck.IsRunning(); }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // The game's time stamp of the game clock's now.
    static double Now();

private:
    const ActiveBooster* Find(BoosterType type) const;
    void StartTimerCheckIfNeeded();
    void ResumeAfterPause();
    // One pass of the check; false when no boost is running any more.
    bool CheckPass();
    Engine::Routine TimerCheck();

    std::optional<TimeBoostersPlayerData> _timeBoostersPlayerData;
    Engine::Coroutine _timerCheck;
    bool _startingCheck = false;
    bool _isFromPause = false;
};

}  // namespace Orvyn::Persistence
