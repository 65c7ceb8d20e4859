/*
 * Tells where each offer stands between its window and its cooldown, and runs one-second coroutine
 * timers that announce the changes to listeners registered per offer id. The state is not stored
 * here: it is worked out from the saved start time and level and the offer's hours and levels,
 * which the manager supplies. StartTimer picks the timer that fits; a duration timer that ends
 * raises its events and calls StartTimer again, which normally leads to the cooldown timer, and
 * that one does the same at its end. A new window begins only when other code moves the saved
 * start.
 */
#include "features/iap_offer/iap_offer_runtime_handler.h"

#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/time/time_span.h"
#include "features/iap_offer/iap_offer_data_so.h"
#include "features/iap_offer/iap_offer_manager.h"
#include "features/iap_offer/iap_offer_player_progress.h"
#include "foundation/animation/yield_cache.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

constexpr const char* kLog = "[IAPOfferRuntimeHandler] ";

// The timers' course is logged at info level, for the log file; an offer they cannot find or
// time is a warning.
std::string Line(const char* text, const std::string& offerId) { return std::string(kLog) + text + offerId; }

// The window and cooldown bounds of a started offer whose hours are sound (C >= 0, D >= 1).
bool HasSoundHours(const IAPOfferDataSO& offer) { return offer.cooldownHours >= 0 && offer.durationHours >= 1; }

// With a start at 10:00 on Monday, 24 duration hours and 12 cooldown hours, the window ends at
// 10:00 on Tuesday and the cooldown at 22:00 that day. Both ends are exclusive in the tests below,
// so at exactly 10:00 on Tuesday the offer is in cooldown and no longer in its window.
Engine::DateTime WindowEnd(const IAPOfferDataSO& offer, const IAPOfferPlayerProgress& progress) {
    return progress.durationStartTime + Engine::TimeSpan(offer.durationHours * Engine::TimeSpan::TicksPerHour);
}

Engine::DateTime CooldownEnd(const IAPOfferDataSO& offer, const IAPOfferPlayerProgress& progress) {
    return WindowEnd(offer, progress) + Engine::TimeSpan(offer.cooldownHours * Engine::TimeSpan::TicksPerHour);
}

// Leaves an emptied list in the map. A listener may take itself off while its list is being
// invoked, and erasing the map entry would destroy that list in the middle of the call.
template <class TList>
void RemoveFrom(std::map<std::string, TList>& lists, const std::string& offerId, Engine::SignalKey key) {
    auto it = lists.find(offerId);
    if (it != lists.end()) it->second.RemoveFirst(key);
}

}  // namespace

// ---- Collaborators ----

IAPOfferManager* IAPOfferRuntimeHandler::Manager() const { return FindOne<IAPOfferManager>(); }

// Null both without a manager and for an offer that is not loaded. A non-null result therefore
// proves that the manager exists, which is why the callers below use Manager() unchecked after it.
const IAPOfferDataSO* IAPOfferRuntimeHandler::Offer(const std::string& offerId) const {
    const IAPOfferManager* manager = Manager();
    return manager ? manager->TryGetOffer(offerId) : nullptr;
}

std::int32_t IAPOfferRuntimeHandler::CurrentLevel() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    return levels ? levels->CurrentCoreGameLevel() : 0;
}

// ---- The window tests ----

bool IAPOfferRuntimeHandler::InDuration(const std::string& offerId, const Engine::DateTime& now) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    if (!offer) {
        Engine::Log::Warning(Line("Offer not found in lookup: ", offerId));
        return false;
    }
    if (!HasSoundHours(*offer)) return false;
    // GetOfferProgress makes the entry when there is none, so even this test can append to the
    // record. The reference is good only until another entry is appended and must not be kept
    // across calls for other offers.
    const IAPOfferPlayerProgress& progress = Manager()->GetOfferProgress(offerId);
    return progress.durationStartTime <= now && now < WindowEnd(*offer, progress);
}

bool IAPOfferRuntimeHandler::InCooldown(const std::string& offerId, const Engine::DateTime& now) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    if (!offer) {
        Engine::Log::Warning(Line("Offer not found in lookup: ", offerId));
        return false;
    }
    // With a cooldown of 0 the window's end and the cooldown's end coincide, so the range below is
    // empty and the result is false at any time.
    if (!HasSoundHours(*offer)) return false;
    const IAPOfferPlayerProgress& progress = Manager()->GetOfferProgress(offerId);
    return WindowEnd(*offer, progress) <= now && now < CooldownEnd(*offer, progress);
}

bool IAPOfferRuntimeHandler::WindowTimeOver(const std::string& offerId, const Engine::DateTime& now) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    if (!offer) return false;
    // A window shorter than an hour is no window: its timer would tick a warning a second.
    if (offer->durationHours < 1) return true;
    const IAPOfferPlayerProgress& progress = Manager()->GetOfferProgress(offerId);
    // An offer that never started carries MinValue, and its computed end would lie far in the
    // past. Without the HasDurationStarted test it would count as over.
    return progress.HasDurationStarted() && now >= WindowEnd(*offer, progress);
}

bool IAPOfferRuntimeHandler::IsOfferInDuration(const std::string& offerId) const {
    // The saved start is in CustomeTimer's local time, so the time compared with it has to be
    // local too; plain UTC would shift the window by the zone's offset.
    return InDuration(offerId, Foundation::CustomeTimer::GetCurrentTime());
}

bool IAPOfferRuntimeHandler::IsOfferInCooldown(const std::string& offerId) const {
    return InCooldown(offerId, Foundation::CustomeTimer::GetCurrentTime());
}

bool IAPOfferRuntimeHandler::IsTimeOverCooldownTime(const IAPOfferDataSO& offer) const {
    // A negative cooldownHours makes this false for good, so IsCooldownPassed never lets such an
    // offer through again.
    if (!HasSoundHours(offer)) return false;
    IAPOfferManager* manager = Manager();
    if (!manager) return false;
    const IAPOfferPlayerProgress& progress = manager->GetOfferProgress(offer.OfferId());
    // An offer that never started passes: MinValue plus its hours is long gone.
    return Foundation::CustomeTimer::GetCurrentTime() >= CooldownEnd(offer, progress);
}

bool IAPOfferRuntimeHandler::IsOfferInLevelCooldown(const std::string& offerId) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    if (!offer) {
        Engine::Log::Warning(Line("Offer not found in lookup for level cooldown check: ", offerId));
        return false;
    }
    const IAPOfferPlayerProgress& progress = Manager()->GetOfferProgress(offerId);
    // A start at level 10 with 5 cooldown levels blocks levels up to and including 15; level 16 is
    // free. A start level of 0 or 1 has no level cooldown at all.
    return progress.lastStartLevel >= 2 && CurrentLevel() <= progress.lastStartLevel + offer->cooldownLevels;
}

// For a loaded offer this is the exact opposite of IsOfferInLevelCooldown. The two conditions have
// to be changed together, or StartTimer and IsCooldownPassed would disagree about the same level.
bool IAPOfferRuntimeHandler::IsLevelOverCooldownLevels(const IAPOfferDataSO& offer) const {
    IAPOfferManager* manager = Manager();
    if (!manager) return false;
    const IAPOfferPlayerProgress& progress = manager->GetOfferProgress(offer.OfferId());
    if (progress.lastStartLevel < 2) return true;
    return CurrentLevel() > progress.lastStartLevel + offer.cooldownLevels;
}

// Both waits must be over: an offer whose hours have passed still waits for its levels, and the
// other way round.
bool IAPOfferRuntimeHandler::IsCooldownPassed(const IAPOfferDataSO& offer) const {
    return IsTimeOverCooldownTime(offer) && IsLevelOverCooldownLevels(offer);
}

// ---- The remaining time ----

std::int64_t IAPOfferRuntimeHandler::RemainingSeconds(const std::string& offerId, const Engine::DateTime& now) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    if (!offer) {
        Engine::Log::Warning(Line("Offer not found when getting remaining seconds: ", offerId));
        return 0;
    }
    if (offer->durationHours < 1) {
        Engine::Log::Warning(std::string(kLog) +
                             Engine::Culture::Format("Invalid duration for offer: {0}, durationHours: {1}", offerId,
                                                     offer->durationHours));
        return 0;
    }
    const IAPOfferPlayerProgress& progress = Manager()->GetOfferProgress(offerId);
    // Checked before the subtraction so that a missing start is reported as such and not returned
    // as an ordinary expired window.
    if (!progress.HasDurationStarted()) {
        Engine::Log::Warning(std::string(kLog) +
                             Engine::Culture::Format("Invalid start time for offer: {0}, startTime: {1}", offerId,
                                                     Engine::Culture::FormatDate(progress.durationStartTime)));
        return 0;
    }
    // With 90.9 seconds left this gives 90, shown as "01:30"; in the window's last second it is
    // already 0.
    const std::int64_t ticks = (WindowEnd(*offer, progress) - now).Ticks();
    // Truncated towards zero, never below 0.
    return ticks > 0 ? ticks / Engine::TimeSpan::TicksPerSecond : 0;
}

std::int64_t IAPOfferRuntimeHandler::GetRemainingSeconds(const std::string& offerId) const {
    return RemainingSeconds(offerId, Foundation::CustomeTimer::GetCurrentTime());
}

std::string IAPOfferRuntimeHandler::GetFormattedTime(std::int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Short enough for the string's own buffer: a tick allocates nothing.
    char text[32];
    // 3599 gives "59:59" and 3600 gives "01:00:00". Hours are not folded into days: 90061 seconds
    // read "25:01:01".
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                      static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    }
    return std::string(text);
}

// ---- The timers ----

bool IAPOfferRuntimeHandler::IsDurationTimerRunning(const std::string& offerId) const {
    // Looks up without inserting, so asking about an offer with no timer leaves the map unchanged.
    auto it = _durationTimerRoutines.find(offerId);
    return it != _durationTimerRoutines.end() && it->second.IsRunning();
}

bool IAPOfferRuntimeHandler::IsCooldownTimerRunning(const std::string& offerId) const {
    auto it = _cooldownTimerRoutines.find(offerId);
    return it != _cooldownTimerRoutines.end() && it->second.IsRunning();
}

void IAPOfferRuntimeHandler::StartTimer(const std::string& offerId, bool freshStart) {
    // A fresh start skips the state tests but does not set the start time. The caller has to
    // restart the window in the saved progress first; with an old start whose hours are over, the
    // new timer would end at once.
    if (freshStart) {
        StartDurationTimer(offerId, "Starting fresh duration timer for offer: ");
        return;
    }
    const IAPOfferManager* manager = Manager();
    // The order of the branches matters: the clock's window and cooldown are tried before the
    // level cooldown, so a cooldown timer also runs for an offer that waits for levels.
    if (IsOfferInDuration(offerId) && !(manager && manager->IsDurationPurchaseLimitReached(offerId))) {
        StartDurationTimer(offerId, "Starting duration timer for offer: ");
    } else if (IsOfferInCooldown(offerId)) {
        StartCooldownTimer(offerId);
    } else if (IsOfferInLevelCooldown(offerId)) {
        // Levels do not pass with the clock, so there is nothing for a timer to count. StartTimer
        // has to be called again once the level has been reached.
        return;
    } else if (!WindowTimeOver(offerId, Foundation::CustomeTimer::GetCurrentTime())) {
        // Reached, for example, with a negative cooldownHours: InDuration refuses such hours even
        // while the window is open, yet the window still needs its countdown.
        StartDurationTimer(offerId, "Starting duration timer for offer: ");
    } else {
        // A window whose hours are over (a cooldown of 0 or below) gets no new timer: the timer
        // would end at once and start again, and the icon would count a window that is gone.
        Engine::Log::Info(Line("Window over and no cooldown running, no timer for offer: ", offerId));
    }
}

void IAPOfferRuntimeHandler::StartDurationTimer(const std::string& offerId, const char* trace) {
    auto it = _durationTimerRoutines.find(offerId);
    if (it != _durationTimerRoutines.end()) {
        // Keeps one duration timer per offer. Dropping the entry without stopping its routine
        // would leave two routines ticking to the same listeners.
        if (it->second.IsRunning()) StopCoroutine(it->second);
        _durationTimerRoutines.erase(it);
    }
    Engine::Log::Info(Line(trace, offerId));
    Engine::Coroutine routine = StartCoroutine(DurationTimer(offerId));
    // A routine that ended at once has already taken itself out of the map.
    if (routine.IsRunning()) _durationTimerRoutines[offerId] = std::move(routine);
}

void IAPOfferRuntimeHandler::StartCooldownTimer(const std::string& offerId) {
    auto it = _cooldownTimerRoutines.find(offerId);
    if (it != _cooldownTimerRoutines.end()) {
        if (it->second.IsRunning()) StopCoroutine(it->second);
        _cooldownTimerRoutines.erase(it);
    }
    Engine::Log::Info(Line("Starting cooldown timer for offer: ", offerId));
    Engine::Coroutine routine = StartCoroutine(CooldownTimer(offerId));
    // Stored only while running, as in StartDurationTimer: a cooldown that is already over ends
    // inside StartCoroutine and must not leave a finished routine in the map.
    if (routine.IsRunning()) _cooldownTimerRoutines[offerId] = std::move(routine);
}

// The id is taken by value because the coroutine outlives the call; a reference could point to a
// string that is gone after the first wait.
Engine::Routine IAPOfferRuntimeHandler::DurationTimer(std::string offerId) {
    Engine::Log::Info(Line("Duration timer routine started for offer: ", offerId));
    RaiseDurationStart(offerId);
    // The local time's offset from UTC is fixed for the run: the ticks read the UTC clock moved
    // by it, which asks no preference.
    const Engine::TimeSpan offset =
        Foundation::CustomeTimer::GetCurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    while (true) {
        // The tests read the saved progress anew on each pass, so a start time moved while the
        // timer runs takes effect within a second.
        const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentUtcTime() + offset;
        // The window ends with its hours whatever the cooldown: with a cooldown of 0 or below
        // there is no cooldown to enter, and the timer would tick "00:00" for ever.
        if (InCooldown(offerId, now) || WindowTimeOver(offerId, now)) break;
        co_await Foundation::YieldCache::WaitSeconds(1.0f);
        // The text comes after the wait, so listeners get their first tick about a second after
        // the start event, and the last tick can read "00:00" just before the loop ends.
        RaiseTickText(offerId, GetFormattedTime(
                                   RemainingSeconds(offerId, Foundation::CustomeTimer::GetCurrentUtcTime() + offset)));
    }
    Engine::Log::Info(Line("Duration timer routine ended for offer: ", offerId));
    RaiseDurationOver(offerId);
    // Must come before StartTimer below. Otherwise StartDurationTimer, should it be chosen, would
    // find this routine's own entry and stop the routine that is calling it.
    _durationTimerRoutines.erase(offerId);
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    // A cooldown of no length is over as the window ends: the manager may start the next
    // window as a cooldown timer's end would have let it.
    if (!InCooldown(offerId, now) && IsCooldownZero(offerId)) RaiseCooldownOver(offerId);
    // Usually starts the cooldown timer. If a listener above has moved the start time, the same
    // call counts the new window instead.
    StartTimer(offerId, false);
}

Engine::Routine IAPOfferRuntimeHandler::CooldownTimer(std::string offerId) {
    Engine::Log::Info(Line("Cooldown timer routine started for offer: ", offerId));
    RaiseCooldownStart(offerId);
    const Engine::TimeSpan offset =
        Foundation::CustomeTimer::GetCurrentTime() - Foundation::CustomeTimer::GetCurrentUtcTime();
    // Ends when the cooldown's hours are over, and also when a new start time moves the offer out
    // of its cooldown early.
    while (InCooldown(offerId, Foundation::CustomeTimer::GetCurrentUtcTime() + offset))
        co_await Foundation::YieldCache::WaitSeconds(1.0f);
    Engine::Log::Info(Line("Cooldown timer routine ended for offer: ", offerId));
    // Raised before StartTimer so that a listener can begin the next window first. If none does,
    // StartTimer finds the window over and starts nothing.
    RaiseCooldownOver(offerId);
    _cooldownTimerRoutines.erase(offerId);
    StartTimer(offerId, false);
}

// Exactly 0, not below: a negative cooldown raises no cooldown-over event. Durations under an hour
// are left out because their timer ends at once, and a listener restarting the window from this
// event would make it end again without a pause.
bool IAPOfferRuntimeHandler::IsCooldownZero(const std::string& offerId) const {
    const IAPOfferDataSO* offer = Offer(offerId);
    return offer && offer->cooldownHours == 0 && offer->durationHours >= 1;
}

// ---- Events ----

void IAPOfferRuntimeHandler::RaiseDurationStart(const std::string& offerId) {
    Engine::Log::Info(Line("Offer duration start: ", offerId));
    // Uses find and not the index operator, so raising an event for an offer without listeners
    // adds no empty list. Being map entries, the lists also stay in place when a listener
    // registers for another offer during the call.
    if (auto it = _onDurationStartActions.find(offerId); it != _onDurationStartActions.end()) it->second.Invoke();
}

void IAPOfferRuntimeHandler::RaiseDurationOver(const std::string& offerId) {
    Engine::Log::Info(Line("Offer duration over: ", offerId));
    if (auto it = _onDurationOverActions.find(offerId); it != _onDurationOverActions.end()) it->second.Invoke();
}

void IAPOfferRuntimeHandler::RaiseCooldownStart(const std::string& offerId) {
    Engine::Log::Info(Line("Offer cooldown start: ", offerId));
    if (auto it = _onCooldownStartActions.find(offerId); it != _onCooldownStartActions.end()) it->second.Invoke();
}

void IAPOfferRuntimeHandler::RaiseCooldownOver(const std::string& offerId) {
    Engine::Log::Info(Line("Offer cooldown over: ", offerId));
    if (auto it = _onCooldownOverActions.find(offerId); it != _onCooldownOverActions.end()) it->second.Invoke();
}

// Unlike the other events this one is not logged, since it comes once a second for each running
// window.
void IAPOfferRuntimeHandler::RaiseTickText(const std::string& offerId, const std::string& text) {
    auto it = _onDurationTimerTickTextActions.find(offerId);
    if (it != _onDurationTimerTickTextActions.end()) it->second.Invoke(text);
}

// ---- Listeners ----

void IAPOfferRuntimeHandler::RegisterOnDurationTimerTickText(const std::string& offerId, const Engine::Object* owner,
                                                             TextAction action, Engine::SignalKey key) {
    // An empty action is dropped before the index operator runs, so it creates no list either. The
    // key given here is the one the matching DeRegister call needs to find the listener again.
    if (action) _onDurationTimerTickTextActions[offerId].Add(owner, std::move(action), key);
}
void IAPOfferRuntimeHandler::RegisterOnDurationStart(const std::string& offerId, const Engine::Object* owner,
                                                     Action action, Engine::SignalKey key) {
    if (action) _onDurationStartActions[offerId].Add(owner, std::move(action), key);
}
void IAPOfferRuntimeHandler::RegisterOnDurationOver(const std::string& offerId, const Engine::Object* owner,
                                                    Action action, Engine::SignalKey key) {
    if (action) _onDurationOverActions[offerId].Add(owner, std::move(action), key);
}
void IAPOfferRuntimeHandler::RegisterOnCooldownStart(const std::string& offerId, const Engine::Object* owner,
                                                     Action action, Engine::SignalKey key) {
    if (action) _onCooldownStartActions[offerId].Add(owner, std::move(action), key);
}
void IAPOfferRuntimeHandler::RegisterOnCooldownOver(const std::string& offerId, const Engine::Object* owner,
                                                    Action action, Engine::SignalKey key) {
    if (action) _onCooldownOverActions[offerId].Add(owner, std::move(action), key);
}
void IAPOfferRuntimeHandler::DeRegisterOnDurationTimerTickText(const std::string& offerId, Engine::SignalKey key) {
    RemoveFrom(_onDurationTimerTickTextActions, offerId, key);
}
void IAPOfferRuntimeHandler::DeRegisterOnDurationStart(const std::string& offerId, Engine::SignalKey key) {
    RemoveFrom(_onDurationStartActions, offerId, key);
}
void IAPOfferRuntimeHandler::DeRegisterOnDurationOver(const std::string& offerId, Engine::SignalKey key) {
    RemoveFrom(_onDurationOverActions, offerId, key);
}
void IAPOfferRuntimeHandler::DeRegisterOnCooldownStart(const std::string& offerId, Engine::SignalKey key) {
    RemoveFrom(_onCooldownStartActions, offerId, key);
}
void IAPOfferRuntimeHandler::DeRegisterOnCooldownOver(const std::string& offerId, Engine::SignalKey key) {
    RemoveFrom(_onCooldownOverActions, offerId, key);
}

}  // namespace Orvyn::Feature::IAPOffer
