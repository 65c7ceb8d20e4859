#pragma once

#include <cstdint>
#include <string>

#include "analytics/data/core_game_analytics_data.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Analytics {

class AnalyticsRecord;

// One part of the analytics record's keeping, cut along the record: the spend tallies, the
// level's counters, the currency tracking tables, the snapshot window's views, the live events'
// window records. A part changes the fields it keeps and has the whole record saved through
// `AnalyticsRecord` after every change, as one file holds them all.
class AnalyticsRecordPart : public KestrunFramework::CustomBehaviour {
public:
    // Names the currency tables and the tallies share.
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kGem = "Gem";
    static constexpr const char* kLeaf = "Leaf";
    static constexpr const char* kBubblesAd = "BUBBLES-W2E";
    static constexpr const char* kBubblesGem = "BUBBLES-GEMS";
    static constexpr const char* kCustom = "CUSTOM";

    // Right after the record was read from its file, in the order the parts were added.
    virtual void OnRecordLoaded() {}
    // Once the record is loaded: the part hears what it counts. Once however often it is called.
    virtual void Listen() {}

protected:
    // The record's keeper, or null (one error line for the run); without it the part keeps a
    // detached record of its own that is never saved, so a part alone counts but stores nothing.
    AnalyticsRecord* Record() const;
    CoreGameAnalyticsData& Data();
    const CoreGameAnalyticsData& Data() const;
    TessaraSDKPlayerData& SdkData() { return Data().tessaraSDKPlayerData; }
    const TessaraSDKPlayerData& SdkData() const { return Data().tessaraSDKPlayerData; }
    // The whole record to its file.
    void SaveData();

    // The reward store's balance of a currency, 0 without the store.
    std::int32_t CurrentBalance(const std::string& currencyId) const;
    bool IsCurrencyOrEnergy(const std::string& id) const;

private:
    CoreGameAnalyticsData _detached;
};

}  // namespace Orvyn::Analytics
