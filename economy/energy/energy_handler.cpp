/*
 * Keeps the running energy count and signals when the refill countdown should start or stop. Init
 * sets the count from stored energy and elapsed time; later grants and spends move it. No clock
 * runs here: listeners to the signals do the counting.
 */
#include "economy/energy/energy_handler.h"

#include <algorithm>

namespace Orvyn::CoreGame::Economy {

std::int32_t EnergyHandler::RefillTime() const {
    // A refill interval of 0 or less would divide by zero; one second is the shortest sound one.
    return _energySystemData ? std::max(_energySystemData->refillTime, 1) : 1;
}

void EnergyHandler::Init(const EnergyDataSO* settings, std::int32_t lastUpdatedEnergy, std::int32_t sessionTimeDifference) {
    _energySystemData = settings;
    const std::int32_t cap = Cap();
    if (lastUpdatedEnergy >= cap) {
        _currentEnergy = lastUpdatedEnergy;
        return;
    }
    const std::int32_t r = RefillTime();
    const std::int32_t d = std::max(sessionTimeDifference, 0);
    // With an interval of 120, 50 stored and 250 seconds passed, n is 2: energy becomes 52 and the
    // countdown starts at 240 + 120 - 250 = 110 seconds.
    const std::int32_t n = d / r;
    const std::int64_t refilled = static_cast<std::int64_t>(lastUpdatedEnergy) + n;
    const auto energy = static_cast<std::int32_t>(std::clamp<std::int64_t>(refilled, 0, cap));
    if (energy < cap)
        StartTimer(r * n + r - d);
    else
        StopTimer();
    _currentEnergy = energy;
}

void EnergyHandler::AddEnergy(std::int32_t count) {
    _currentEnergy += count;
    if (_currentEnergy >= Cap()) StopTimer();
}

void EnergyHandler::RemoveEnergy(std::int32_t count) {
    if (_currentEnergy < count) {
        onNotHaveEnoughEnergy.Invoke();
        return;
    }
    const std::int32_t cap = Cap();
    // At a cap of 100, going from 115 to 95 starts the countdown; from 90 to 80 it does not, so a
    // running interval is not reset.
    if (_currentEnergy >= cap && _currentEnergy - count < cap) StartTimer(RefillTime());
    _currentEnergy -= count;
}

void EnergyHandler::StartTimer(std::int32_t seconds) {
    onStartTimer.Invoke(seconds);
}

void EnergyHandler::StopTimer() {
    onStopTimer.Invoke();
}

}  // namespace Orvyn::CoreGame::Economy
