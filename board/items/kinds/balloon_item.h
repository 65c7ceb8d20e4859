#pragma once

#include <cstdint>

#include "board/items/kinds/event_token_item.h"
#include "board/items/kinds/recorded_core_item.h"

namespace Orvyn::CoreGame {

// The balloon rise event's collectable: energy spent on the board brings it, and a second tap
// while it is selected books its points as the event's pending points (applied when the event's
// popup next animates its road) before its tokens fly to the board's balloon widget.
class BalloonItem
    : public RecordedCoreItem<Persistence::BaseItemPlayerData, CoreGame::ItemType::Balloon, EventTokenItem> {
public:
    // Hands the points to the event and reports the collection.
    void CollectItem() override;

protected:
    BookingMoment WhenBooked() const override { return BookingMoment::AtTap; }
    bool EventTakesCollection() const override;
    void PlayTokenFlight(ICoreGameEventAnimationHandler& flights, const Engine::Vector3& from, std::int32_t count,
                         NeighbourAction onFirstArrival) override;
};

}  // namespace Orvyn::CoreGame
