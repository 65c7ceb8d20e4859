#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "persistence/gameplay/item_player_data.h"

namespace Orvyn::CoreGame {

// The item's record read from a cell's saved text. Text that does not read as the record (the
// engine's JSON utility logs why) gives a fresh record of the asset's id, and a record without
// an id takes the asset's; each with a line naming the kind, so one broken cell costs its own
// state and nothing else.
template <class Record>
Record ReadItemRecord(std::string_view text, const std::string& assetItemId, std::string_view kind) {
    std::optional<Record> read = Persistence::DeserializeItemData<Record>(text);
    if (!read) {
        Engine::Log::Warning(std::string(kind) + ": the saved record of " + assetItemId +
                             " does not read; the item starts afresh");
        Record fresh;
        fresh.itemId = assetItemId;
        return fresh;
    }
    if (read->itemId.empty()) {
        Engine::Log::Warning(std::string(kind) + ": a saved record without an item id; " + assetItemId + " is used");
        read->itemId = assetItemId;
    }
    return *read;
}

}  // namespace Orvyn::CoreGame
