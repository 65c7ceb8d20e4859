#pragma once

#include <string>

#include "board/items/capabilities/i_mergeable_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "engine/anim/animator.h"
#include "engine/routine/routine.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame {

class Cell;

// An item sealed in a wrapping: it cannot be dragged, an equal item still merges with it, and
// the player may pay its asset's wrappedUnlockCost to turn it into the plain item of its id on
// the spot, which also opens the boxes beside it.
class WrapedItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Wrapped>,
                   public IMergeableItem {
public:
    static constexpr const char* kDescriptionStart = "Open the wrap to get ";
    static constexpr const char* kDescriptionEnd = " now.";

    // ---- Set on the template: the opening effect ----
    Engine::Ref<Engine::Animator> animator;
    std::string animationName = "Open";
    float animationWaitTime = 0.5f;

    void Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void LoadItem(const std::string& data, Engine::Ref<CoreGame::BaseItemDataSO> asset) override;
    void SetInfoView() override;
    void UnlockItem();
    // The store's answer to the unlock: paid, or refused with its shortage offer open.
    void OnItemPurchaseCurrency(bool status);

    const Foundation::RewardData& UnlockCost() const { return unlockCost_; }
    bool IsOpening() const { return static_cast<bool>(opening_); }

private:
    // The wrapping plays its opening; the wrapped item then goes.
    Engine::Routine PlayItemOpenAnimation(Engine::Ref<Cell> cell);
    void SubtractRewardValueResponse(Cell* cell);

    Foundation::RewardData unlockCost_;
    Engine::Coroutine opening_;
};

}  // namespace Orvyn::CoreGame
