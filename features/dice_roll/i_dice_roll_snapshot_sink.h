#pragma once

#include <cstdint>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

// The counts of the SDK's periodic snapshot. The scene's dice roll part answers it; the feature
// sits below the analytics and cannot reach its record itself.
class IDiceRollSnapshotSink {
public:
    enum class DiceSource { Core, Event, Gems, IAP };
    // Which dice offer opened: the packs after a roll without dice, the packs by the player's
    // tap, or the dice for gems.
    enum class OfferView { PacksOutOfDice, PacksTapped, Gems };
    // The values are the snapshot's own source numbers.
    enum class NoteSource : std::int32_t { Board = 0, VaultBreach = 1, CashGrab = 2, MysteryCard = 3 };

    virtual ~IDiceRollSnapshotSink() = default;
    virtual void OnDiceRolled(std::int32_t quantity) = 0;
    virtual void OnDiceEarned(DiceSource source, std::int32_t quantity) = 0;
    virtual void OnNotesEarned(NoteSource source, std::int32_t quantity) = 0;
    virtual void OnNotesSpent(std::int32_t quantity) = 0;
    virtual void OnRewardsEarned(const std::vector<Foundation::RewardData>& rewards) = 0;
    virtual void OnOfferViewed(OfferView view) = 0;
    virtual void OnBoardScreenViewed() = 0;
};

}  // namespace Orvyn::Feature::DiceRollEvent
