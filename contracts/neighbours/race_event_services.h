#pragma once

#include <string>

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

struct OrderData;

// Pool party, hot plate, wave rush and treasure hunt.

// Built (features/hot_plate/HotPlateManager), which registers its own fan-out rows.
class IHotPlateManager {
public:
    virtual ~IHotPlateManager() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
};
// Built (features/pool_party/PoolPartyManager), which registers its own fan-out rows.
class IPoolPartyManager {
public:
    virtual ~IPoolPartyManager() = default;
    virtual void Init() = 0;
    virtual void OnLevelComplete(std::int32_t level) = 0;
};
// The open milestone order of pool party, served through the level manager's Serve with
// ServeKind::PoolParty: the order with the id is taken off its handler and paid, and its record
// is copied into `served`. False, with nothing done, when no open order has the id.
class IPoolPartyOrderServe {
public:
    virtual ~IPoolPartyOrderServe() = default;
    virtual bool ServeOrder(const std::string& orderId, OrderData& served) = 0;
};
// Built (features/treasure_hunt/TreasureHuntHandler), which registers its own fan-out row.
// Initialised at start and again on every level change.
class ITreasureHuntHandler {
public:
    virtual ~ITreasureHuntHandler() = default;
    virtual void Init(std::int32_t currentCoreLevel) = 0;
};
// Built (features/wave_rush/WaveRushHandler), which registers its own fan-out rows.
class IWaveRushHandler {
public:
    virtual ~IWaveRushHandler() = default;
    virtual void Init() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};
// The open race order of wave rush, served through the level manager's Serve with
// ServeKind::WaveRush: the order is taken off its handler and paid, the player's count rises,
// and its record is copied into `served`. False, with nothing done, when no race order is open.
class IWaveRushOrderServe {
public:
    virtual ~IWaveRushOrderServe() = default;
    virtual bool ServeOrder(const std::string& orderId, OrderData& served) = 0;
};

}  // namespace Orvyn::CoreGame
