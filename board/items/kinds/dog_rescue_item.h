#pragma once

#include <cstdint>

#include "board/items/data/collectable_item_data_so.h"
#include "board/items/kinds/event_collectable_item.h"
#include "board/items/kinds/recorded_core_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// The dog rescue event's token: it merges along its chain, is dragged and kept in the storage
// bar like any item, and a second tap while it is selected collects it: the item hides, its
// tokens fly to the event's bar (ICoreGameEventAnimationHandler, at most five, to the reward
// target of its category id), and when the first lands its quantity becomes the event's pending
// tokens, moved into the goals at once, and the item leaves the board.
//
// While the event does not run (ended, complete, switched off or out of the window) a tap
// collects nothing: the token stays where it is, for the leftover conversion at the next board
// start, rather than leaving the board into a count the event would never apply.
class DogRescueItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::DogRescueCollectable,
                                              EventCollectableItem> {
public:
    static constexpr std::int32_t kMaxFlyingTokens = 5;
    static constexpr float kTokenSpread = 0.5f;
    static constexpr const char* kDescription = "Token level {0}. Tap to  collect {1} Tokens";

    // ---- Set on the template ----
    // Shown on the last item of its chain.
    Engine::Ref<Engine::GameObject> _maxTick;

    void SetSprite() override;
    void SetInfoView() override;
    void OnEnterStorage() override { storage_.OnEnterStorage(*this); }
    void OnExitStorage() override { storage_.OnExitStorage(*this); }
    void OnWrongDrop() override { storage_.OnWrongDrop(*this); }
    // Adds the quantity to the event's pending tokens and reports the collection.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    const CollectableItemDataSO* CollectableData() const {
        return dynamic_cast<const CollectableItemDataSO*>(asset_.get());
    }
    std::int32_t Quantity() const;
    // min(quantity, 5), never below 1.
    static std::int32_t FlyingTokenCount(std::int32_t quantity);
    // The collection is under way (the item hidden, its tokens in the air).
    bool IsBeingCollected() const { return collecting_; }

protected:
    void JoinRegistries() override;

private:
    // The first token landed: the item's bookkeeping, then it goes.
    void Collected();

    StorageInteractionBehaviour storage_;
    bool collecting_ = false;
};

}  // namespace Orvyn::CoreGame
