/*
 * Keeps the stored energy balance in step with EnergyHandler, a running mirror that signals when
 * the refill timer starts and stops. Balance changes reach the mirror through a reward listener;
 * the mirror's signals drive a coroutine that counts down and adds one unit to the balance, which
 * comes back through the same listener. A refill anchor in the preferences dates the current
 * interval, so time away can be credited. That credit must be made while the listener is off, or
 * the mirror would count it twice. The daily purchase counts and the choice of what opens when
 * energy runs out are also handled here.
 */
#include "economy/energy/game_energy_handler.h"

#include <algorithm>
#include <cmath>

#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/purchase_services.h"
#include "contracts/neighbours/tutorial_services.h"
#include "economy/energy/energy_view.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "foundation/time/utility.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame::Economy {

namespace {

using Persistence::BoosterType;
using Persistence::CurrencyConstants;

// Going through 64 bits makes a value beyond the 32-bit range wrap instead of being undefined:
// 4294967301.7 becomes 4294967301 and then 5.
std::int32_t ToGameSeconds(double seconds) {
    // Truncated to 32 bits as every stored stamp of the economy is.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(seconds));
}

}  // namespace

// Init is handed to the fan-out, which runs it at its place in the start order; the guard in Init
// makes a second call harmless.
void GameEnergyHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kGameEnergyHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

std::int32_t GameEnergyHandler::NowGameSeconds() {
    return ToGameSeconds(Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentUtcTime()));
}

Persistence::RewardDataManager* GameEnergyHandler::Rewards() const {
    return ml() ? FindOne<Persistence::RewardDataManager>() : nullptr;
}

EnergyView* GameEnergyHandler::View() const { return ml() ? FindOne<EnergyView>() : nullptr; }

void GameEnergyHandler::Init() {
    if (_isInitialize) return;
    auto* time = ml() ? FindOne<Foundation::TimeHandler>() : nullptr;
    _isDayChange = time && time->IsDayChanged;
    // The anchor has to be stored on the first run: RefillAnchor falls back to the present, so
    // without a stored one a later start would count no time as passed.
    if (!Engine::PlayerPrefs::HasKey(kRefillAnchorKey)) SetAnchor(NowGameSeconds());
    _energyHandler = std::make_unique<EnergyHandler>();
    auto* boosters = Rewards() ? Rewards()->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    // Sets the cap and fills the mirror before the events are connected. Were they connected
    // earlier, a timer start from this pass could rewrite the anchor before InitEnergyHandler has
    // read the elapsed time.
    OnEnergyCapBoostStatusChanged(BoosterType::EnergyCapBoost,
                                  boosters && boosters->IsBoosterActive(BoosterType::EnergyCapBoost));
    RegisterEvent();
    InitEnergyHandler();
    _isInitialize = true;
    // Listening starts only after the time away is credited. With 40 stored and 15 refilled, the
    // mirror already holds 55 when SetEnergy adds 15 to the balance; a live listener would take it
    // to 70.
    RegisterEnergyListener();
    CheckForResetGemCost();
}

void GameEnergyHandler::RegisterEvent() {
    _energyHandler->onStartTimer.Add(this, [this](std::int32_t seconds) { StartTimer(seconds); });
    _energyHandler->onStopTimer.Add(this, [this] { StopTimer(); });
    _energyHandler->onNotHaveEnoughEnergy.Add(this, [this] { NotHaveEnoughEnergy(); });
    _boostToken = Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Add(
        this, [this](BoosterType type, bool isActive) { OnEnergyCapBoostStatusChanged(type, isActive); });
}

void GameEnergyHandler::DeregisterEvent() {
    if (!_energyHandler) return;
    DeregisterEnergyListener();
    _energyHandler->onStartTimer.Clear();
    _energyHandler->onStopTimer.Clear();
    _energyHandler->onNotHaveEnoughEnergy.Clear();
    if (_boostToken) Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Remove(_boostToken);
    _boostToken = 0;
}

void GameEnergyHandler::OnDisable() { DeregisterEvent(); }

// The flag keeps one registration at a time and stays false when there is no reward manager, so a
// later call tries again.
void GameEnergyHandler::RegisterEnergyListener() {
    if (_isEnergyListenerRegistered) return;
    if (auto* rewards = Rewards()) {
        rewards->RegisterOnRewardItemChange(
            CurrencyConstants::ENERGY, this,
            [this](std::int32_t oldValue, std::int32_t newValue) { OnEnergyChange(oldValue, newValue); },
            Engine::SignalKey{this, 0});
        _isEnergyListenerRegistered = true;
    }
}

void GameEnergyHandler::DeregisterEnergyListener() {
    if (!_isEnergyListenerRegistered) return;
    if (auto* rewards = Rewards()) rewards->DeregisterOnRewardItemChange(CurrencyConstants::ENERGY, Engine::SignalKey{this, 0});
    _isEnergyListenerRegistered = false;
}

void GameEnergyHandler::InitEnergyHandler() {
    auto* rewards = Rewards();
    const std::int32_t stored = rewards ? rewards->GetRewardValue(CurrencyConstants::ENERGY) : 0;
    const std::int32_t elapsed = GetSecondsToMinus();
    if (elapsed < 0)
        Engine::Log::Warning("GameEnergyHandler: the refill anchor lies " + std::to_string(-elapsed) +
                             " s in the future (the clock moved back); counted as no time passed");
    _energyHandler->Init(&energyDataSO, stored, elapsed);
    SetEnergy(stored, _energyHandler->CurrentEnergy());
}

// Turns two totals into a step for the mirror: 40 to 55 adds 15, 55 to 45 removes 10.
void GameEnergyHandler::OnEnergyChange(std::int32_t oldValue, std::int32_t newValue) {
    if (!_energyHandler || oldValue == newValue) return;
    if (newValue > oldValue)
        _energyHandler->AddEnergy(newValue - oldValue);
    else
        _energyHandler->RemoveEnergy(oldValue - newValue);
}

// The multiplier is held at 1 or more, so the cap does not drop below the base; 2 doubles it. The
// mirror is filled again from the stored balance with 0 elapsed seconds, because only the cap has
// changed and there is no time to credit.
void GameEnergyHandler::OnEnergyCapBoostStatusChanged(BoosterType type, bool isActive) {
    if (type != BoosterType::EnergyCapBoost || !_energyHandler) return;
    auto* rewards = Rewards();
    std::int32_t multiplier = 1;
    if (isActive) {
        auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
        multiplier = boosters ? std::max(boosters->GetBoosterMultiplierValue(BoosterType::EnergyCapBoost), 1) : 1;
    }
    // The base cap is fixed whatever the settings say; the boost multiplies it.
    energyDataSO.maxEnergyCount = EnergyDataSO::kBaseCap * multiplier;
    _energyHandler->Init(&energyDataSO, rewards ? rewards->GetRewardValue(CurrencyConstants::ENERGY) : 0, 0);
}

bool GameEnergyHandler::HaveEnoughEnergy(std::int32_t count) const {
    return _energyHandler && _energyHandler->HaveEnoughEnergy(count);
}

// Only the balance is charged here; the mirror follows through the listener. The result is read
// from a local that the callback sets, so SubtractRewardValue must answer before it returns.
bool GameEnergyHandler::SpendEnergy(std::int32_t count) {
    auto* rewards = Rewards();
    if (!rewards) return false;
    bool paid = false;
    rewards->SubtractRewardValue(CurrencyConstants::ENERGY, count, true, [&paid](bool ok) { paid = ok; });
    return paid;
}

// Tries one road after another: the uncompleted tutorial, then a super charge offer, then the
// shortage popup. The tutorial ends the search only if it is seen to run or there is no service to
// ask.
void GameEnergyHandler::NotHaveEnoughEnergy() {
    auto* sdk = ml() ? FindOne<Foundation::ITessaraSdkAnalyticsHandler>() : nullptr;
    if (sdk) sdk->OnOutOfEnergy();
    auto* tutorials = ml() ? FindOne<ITutorialManager>() : nullptr;
    if (tutorials && !tutorials->IsTutorialCompleted(TutorialType::OutOFEnergy)) {
        if (sdk) sdk->OnPopupOpenInCoreGame(true);
        tutorials->ActiveTutorial(TutorialType::OutOFEnergy);
        // A scene without that tutorial (or one already running another) must not leave the
        // player with no road at all.
        auto* running = FindOne<ITutorialRunningCheck>();
        if (!running || running->IsTutorialRunning(TutorialType::OutOFEnergy)) return;
        Engine::Log::Warning("GameEnergyHandler: the out-of-energy tutorial did not start; the shortage road opens instead");
    }
    auto* superCharge = ml() ? FindOne<ISuperChargeOfferHandler>() : nullptr;
    if (superCharge && superCharge->IsSuperChargeOfferAvailable()) {
        if (sdk) sdk->OnPopupOpenInCoreGame(true);
        superCharge->ActiveOffer();
        return;
    }
    if (auto* shortage = ml() ? FindOne<Persistence::ICurrencyShortagePopupHandler>() : nullptr)
        shortage->HandlePopup(CurrencyConstants::ENERGY);
    else
        Engine::Log::Warning("GameEnergyHandler: out of energy and no shortage handler in the scene");
}

// Counts whole intervals: at 120 seconds a unit, 90 of 100 gives 120 * 10 = 1200, without taking
// off the part of the current interval already waited. Above the cap the result is negative.
std::int32_t GameEnergyHandler::GetTotalSecondsToRefill() const {
    const std::int32_t mirror = _energyHandler ? _energyHandler->CurrentEnergy() : 0;
    return energyDataSO.refillTime * (Cap() - mirror);
}

GemEnergyData GameEnergyHandler::GetCurrentGemEnergyData() const {
    return energyDataSO.GetLatestGemEnergyData(GemEnergyPurchaseCount());
}

AdsEnergyData GameEnergyHandler::GetCurrentAdsEnergyData() const {
    return energyDataSO.GetLatestAdsEnergyData(AdWatchedCount());
}

std::int32_t GameEnergyHandler::GemEnergyPurchaseCount() const { return Engine::PlayerPrefs::GetInt(kGemPurchaseCountKey, 0); }
std::int32_t GameEnergyHandler::AdWatchedCount() const { return Engine::PlayerPrefs::GetInt(kAdWatchedCountKey, 0); }
void GameEnergyHandler::CountGemEnergyPurchase() { Engine::PlayerPrefs::SetInt(kGemPurchaseCountKey, GemEnergyPurchaseCount() + 1); }
void GameEnergyHandler::CountAdWatched() { Engine::PlayerPrefs::SetInt(kAdWatchedCountKey, AdWatchedCount() + 1); }

// The day flag is read in Init and spent by the first call here, so calling this again from the
// popup does not wipe counts made since.
void GameEnergyHandler::CheckForResetGemCost() {
    if (!_isDayChange) return;
    Engine::PlayerPrefs::SetInt(kGemPurchaseCountKey, 0);
    Engine::PlayerPrefs::SetInt(kAdWatchedCountKey, 0);
    Engine::PlayerPrefs::SetInt(kLastPurchaseDateKey,
                                ToGameSeconds(Utility::GetTotalSeconds(Foundation::CustomeTimer::GetCurrentTime().Date())));
    _isDayChange = false;
}

std::int32_t GameEnergyHandler::RefillAnchor() const { return Engine::PlayerPrefs::GetInt(kRefillAnchorKey, NowGameSeconds()); }

void GameEnergyHandler::SetAnchor(std::int32_t gameSeconds) { Engine::PlayerPrefs::SetInt(kRefillAnchorKey, gameSeconds); }

std::int32_t GameEnergyHandler::GetSecondsToMinus() const { return NowGameSeconds() - RefillAnchor(); }

void GameEnergyHandler::SetEnergy(std::int32_t lastUpdatedEnergy, std::int32_t currentEnergy) {
    if (currentEnergy <= lastUpdatedEnergy) return;
    const std::int32_t refilled = currentEnergy - lastUpdatedEnergy;
    if (auto* rewards = Rewards())
        rewards->AddRewardValue(CurrencyConstants::ENERGY, refilled, true, Persistence::CurrencyEarnType::FreeEarn);
    ReportAutoFill(refilled);
}

void GameEnergyHandler::ReportAutoFill(std::int32_t amount) const {
    if (auto* analytics = ml() ? FindOne<Foundation::AnalyticsManager>() : nullptr)
        analytics->ResourceEvent_Source(CurrencyConstants::ENERGY, static_cast<float>(amount), "Core", kAutoFillItemId);
}

// This and SubtractEnergy move the mirror only; the stored balance is unchanged.
void GameEnergyHandler::AddEnergy(std::int32_t count) {
    if (_energyHandler) _energyHandler->AddEnergy(count);
}

void GameEnergyHandler::SubtractEnergy(std::int32_t count) {
    if (_energyHandler) _energyHandler->RemoveEnergy(count);
}

// While a countdown runs, a new start is ignored, so spending more energy does not begin the
// interval again.
void GameEnergyHandler::StartTimer(std::int32_t seconds) {
    if (EnergyView* view = View()) view->ActivateTimerText();
    if (!_energyRefillCO.IsRunning()) _energyRefillCO = StartCoroutine(EnergyRefillCO(seconds));
}

void GameEnergyHandler::StopTimer() {
    if (EnergyView* view = View()) view->DeactivateTimerText();
    if (_energyRefillCO.IsRunning()) StopCoroutine(_energyRefillCO);
    _energyRefillCO = {};
}

Engine::Routine GameEnergyHandler::EnergyRefillCO(std::int32_t seconds) {
    // At least 1, so the loop waits between units; an interval of 0 would hand them out without a
    // pause up to the cap.
    const std::int32_t interval = std::max(energyDataSO.refillTime, 1);
    // The anchor is dated back by the part of the interval already gone: with 120 seconds a unit
    // and 30 left, it is set 90 seconds ago, so leaving now loses none of that wait.
    SetAnchor(NowGameSeconds() + seconds - interval);
    std::int32_t remaining = seconds;
    for (;;) {
        if (EnergyView* view = View()) view->RemainingTimeForNextEnergy(remaining);
        if (remaining > 0) {
            co_await Engine::WaitForSeconds(1.0);
            --remaining;
            continue;
        }
        if (auto* rewards = Rewards())
            rewards->AddRewardValue(CurrencyConstants::ENERGY, 1, true, Persistence::CurrencyEarnType::FreeEarn);
        ReportAutoFill(1);
        remaining = interval;
        // A new interval starts with this unit. With the old anchor left in place, the next start
        // would credit the same unit again from the elapsed time.
        SetAnchor(NowGameSeconds());
        // Reaching the cap stopped this routine through the mirror; it ends here.
        if (!_energyHandler || _energyHandler->CurrentEnergy() >= Cap()) co_return;
    }
}

// Losing focus stops the countdown but leaves the anchor, so the time away is credited from it on
// return and the routine cannot add the same units too. Balance changes made while the listener is
// off are picked up when InitEnergyHandler reads the stored value afresh.
void GameEnergyHandler::OnApplicationFocus(bool focused) {
    if (!focused) {
        if (!_isInitialize) return;
        DeregisterEnergyListener();
        if (_energyRefillCO.IsRunning()) StopCoroutine(_energyRefillCO);
        _energyRefillCO = {};
        _isFromPause = true;
        return;
    }
    // A focus event with no loss before it must not run the credit, since the listener is still on
    // then.
    if (_isInitialize && _isFromPause) {
        InitEnergyHandler();
        if (_energyHandler->CurrentEnergy() >= Cap())
            if (EnergyView* view = View()) view->DeactivateTimerText();
        RegisterEnergyListener();
    }
    _isFromPause = false;
}

}  // namespace Orvyn::CoreGame::Economy
