#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::Analytics {

// What the business event needs of one store product (editor data): the last three values are
// passed to the event as they are; the name is a label for whoever edits the rows.
struct BusinessEventMapping {
    std::string IapId;
    std::string name;
    std::string itemType;
    std::string itemId;
    std::string cardType;
};
MZ_JSON_RECORD(BusinessEventMapping, IapId, name, itemType, itemId, cardType)

// The rows of every product the game sells, for every shop variant's id (content,
// "assets/data/analytics/business_event_mappings.json").
class BusinessEventMappingDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "analytics/business_event_mappings";

    std::vector<BusinessEventMapping> businessEventMappings;

    MZ_JSON_RECORD_INTRUSIVE(BusinessEventMappingDataSO, businessEventMappings)
};

}  // namespace Orvyn::Analytics
