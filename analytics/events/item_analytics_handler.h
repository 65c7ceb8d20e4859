/*
 * Declares one handler that stands behind six board and economy interfaces, so item code can
 * report through a narrow interface while the events are shaped in one place. Calls either become
 * events straight away or are forwarded as counts to the analytics record. The handler has no data
 * members of its own: the bubble counts that Bubble_By_Level sends are held by the record. That
 * method is meant for a level's end, where the level reports call it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "analytics/events/analytics_handler_base.h"
#include "board/generators/generator_services.h"
#include "board/items/kinds/i_bubble_services.h"
#include "board/items/kinds/i_collectable_item_analytics.h"
#include "board/items/kinds/i_item_analytics_handler.h"
#include "board/items/kinds/i_special_item_analytics.h"
#include "economy/packages/i_package_analytics_handler.h"

namespace Orvyn::Analytics {

// The board items' events: special items, generator cool-downs, bubbles, wrapped items,
// collectables and packages, and the per-level bubble summary. The counters the board reports
// through the same seams go on to the analytics record's parts.
class ItemAnalyticsHandler : public AnalyticsHandlerBase,
                             public CoreGame::Economy::IPackageAnalyticsHandler,
                             public CoreGame::IGeneratorAnalytics,
                             public CoreGame::ISpecialItemAnalytics,
                             public CoreGame::IItemAnalyticsHandler,
                             public CoreGame::IBubbleAnalytics,
                             public CoreGame::ICollectableItemAnalytics {
public:
    // Levels above this send no bubble summary.
    static constexpr std::int32_t kLastBubbleSummaryLevel = 200;

    // The level comes first in this method and the next two, but last in SpecialItem_Empty.
    void SpecialItem_Open(std::int32_t levelNo, const std::string& itemId) override;
    void SpecialItem_Gem_Spent(std::int32_t levelNo, const std::string& itemId) override;
    void SpecialItem_Timeout(std::int32_t levelNo, const std::string& itemId) override;
    void SpecialItem_Empty(const std::string& itemId, std::int32_t levelNo) override;

    // The cool-down events identify the generator by type and id and carry no level.
    void Source_Cooldown_Start(const std::string& itemType, const std::string& itemId) override;
    void Source_Cooldown_End(const std::string& itemType, const std::string& itemId) override;
    void Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId) override;
    void Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId) override;
    void Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId) override;

    void Bubble_Spawned(const std::string& itemType, const std::string& itemId) override;
    void Bubble_Gem_Spent(const std::string& itemType, const std::string& itemId) override;
    // The extra first argument says how the bubble was claimed. Three strings in a row compile in
    // a wrong order too, so check the order at each call.
    void Bubble_Claimed(const std::string& purchaseType, const std::string& itemType, const std::string& itemId) override;
    // This and the next two are declared without override, so the compiler does not check their
    // signatures against an interface.
    void Bubble_Ad_Watch_Attempt(const std::string& itemType, const std::string& itemId);
    void Bubble_Ad_Success(const std::string& itemType, const std::string& itemId);
    void Bubble_Timeout(const std::string& itemType, const std::string& itemId);

    void WrappedItem_Spawned(const std::string& itemId);
    void WrappedItem_Gem_Spent(const std::string& itemId) override;
    void ColletableItem_Collect(const std::string& itemId, std::int32_t level) override;
    void Package_Purchase(const std::string& itemId, std::int32_t level) override;
    // Takes the level first, the reverse of Package_Purchase above.
    void Package_Empty(std::int32_t level, const std::string& itemId);

    // Two key-value events and four design events with the level's bubble counts.
    void Bubble_By_Level(std::int32_t level);

    // ---- Counters of the analytics record's parts ----
    void OnItemSpawn(const std::string& itemId) override;
    // The two advert counters are keyed by the name of the view, not by an item.
    void OnAdViewShown(const std::string& viewName) override;
    void OnAdButtonClickCount(const std::string& viewName) override;
    // The four bubble counters take the item's level, which is not the player level that
    // Bubble_By_Level expects.
    void BubbleItemSpawnWithGem(std::int32_t itemLevel) override;
    void BubbleItemSpawnWithAd(std::int32_t itemLevel) override;
    void BubbleItemClaimWithGem(std::int32_t itemLevel) override;
    void BubbleItemClaimWithAd(std::int32_t itemLevel) override;

private:
    // The name is given by the caller and is sent as it stands, so each public method fixes its
    // own event name.
    void ItemLevelEvent(const char* name, const std::string& itemId, std::int32_t level);
    void TypeIdEvent(const char* name, const std::string& itemType, const std::string& itemId);
    // Advert count before gem count; both are plain integers, so a swap would compile and exchange
    // the two figures.
    void BubbleSummary(const char* name, std::int32_t level, std::int32_t adCount, std::int32_t gemCount);
};

}  // namespace Orvyn::Analytics
