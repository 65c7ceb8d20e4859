/*
 * Links a token's collection to the dog rescue event, through hooks that EventTokenItem calls
 * while it handles a tap.
 */
#include "board/items/kinds/dog_rescue_item.h"

#include "board/items/kinds/i_collectable_item_analytics.h"
#include "foundation/conditions/i_core_game_level_source.h"

namespace Orvyn::CoreGame {

bool DogRescueItem::EventTakesCollection() const {
    const auto* event = FindOne<IDogRescueEventHandler>();
    return event && event->IsEventRunning();
}

// Runs inside Book once the first token lands. The level is reported as 0 when no level source is
// found.
void DogRescueItem::CollectItem() {
    if (!ml()) return;
    if (auto* event = FindOne<IDogRescueEventHandler>()) event->IncreaseRemainingProgress(Quantity());
    if (auto* analytics = FindOne<ICollectableItemAnalytics>()) {
        const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
        analytics->ColletableItem_Collect(ItemId(), levels ? levels->CurrentCoreGameLevel() : 0);
    }
}

void DogRescueItem::PlayTokenFlight(ICoreGameEventAnimationHandler& flights, const Engine::Vector3& from,
                                    std::int32_t count, NeighbourAction onFirstArrival) {
    flights.PlayDogRescueEventTokenCollectionAnimation(asset_->categoryId, from, count, kTokenSpread,
                                                       std::move(onFirstArrival));
}

// Called after the cell is cleared and the board saved, so the tokens added by CollectItem move on
// only once the item has left the board.
void DogRescueItem::AfterBooked() {
    if (auto* event = FindOne<IDogRescueEventHandler>()) event->AddProgressToEventIfNeeded();
}

}  // namespace Orvyn::CoreGame
