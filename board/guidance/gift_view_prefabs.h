#pragma once

#include "engine/scene/transform.h"

namespace Orvyn::CoreGame {

class CharacterGiftView;
class RewardSelectionView;

// The board's reward surfaces: the gift stack's button and the mystery box's reward choice.
struct GiftViewPrefabs {
    static constexpr int kRewardSelectionEntries = 3;

    // The gift stack, hidden until the board session shows the queue, on a screen canvas of its
    // own at the sorting order given: in the board bar's free middle, left of centre.
    static CharacterGiftView* BuildCharacterGiftView(Engine::Transform* parent, int sortingOrder);
    // The popup, inactive, on a screen canvas of its own at the sorting order given.
    static RewardSelectionView* BuildRewardSelectionView(Engine::Transform* parent, int sortingOrder);
};

}  // namespace Orvyn::CoreGame
