#pragma once

#include <cstdint>

namespace Orvyn::CoreGame {

class BaseItem;

// What the board's energy spenders ask of the energy system, which arrives with the energy
// (GameEnergyHandler). Found in the scene library; ItemEnergy answers without one.
class IEnergyHandler {
public:
    virtual ~IEnergyHandler() = default;
    virtual bool HaveEnoughEnergy(std::int32_t count) const = 0;
    // The out-of-energy flow.
    virtual void NotHaveEnoughEnergy() = 0;
};

// The energy questions of a board item. Without an energy system the reward store's balance
// answers, and a shortage opens the store's shortage offer for energy.
struct ItemEnergy {
    static bool HaveEnoughEnergy(const BaseItem& item, std::int32_t count);
    static void NotHaveEnoughEnergy(const BaseItem& item);
};

}  // namespace Orvyn::CoreGame
