#pragma once

#include <cstdint>

#include "board/items/data/collectable_item_data_so.h"
#include "board/items/kinds/event_collectable_item.h"
#include "board/items/kinds/storage_interaction_behaviour.h"
#include "contracts/neighbours/weekly_event_services.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace Orvyn::CoreGame {

// A live event's token item (dog rescue's token, balloon rise's balloon): it merges along its
// chain, is dragged and kept in the storage bar like any item, and a second tap while it is
// selected collects it: the item hides, its tokens fly to the event's target
// (ICoreGameEventAnimationHandler, at most five, to the reward target of its category id), and
// the item leaves the board once the first has landed.
//
// The kinds differ in when the collection is booked. A balloon books at the tap: its points are
// pending in the event's record and the board is saved without it before anything flies, so a
// kill during the flight neither loses the points nor leaves the balloon to be tapped again. A
// dog rescue token books when its first token lands, since its event moves the tokens into the
// goals at once and the bar should fill as they arrive.
//
// While the event does not take the collection (ended, complete, switched off or out of the
// window) a tap collects nothing: the item stays where it is, for the leftover conversion at the
// next board start, rather than leaving the board into a count the event would never apply.
class EventTokenItem : public EventCollectableItem {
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
    void OnPointerSecondClick() override;

    const CollectableItemDataSO* CollectableData() const {
        return dynamic_cast<const CollectableItemDataSO*>(BaseItemDataSO());
    }
    std::int32_t Quantity() const;
    // min(quantity, 5), never below 1.
    static std::int32_t FlyingTokenCount(std::int32_t quantity);
    // The collection is under way (the item hidden, its tokens in the air).
    bool IsBeingCollected() const { return collecting_; }

protected:
    enum class BookingMoment { AtTap, AtFirstArrival };

    void JoinRegistries() override;

    virtual BookingMoment WhenBooked() const = 0;
    // The event takes the collection now.
    virtual bool EventTakesCollection() const = 0;
    virtual void PlayTokenFlight(ICoreGameEventAnimationHandler& flights, const Engine::Vector3& from,
                                 std::int32_t count, NeighbourAction onFirstArrival) = 0;
    // After the booking, once the board is saved without the item.
    virtual void AfterBooked() {}

private:
    // The item's bookkeeping: collected, off its cell, the board saved.
    void Book();
    void FirstArrived();

    StorageInteractionBehaviour storage_;
    bool collecting_ = false;
};

}  // namespace Orvyn::CoreGame
