#include "persistence/rewards/time_boosters_data_handler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/utility.h"
#include "persistence/rewards/currency_constants.h"

namespace Orvyn::Persistence {

void TimeBoostersDataHandler::ClearListeners() {
    OnBoosterStatusChanged.Clear();
    OnBoosterValueChanged.Clear();
}

BoosterType TimeBoostersDataHandler::ToBoosterType(const std::string& rewardId) {
    if (rewardId == CurrencyConstants::ENERGYCAPBOOST) return BoosterType::EnergyCapBoost;
    if (rewardId == CurrencyConstants::PUZZLEMASTER_POINT2X) return BoosterType::PuzzleMaster2x;
    return BoosterType::None;
}

double TimeBoostersDataHandler::Now() {
    return CoreGame::Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentTime());
}

void TimeBoostersDataHandler::Init(RewardIdMap& rewardItemTargetMapperDict) { ClaimRewardIds(rewardItemTargetMapperDict); }

void TimeBoostersDataHandler::InitBasicData() { _timeBoostersPlayerData = TimeBoostersPlayerData{}; }

void TimeBoostersDataHandler::AddRewardById(const std::string& rewardName, std::int32_t) {
    Engine::Log::Warning("AddRewardById called for time booster " + rewardName + ". Use AddRewardWithDuration instead.");
}

void TimeBoostersDataHandler::AddRewardWithDuration(const std::string& rewardName, std::int32_t value,
                                                    std::int32_t duration) {
    const BoosterType type = ToBoosterType(rewardName);
    if (type != BoosterType::None) AddTimeBooster(type, value, duration);
}

void TimeBoostersDataHandler::SetData(const std::string& data) {
    if (Engine::JsonDetail::IsBlank(data)) return;
    std::optional<TimeBoostersPlayerData> record = DeserializeData<TimeBoostersPlayerData>(data);
    if (!record) {
        Engine::Log::Error("TimeBoostersDataHandler: stored boosters cannot be read; starting with none");
        InitBasicData();
        return;
    }
    _timeBoostersPlayerData = std::move(*record);
    StartTimerCheckIfNeeded();
}

std::string TimeBoostersDataHandler::GetData() { return SerializeData(_timeBoostersPlayerData); }

void TimeBoostersDataHandler::AddTimeBooster(BoosterType type, std::int32_t value, std::int32_t duration) {
    const double now = Now();
    const double newEnd =
        duration >= 0 ? now + duration
                      : CoreGame::Utility::GetTotalSeconds(
                            Foundation::CustomeTimer::GetCurrentTime().Date().AddDays(-static_cast<double>(duration)));
    if (!_timeBoostersPlayerData) _timeBoostersPlayerData = TimeBoostersPlayerData{};
    std::vector<ActiveBooster>& boosts = _timeBoostersPlayerData->activeBoosters;
    auto existing = std::find_if(boosts.begin(), boosts.end(), [type](const ActiveBooster& b) { return b.type == type; });
    std::int32_t multiplier = value;
    if (existing == boosts.end()) {
        boosts.push_back(ActiveBooster{type, value, newEnd, true});
    } else {
        if (existing->isActive && existing->endTime > now) {
            // Running: a second grant never shortens the boost nor lowers its multiplier.
            existing->value = std::max(existing->value, value);
            existing->endTime = std::max(existing->endTime, newEnd);
        } else {
            // Over and done: what it was plays no part in the new boost.
            existing->value = value;
            existing->endTime = newEnd;
        }
        existing->isActive = true;
        multiplier = existing->value;
    }
    SaveRewardDataManager();
    StartTimerCheckIfNeeded();
    OnBoosterStatusChanged.Invoke(type, true);
    OnBoosterValueChanged.Invoke(type, multiplier);
}

const ActiveBooster* TimeBoostersDataHandler::Find(BoosterType type) const {
    if (!_timeBoostersPlayerData) return nullptr;
    for (const ActiveBooster& boost : _timeBoostersPlayerData->activeBoosters)
        if (boost.type == type) return &boost;
    return nullptr;
}

bool TimeBoostersDataHandler::IsBoosterActive(BoosterType type) const {
    const ActiveBooster* boost = Find(type);
    return boost && boost->isActive && boost->endTime > Now();
}

std::int32_t TimeBoostersDataHandler::GetBoosterMultiplierValue(BoosterType type) const {
    return IsBoosterActive(type) ? Find(type)->value : 0;
}

Engine::DateTime TimeBoostersDataHandler::GetBoosterEndTime(BoosterType type) const {
    if (!IsBoosterActive(type)) return Engine::DateTime::MinValue();
    const Engine::DateTime current = Foundation::CustomeTimer::GetCurrentTime();
    return current.AddSeconds(Find(type)->endTime - CoreGame::Utility::GetTotalSeconds(current));
}

void TimeBoostersDataHandler::StartTimerCheckIfNeeded() {
    if (!_timeBoostersPlayerData || IsTimerCheckRunning()) return;
    // Every boost not yet marked, whether or not its end has passed: one that ended while the
    // game was paused or closed is then marked and announced by the first pass, at once.
    const bool anyUnmarked = std::any_of(_timeBoostersPlayerData->activeBoosters.begin(),
                                         _timeBoostersPlayerData->activeBoosters.end(),
                                         [](const ActiveBooster& b) { return b.isActive; });
    if (!anyUnmarked) return;
    // The first pass runs inside StartCoroutine: a listener that grants again meanwhile must
    // see a check as running.
    _startingCheck = true;
    Engine::Coroutine started = StartCoroutine(TimerCheck());
    _startingCheck = false;
    _timerCheck = started;
}

bool TimeBoostersDataHandler::CheckPass() {
    if (!_timeBoostersPlayerData || _timeBoostersPlayerData->activeBoosters.empty()) return false;
    bool stillRunning = false;
    // By index from the end: listeners may grant (and so append) while the pass raises.
    for (std::size_t i = _timeBoostersPlayerData->activeBoosters.size(); i-- > 0;) {
        if (!_timeBoostersPlayerData || i >= _timeBoostersPlayerData->activeBoosters.size()) continue;
        ActiveBooster& boost = _timeBoostersPlayerData->activeBoosters[i];
        if (!boost.isActive) continue;
        if (Now() >= boost.endTime) {
            boost.isActive = false;
            const BoosterType type = boost.type;
            OnBoosterStatusChanged.Invoke(type, false);
            OnBoosterValueChanged.Invoke(type, 0);
            SaveRewardDataManager();
        } else {
            stillRunning = true;
        }
    }
    return stillRunning;
}

Engine::Routine TimeBoostersDataHandler::TimerCheck() {
    while (CheckPass()) co_await Engine::WaitForSecondsRealtime(1.0);
}

void TimeBoostersDataHandler::OnApplicationPause(bool paused) {
    if (!paused) {
        // Some platforms report the return with the pause event alone, others with focus.
        ResumeAfterPause();
        return;
    }
    if (_timerCheck.IsRunning()) StopCoroutine(_timerCheck);
    _timerCheck = {};
    _isFromPause = true;
}

void TimeBoostersDataHandler::OnApplicationFocus(bool focused) {
    if (focused) ResumeAfterPause();
}

void TimeBoostersDataHandler::ResumeAfterPause() {
    // Also for a player whose boosters were never loaded from a stored record (the first
    // session): otherwise an end passed during the pause would go unannounced until the next
    // start, and a raised energy cap would stay raised.
    if (_isFromPause && _timeBoostersPlayerData) StartTimerCheckIfNeeded();
    _isFromPause = false;
}

}  // namespace Orvyn::Persistence
