#pragma once

#include "contracts/neighbours/neighbour.h"

namespace Orvyn::CoreGame {

// The mini-grid and tile-breaker events.

class IMiniGridEventManager {
public:
    virtual ~IMiniGridEventManager() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};
class ITileBreakerManager {
public:
    virtual ~ITileBreakerManager() = default;
    virtual void Init() = 0;
    virtual void OnLevelChange(std::int32_t level) = 0;
    virtual void OnCoreGamePlayStart() = 0;
    virtual void OnCoreGamePlayExit() = 0;
};

class PlaceholderMiniGridEventManager final : public IMiniGridEventManager {
public:
    void Init() override {}
    void OnLevelChange(std::int32_t) override {}
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
};

// The primary PlaceholderOf template has no definition, so this specialisation must be visible
// before Placeholder or Answering is instantiated for the interface.
MZ_PLACEHOLDER_OF(IMiniGridEventManager, PlaceholderMiniGridEventManager);

}  // namespace Orvyn::CoreGame
