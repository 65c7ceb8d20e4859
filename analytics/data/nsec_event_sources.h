#pragma once

#include <cstdint>

namespace Orvyn::Analytics {

// Where the live events' counted tokens came from; the values are what the callers pass.
enum class DiceRollDiceEarnSource : std::int32_t { Core = 0, Event = 1, IAP = 2, Gems = 3 };
enum class DiceRollNotesEarnSource : std::int32_t { Board = 0, VaultBreach = 1, CashGrab = 2, Card = 3 };
enum class DiceRollIapOfferViewSource : std::int32_t { OutOfDiceFlow = 0, UserTriggered = 1 };
enum class MSBItemEarnSource : std::int32_t { CoreOrders = 0, Discovery = 1, IAP = 2 };
enum class MineBoardToolEarnSource : std::int32_t { CoreOrders = 0, Discovery = 1, IAP = 2 };

}  // namespace Orvyn::Analytics
