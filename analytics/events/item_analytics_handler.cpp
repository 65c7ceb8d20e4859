/*
 * Shapes the board items' events and passes the board's counts on. Most event methods go through
 * one of two helpers, ItemLevelEvent for an item with a level and TypeIdEvent for an item type
 * with an id, so events of one kind carry the same keys. Counter methods send nothing: they look
 * up the matching part of the analytics record and forward the call. Bubble_By_Level closes the
 * loop by reading the collected bubble counts back and sending them as summaries.
 */
#include "analytics/events/item_analytics_handler.h"

#include "analytics/events/analytics_neighbours.h"
#include "contracts/analytics/common_analytics_constants.h"

namespace Orvyn::Analytics {

using C = CommonAnalyticsConstants;

// Takes the id before the level, while several public methods take the level first, so those
// callers swap their arguments on the way in.
void ItemAnalyticsHandler::ItemLevelEvent(const char* name, const std::string& itemId, std::int32_t level) {
    Send(name, {{C::ITEM_ID, itemId}, {C::LEVEL_NO, Number(level)}});
}

// Carries no level. An event that needs one has to use ItemLevelEvent or its own Send.
void ItemAnalyticsHandler::TypeIdEvent(const char* name, const std::string& itemType, const std::string& itemId) {
    Send(name, {{C::ITEM_TYPE, itemType}, {C::ITEM_ID, itemId}});
}

void ItemAnalyticsHandler::SpecialItem_Open(std::int32_t levelNo, const std::string& itemId) {
    ItemLevelEvent("SpecialItem_Open", itemId, levelNo);
}
void ItemAnalyticsHandler::SpecialItem_Gem_Spent(std::int32_t levelNo, const std::string& itemId) {
    ItemLevelEvent("SpecialItem_Gem_Spent", itemId, levelNo);
}
void ItemAnalyticsHandler::SpecialItem_Timeout(std::int32_t levelNo, const std::string& itemId) {
    ItemLevelEvent("SpecialItem_Timeout", itemId, levelNo);
}
// The id comes first here, unlike in the three special item methods above.
void ItemAnalyticsHandler::SpecialItem_Empty(const std::string& itemId, std::int32_t levelNo) {
    ItemLevelEvent("SpecialItem_Empty", itemId, levelNo);
}

void ItemAnalyticsHandler::Source_Cooldown_Start(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Source_Cooldown_Start", itemType, itemId);
}
void ItemAnalyticsHandler::Source_Cooldown_End(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Source_Cooldown_End", itemType, itemId);
}
void ItemAnalyticsHandler::Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Source_Cooldown_Gem_Spent", itemType, itemId);
}
void ItemAnalyticsHandler::Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Source_Cooldown_Ad_Attempt", itemType, itemId);
}
void ItemAnalyticsHandler::Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Source_Cooldown_Ad_Success", itemType, itemId);
}

void ItemAnalyticsHandler::Bubble_Spawned(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Bubble_Spawned", itemType, itemId);
}
void ItemAnalyticsHandler::Bubble_Gem_Spent(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Bubble_Gem_Spent", itemType, itemId);
}
// Builds its own parameter list because it adds the purchase type, which TypeIdEvent has no place
// for.
void ItemAnalyticsHandler::Bubble_Claimed(const std::string& purchaseType, const std::string& itemType,
                                          const std::string& itemId) {
    Send("Bubble_Claimed", {{C::PURCHASETYPE, purchaseType}, {C::ITEM_TYPE, itemType}, {C::ITEM_ID, itemId}});
}
void ItemAnalyticsHandler::Bubble_Ad_Watch_Attempt(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Bubble_Ad_Watch_Attempt", itemType, itemId);
}
void ItemAnalyticsHandler::Bubble_Ad_Success(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Bubble_Ad_Success", itemType, itemId);
}
void ItemAnalyticsHandler::Bubble_Timeout(const std::string& itemType, const std::string& itemId) {
    TypeIdEvent("Bubble_Timeout", itemType, itemId);
}

void ItemAnalyticsHandler::WrappedItem_Spawned(const std::string& itemId) { Send("WrappedItem_Spawned", {{C::ITEM_ID, itemId}}); }
void ItemAnalyticsHandler::WrappedItem_Gem_Spent(const std::string& itemId) {
    Send("WrappedItem_Gem_Spent", {{C::ITEM_ID, itemId}});
}
// The spelling is part of the event name that is sent. Correcting it would start a new event,
// apart from the data gathered under this one.
void ItemAnalyticsHandler::ColletableItem_Collect(const std::string& itemId, std::int32_t level) {
    ItemLevelEvent("ColletableItem_Collect", itemId, level);
}
void ItemAnalyticsHandler::Package_Purchase(const std::string& itemId, std::int32_t level) {
    ItemLevelEvent("Package_Purchase", itemId, level);
    // The design event is keyed by the item only; the level travels just in the key-value event
    // above.
    Design(DesignId("Package_Purchase", {itemId}));
}
void ItemAnalyticsHandler::Package_Empty(std::int32_t level, const std::string& itemId) {
    ItemLevelEvent("Package_Empty", itemId, level);
}

// Sends one key-value event with both counts, then one design event per count. The design ids hold
// the level and the kind, and the count itself goes in as the event's value, so counts from
// different players share one id.
void ItemAnalyticsHandler::BubbleSummary(const char* name, std::int32_t level, std::int32_t adCount,
                                         std::int32_t gemCount) {
    const std::string levelText = Number(level);
    Send(name, {{C::LEVEL_NO, levelText}, {C::AD, Number(adCount)}, {C::GEM, Number(gemCount)}});
    Design(DesignId(name, {levelText, C::AD}), static_cast<float>(adCount));
    Design(DesignId(name, {levelText, C::GEM}), static_cast<float>(gemCount));
}

void ItemAnalyticsHandler::Bubble_By_Level(std::int32_t level) {
    // The limit is inclusive: level 200 still sends its summaries and 201 sends none.
    if (level > kLastBubbleSummaryLevel) return;
    const auto* counters = FindOne<ILevelAnalyticsCounters>();
    // With no counters found, default counts are used and the events still go out. The counts are
    // taken once, so both summaries describe the same moment.
    const LevelBubbleCounts counts = counters ? counters->LevelBubbleCounters() : LevelBubbleCounts{};
    // Example: with 3 bubbles spawned with an ad and 1 with gems at level 12, this call sends 3
    // and 1 for level 12. The next call does the same for the claimed ones.
    BubbleSummary("Bubble_Spawned_By_Level", level, counts.spawnedWithAd, counts.spawnedWithGem);
    BubbleSummary("Bubble_Claimed_By_Level", level, counts.claimedByAd, counts.claimedWithGem);
}

// The record's part is looked up on each call, so nothing has to be wired beforehand. A count
// reported while the part cannot be found is dropped, not queued.
void ItemAnalyticsHandler::OnItemSpawn(const std::string& itemId) {
    if (auto* counters = FindOne<IBoardAnalyticsCounters>()) counters->OnItemSpawn(itemId);
}
// Advert views are counted in a different part of the record from the board's items.
void ItemAnalyticsHandler::OnAdViewShown(const std::string& viewName) {
    if (auto* counters = FindOne<IAdViewAnalyticsCounters>()) counters->OnAdViewShown(viewName);
}
void ItemAnalyticsHandler::OnAdButtonClickCount(const std::string& viewName) {
    if (auto* counters = FindOne<IAdViewAnalyticsCounters>()) counters->OnAdButtonClickCount(viewName);
}
// Only raises a counter. The Bubble_Spawned event is a separate call, so the caller has to make
// both for the event and the summary to agree.
void ItemAnalyticsHandler::BubbleItemSpawnWithGem(std::int32_t itemLevel) {
    if (auto* counters = FindOne<IBoardAnalyticsCounters>()) counters->BubbleItemSpawnWithGem(itemLevel);
}
void ItemAnalyticsHandler::BubbleItemSpawnWithAd(std::int32_t itemLevel) {
    if (auto* counters = FindOne<IBoardAnalyticsCounters>()) counters->BubbleItemSpawnWithAd(itemLevel);
}
// The same split holds for claims: Bubble_Claimed sends the event, and this call feeds the count.
void ItemAnalyticsHandler::BubbleItemClaimWithGem(std::int32_t itemLevel) {
    if (auto* counters = FindOne<IBoardAnalyticsCounters>()) counters->BubbleItemClaimWithGem(itemLevel);
}
void ItemAnalyticsHandler::BubbleItemClaimWithAd(std::int32_t itemLevel) {
    if (auto* counters = FindOne<IBoardAnalyticsCounters>()) counters->BubbleItemClaimWithAd(itemLevel);
}

}  // namespace Orvyn::Analytics
