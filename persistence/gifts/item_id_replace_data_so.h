#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::Persistence {

// One replacement: an item id that left the catalogue and the id that takes its place.
struct ItemIdReplaceData {
    std::string itemId;
    std::string replaceItemId;
};
MZ_JSON_RECORD(ItemIdReplaceData, itemId, replaceItemId)

// The item id replacements of the board's catalogue (content).
class ItemIdReplaceDataSO : public Engine::DataAsset {
public:
    std::vector<ItemIdReplaceData> itemIdReplaceDatas;

    // The replacement of the first entry for the id; the id itself when none matches.
    std::string GetReplaceItemId(const std::string& itemId) const {
        for (const ItemIdReplaceData& entry : itemIdReplaceDatas)
            if (entry.itemId == itemId) return entry.replaceItemId;
        return itemId;
    }

    MZ_JSON_RECORD_INTRUSIVE(ItemIdReplaceDataSO, itemIdReplaceDatas)
};

}  // namespace Orvyn::Persistence
