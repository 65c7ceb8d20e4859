#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/time/date_time.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::IAPOffer {

class IAPOfferDataSO;
class IAPOfferManager;

// The windows of the in-app offers: a showing window of durationHours from the offer's saved
// start time, then a cooldown of cooldownHours; a new window may start once the cooldown time
// has passed and more than cooldownLevels core levels were completed since the window started.
//
// Every answer is computed from the saved start time, the game clock and the core level, so
// nothing is saved here: the timers made again at the next start resume where the clock is.
// One timer runs an offer at a time at most of each kind (window, cooldown), each ticking once
// a second on the frame loop; listeners (the icon, the popup, the manager) hear when a window
// or a cooldown starts and ends, and the window's remaining time once a second.
class IAPOfferRuntimeHandler : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    // ---- The window tests (false for an offer that is not loaded, with a warning) ----
    bool IsOfferInDuration(const std::string& offerId) const;
    bool IsOfferInCooldown(const std::string& offerId) const;
    bool IsTimeOverCooldownTime(const IAPOfferDataSO& offer) const;
    bool IsOfferInLevelCooldown(const std::string& offerId) const;
    bool IsLevelOverCooldownLevels(const IAPOfferDataSO& offer) const;
    // Both the time and the level cooldown have passed.
    bool IsCooldownPassed(const IAPOfferDataSO& offer) const;

    // Whole seconds left in the window, never below 0 (0 with a warning for an offer that is
    // not loaded, a duration below one hour or a window that never started).
    std::int64_t GetRemainingSeconds(const std::string& offerId) const;
    // "MM:SS" below an hour, "HH:MM:SS" from an hour on (hours not capped at 24).
    static std::string GetFormattedTime(std::int64_t seconds);

    // Starts the offer's window or cooldown timer, whichever its state calls for; freshStart
    // (its first window has just started) always starts the window timer.
    void StartTimer(const std::string& offerId, bool freshStart);
    bool IsDurationTimerRunning(const std::string& offerId) const;
    bool IsCooldownTimerRunning(const std::string& offerId) const;

    // ---- Listeners by offer id ----
    // A listener lasts while its owner lives or until it is deregistered by its key; the same
    // listener may be added twice and is then called twice. DeRegister removes the first one
    // added with the key.
    void RegisterOnDurationTimerTickText(const std::string& offerId, const Engine::Object* owner, TextAction action,
                                         Engine::SignalKey key = {});
    void RegisterOnDurationStart(const std::string& offerId, const Engine::Object* owner, Action action,
                                 Engine::SignalKey key = {});
    void RegisterOnDurationOver(const std::string& offerId, const Engine::Object* owner, Action action,
                                Engine::SignalKey key = {});
    void RegisterOnCooldownStart(const std::string& offerId, const Engine::Object* owner, Action action,
                                 Engine::SignalKey key = {});
    void RegisterOnCooldownOver(const std::string& offerId, const Engine::Object* owner, Action action,
                                Engine::SignalKey key = {});
    void DeRegisterOnDurationTimerTickText(const std::string& offerId, Engine::SignalKey key);
    void DeRegisterOnDurationStart(const std::string& offerId, Engine::SignalKey key);
    void DeRegisterOnDurationOver(const std::string& offerId, Engine::SignalKey key);
    void DeRegisterOnCooldownStart(const std::string& offerId, Engine::SignalKey key);
    void DeRegisterOnCooldownOver(const std::string& offerId, Engine::SignalKey key);

private:
    // The tests at a given moment: the timers pass the local time from the UTC clock and the
    // run's zone offset, so an idle second allocates nothing.
    bool InDuration(const std::string& offerId, const Engine::DateTime& now) const;
    bool InCooldown(const std::string& offerId, const Engine::DateTime& now) const;
    // The window's hours have run out, whatever the cooldown (false before it started).
    bool WindowTimeOver(const std::string& offerId, const Engine::DateTime& now) const;
    // A cooldown of no length: it is over the moment the window ends.
    bool IsCooldownZero(const std::string& offerId) const;
    std::int64_t RemainingSeconds(const std::string& offerId, const Engine::DateTime& now) const;
    Engine::Routine DurationTimer(std::string offerId);
    Engine::Routine CooldownTimer(std::string offerId);
    void StartDurationTimer(const std::string& offerId, const char* trace);
    void StartCooldownTimer(const std::string& offerId);
    void RaiseDurationStart(const std::string& offerId);
    void RaiseDurationOver(const std::string& offerId);
    void RaiseCooldownStart(const std::string& offerId);
    void RaiseCooldownOver(const std::string& offerId);
    void RaiseTickText(const std::string& offerId, const std::string& text);
    IAPOfferManager* Manager() const;
    const IAPOfferDataSO* Offer(const std::string& offerId) const;
    std::int32_t CurrentLevel() const;

    std::map<std::string, Engine::Coroutine> _durationTimerRoutines;
    std::map<std::string, Engine::Coroutine> _cooldownTimerRoutines;
    std::map<std::string, Engine::OwnedSignal<IAPOfferRuntimeHandler, const std::string&>> _onDurationTimerTickTextActions;
    std::map<std::string, Engine::OwnedSignal<IAPOfferRuntimeHandler>> _onDurationStartActions;
    std::map<std::string, Engine::OwnedSignal<IAPOfferRuntimeHandler>> _onDurationOverActions;
    std::map<std::string, Engine::OwnedSignal<IAPOfferRuntimeHandler>> _onCooldownStartActions;
    std::map<std::string, Engine::OwnedSignal<IAPOfferRuntimeHandler>> _onCooldownOverActions;
};

}  // namespace Orvyn::Feature::IAPOffer
