#pragma once

#include <cstdint>

#include "economy/energy/energy_data_so.h"
#include "engine/core/signal.h"

namespace Orvyn::CoreGame::Economy {

// The arithmetic of energy: a mirror of the stored value (never capped) that raises the refill
// countdown's start and stop as spends and grants move it across the cap.
class EnergyHandler {
public:
    // The seconds to the next unit.
    Engine::OwnedSignal<EnergyHandler, std::int32_t> onStartTimer;
    Engine::OwnedSignal<EnergyHandler> onStopTimer;
    Engine::OwnedSignal<EnergyHandler> onNotHaveEnoughEnergy;

    // The catch-up: `lastUpdatedEnergy` stored, `sessionTimeDifference` seconds since the refill
    // anchor. Below the cap one unit per whole interval is credited (up to the cap) and the
    // countdown starts with what is left of the running interval; at the cap it stops. A
    // negative difference (the clock moved back) counts as none.
    void Init(const EnergyDataSO* settings, std::int32_t lastUpdatedEnergy, std::int32_t sessionTimeDifference);

    std::int32_t CurrentEnergy() const { return _currentEnergy; }
    bool HaveEnoughEnergy(std::int32_t count) const { return _currentEnergy >= count; }
    void SetEnergy(std::int32_t count) { _currentEnergy = count; }
    void AddEnergy(std::int32_t count);
    // Too little: the out-of-energy callbacks, the mirror unchanged. Leaving the cap starts a
    // full-interval countdown before the mirror falls.
    void RemoveEnergy(std::int32_t count);
    void StartTimer(std::int32_t seconds);
    void StopTimer();

private:
    std::int32_t Cap() const { return _energySystemData ? _energySystemData->maxEnergyCount : EnergyDataSO::kBaseCap; }
    std::int32_t RefillTime() const;

    std::int32_t _currentEnergy = 0;
    const EnergyDataSO* _energySystemData = nullptr;
};

}  // namespace Orvyn::CoreGame::Economy
