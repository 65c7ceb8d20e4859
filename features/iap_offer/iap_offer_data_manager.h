#pragma once

#include <optional>
#include <string>

#include "features/iap_offer/iap_offer_player_data.h"

namespace Orvyn::Feature::IAPOffer {

// The saved offers' progress, read once per process: the file "IAPOfferDataManager", else
// (once) the legacy preference "IAPOfferPlayerData", deleted only after its record was written.
// A missing or unreadable record is none; an unreadable file is logged and kept aside.
class IAPOfferDataManager {
public:
    static constexpr const char* kDataId = "IAPOfferDataManager";
    static constexpr const char* kLegacyPrefsKey = "IAPOfferPlayerData";

    // The current record, or a new empty one that is not kept (keep it by SetData).
    static IAPOfferPlayerData GetData();
    // Whether a record is held (loaded, imported or set).
    static bool HasData();
    // Makes the record current and saves it; false while saving is held back (first-time
    // tutorial) or when the write failed.
    static bool SetData(const IAPOfferPlayerData& data);
    // Writes the record as "IAPOfferDataManager"; true only when it was written.
    static bool SaveData(const IAPOfferPlayerData& data);
    // The record as its file text.
    static std::string ToText(const IAPOfferPlayerData& data);
    // A new process (tests).
    static void ResetState();

private:
    static void EnsureDataLoaded();
    static std::optional<IAPOfferPlayerData> Deserialize(const std::string& text);
    static inline bool loaded_ = false;
    static inline std::optional<IAPOfferPlayerData> data_;
};

}  // namespace Orvyn::Feature::IAPOffer
