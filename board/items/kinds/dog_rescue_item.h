#pragma once

#include <cstdint>

#include "board/items/kinds/event_token_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The dog rescue event's token: when the first of its flying tokens lands its quantity becomes
// the event's pending tokens, moved into the goals at once, and the item leaves the board.
class DogRescueItem : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::DogRescueCollectable,
                                              EventTokenItem> {
public:
    // Adds the quantity to the event's pending tokens and reports the collection.
    void CollectItem() override;

protected:
    BookingMoment WhenBooked() const override { return BookingMoment::AtFirstArrival; }
    bool EventTakesCollection() const override;
    void PlayTokenFlight(ICoreGameEventAnimationHandler& flights, const Engine::Vector3& from, std::int32_t count,
                         NeighbourAction onFirstArrival) override;
    void AfterBooked() override;
};

}  // namespace Orvyn::CoreGame
