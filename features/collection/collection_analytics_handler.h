#pragma once

#include <cstdint>
#include <string>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Collections {

class ICollectionAnalytics;

// The collection's events, sent through the ICollectionAnalytics of the scene library.
class CollectionAnalyticsHandler : public KestrunFramework::CustomBehaviour {
public:
    // "Rewards" for a pack counted from a reward, "Shop" for a bought one.
    static constexpr const char* kPurchaseRewards = "Rewards";
    static constexpr const char* kPurchaseShop = "Shop";
    static constexpr const char* kCardNew = "New";
    static constexpr const char* kCardDuplicate = "Duplicate";

    // The count in decimal below 6, "5+" from 6 on.
    static std::string WildCardCountValue(std::int32_t count);

    void Collection_WildCard_Collected(std::int32_t totalWildCards);
    void Collection_WildCard_Used(std::int32_t wildCardsLeft);
    void Collection_Albums_Completed(const std::string& albumId);
    void Collection_Card_Collected(const std::string& cardKind);
    void Collection_Pack_Collect(const std::string& purchaseType, const std::string& packId);
    void Collection_Reward_Claimed(const std::string& albumId);

    // Set by tests and the scene builder; else found in the library on first use.
    ICollectionAnalytics* analytics = nullptr;

private:
    ICollectionAnalytics* Analytics();
};

}  // namespace Orvyn::Collections
