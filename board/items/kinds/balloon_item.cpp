/*
 * Connects the balloon to its event: it tells the base whether the event is running, hands over
 * the points, reports the collection and starts the token flight. The event and both analytics
 * services are looked up separately, so a missing one does not hold back the others.
 */
#include "board/items/kinds/balloon_item.h"

#include "board/items/kinds/i_balloon_item_analytics.h"
#include "board/items/kinds/i_collectable_item_analytics.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame {

bool BalloonItem::EventTakesCollection() const {
    const auto* event = FindOne<IBalloonRiseHandler>();
    return event && event->IsEventRunning();
}

void BalloonItem::CollectItem() {
    if (!ml()) return;
    if (auto* event = FindOne<IBalloonRiseHandler>()) event->OnCollectItem(Quantity());
    if (auto* analytics = FindOne<ICollectableItemAnalytics>()) {
        const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
        // Without a level source the report carries level 0.
        analytics->ColletableItem_Collect(ItemId(), levels ? levels->CurrentCoreGameLevel() : 0);
    }
    if (auto* analytics = FindOne<IBalloonItemAnalytics>()) analytics->BalloonFlight_Balloon_Collected(ItemId());
}

void BalloonItem::PlayTokenFlight(ICoreGameEventAnimationHandler& flights, const Engine::Vector3& from,
                                  std::int32_t count, NeighbourAction onFirstArrival) {
    // asset_ must be set by now, as it is read unchecked; the arrival callback is handed on by
    // move.
    flights.PlayBalloonRiseEventTokenCollectionAnimation(asset_->categoryId, from, count, kTokenSpread,
                                                         std::move(onFirstArrival));
}

}  // namespace Orvyn::CoreGame
