/*
 * Turns the collection's moments into named events with one or two key and value pairs and passes
 * them to the analytics sink. Each event method gets the sink through Analytics() and drops the
 * event silently when there is none, so callers need not test for it.
 */
#include "features/collection/collection_analytics_handler.h"

#include "features/collection/i_collection_analytics.h"

namespace Orvyn::Collections {

namespace {

constexpr const char* kTotalWildCardCount = "TotalWildCardCount";
constexpr const char* kAlbumId = "AlbumID";

}  // namespace

// 5 gives "5" and 6 gives "5+", so exactly five stays apart from more than five.
std::string CollectionAnalyticsHandler::WildCardCountValue(std::int32_t count) {
    return count < 6 ? std::to_string(count) : std::string("5+");
}

// Keeps a found sink for the later events. A failed search is not remembered, so the next event
// searches again. The pointer is not owned: the sink must outlive its use here.
ICollectionAnalytics* CollectionAnalyticsHandler::Analytics() {
    if (analytics == nullptr) analytics = FindOne<ICollectionAnalytics>();
    return analytics;
}

void CollectionAnalyticsHandler::Collection_WildCard_Collected(std::int32_t totalWildCards) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_WildCard_Collected", kTotalWildCardCount,
                                  WildCardCountValue(totalWildCards), {}, {}, true);
}

void CollectionAnalyticsHandler::Collection_WildCard_Used(std::int32_t wildCardsLeft) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_WildCard_Used", kTotalWildCardCount, WildCardCountValue(wildCardsLeft),
                                  {}, {}, false);
}

void CollectionAnalyticsHandler::Collection_Albums_Completed(const std::string& albumId) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_Albums_Completed", kAlbumId, albumId, {}, {}, true);
}

void CollectionAnalyticsHandler::Collection_Card_Collected(const std::string& cardKind) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_Card_Collected", "CardType", cardKind, {}, {}, true);
}

// The only event with a second pair; the others pass it empty.
void CollectionAnalyticsHandler::Collection_Pack_Collect(const std::string& purchaseType, const std::string& packId) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_Pack_Collect", "PurchaseType", purchaseType, "PackID", packId, false);
}

void CollectionAnalyticsHandler::Collection_Reward_Claimed(const std::string& albumId) {
    if (auto* sink = Analytics())
        sink->SendCollectionEvent("Collection_Reward_Claimed", kAlbumId, albumId, {}, {}, false);
}

}  // namespace Orvyn::Collections
