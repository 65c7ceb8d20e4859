#pragma once

#include <cstdint>
#include <memory>

#include "board/generators/generator_services.h"
#include "contracts/neighbours/economy_services.h"
#include "contracts/notifications/notification_sources.h"
#include "economy/energy/energy_data_so.h"
#include "economy/energy/energy_handler.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/rewards/time_boosters_data_handler.h"

namespace Orvyn::Persistence {
class RewardDataManager;
}

namespace Orvyn::CoreGame::Economy {

class EnergyView;

// The economy around the stored "Energy": the cap (raised while the energy cap boost runs),
// one refilled unit per interval below the cap (counted down while the game runs, caught up from
// the clock after it was closed or unfocused), the purchase popup's daily counters and the road
// a generator tap takes when it finds too little energy.
//
// Time stamps are game seconds (whole seconds since 2022-05-05 on the game clock). The refill
// anchor is the moment the current interval began.
class GameEnergyHandler : public KestrunFramework::CustomBehaviour,
                          public IGameEnergyHandler,
                          public IGeneratorEnergy,
                          public IEnergyRefillSource {
public:
    static constexpr const char* kGemPurchaseCountKey = "gemEnergyPuchaseCount";
    static constexpr const char* kAdWatchedCountKey = "adWatchedCount";
    static constexpr const char* kLastPurchaseDateKey = "LastEnergyPurchaseDate";
    static constexpr const char* kRefillAnchorKey = "EnergySystemSessionStartTime";
    static constexpr const char* kAutoFillItemId = "Energy Auto Fill";

    // Registers its fan-out rows.
    void Awake() override;

    EnergyDataSO energyDataSO;
    // Set by the purchase popup while its rewarded advert plays.
    bool IsAdRunning = false;

    // Start-up, after the remote configuration was applied.
    void Init() override;
    bool IsInitialized() const { return _isInitialize; }

    // ---- What generators ask ----
    bool HaveEnoughEnergy(std::int32_t count) const override;
    bool SpendEnergy(std::int32_t count) override;
    // The out-of-energy road: the tutorial the first time, else the supercharge offer, else the
    // shortage popups.
    void NotHaveEnoughEnergy() override;

    // refillTime × (cap − mirror); negative above the cap.
    std::int32_t GetTotalSecondsToRefill() const;
    double GetTotalSecondsToRefillEnergyStorage() const override { return GetTotalSecondsToRefill(); }

    // ---- The purchase popup's packs and counters ----
    GemEnergyData GetCurrentGemEnergyData() const;
    AdsEnergyData GetCurrentAdsEnergyData() const;
    std::int32_t GemEnergyPurchaseCount() const;
    std::int32_t AdWatchedCount() const;
    void CountGemEnergyPurchase();
    void CountAdWatched();
    // Both counters back to 0 once per run, at the first check of a run that started on a new day.
    void CheckForResetGemCost();

    // ---- Refill ----
    std::int32_t RefillAnchor() const;
    // Game seconds now minus the anchor.
    std::int32_t GetSecondsToMinus() const;
    // Adds what the catch-up credited (current − last, when positive) to the stored value.
    void SetEnergy(std::int32_t lastUpdatedEnergy, std::int32_t currentEnergy);
    void AddEnergy(std::int32_t count);
    void SubtractEnergy(std::int32_t count);
    void StartTimer(std::int32_t seconds);
    void StopTimer();
    bool IsRefillRunning() const { return _energyRefillCO.IsRunning(); }
    std::int32_t Cap() const { return energyDataSO.maxEnergyCount; }
    const EnergyHandler* Handler() const { return _energyHandler.get(); }

    static std::int32_t NowGameSeconds();

    void OnApplicationFocus(bool focused) override;
    void OnDisable() override;

private:
    Persistence::RewardDataManager* Rewards() const;
    EnergyView* View() const;
    void InitEnergyHandler();
    void OnEnergyChange(std::int32_t oldValue, std::int32_t newValue);
    void OnEnergyCapBoostStatusChanged(Persistence::BoosterType type, bool isActive);
    void RegisterEnergyListener();
    void DeregisterEnergyListener();
    void RegisterEvent();
    void DeregisterEvent();
    void SetAnchor(std::int32_t gameSeconds);
    void ReportAutoFill(std::int32_t amount) const;
    Engine::Routine EnergyRefillCO(std::int32_t seconds);

    std::unique_ptr<EnergyHandler> _energyHandler;
    Engine::Coroutine _energyRefillCO;
    std::uint64_t _boostToken = 0;
    bool _isEnergyListenerRegistered = false;
    bool _isFromPause = false;
    bool _isInitialize = false;
    bool _isDayChange = false;
};

}  // namespace Orvyn::CoreGame::Economy
