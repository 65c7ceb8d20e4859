#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "features/collection/album_card_data.h"
#include "features/collection/base_album_unlock_condition.h"
#include "features/collection/collection_json_adapters.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Collections {

// One album: its cards in display order and the rewards a complete album pays once.
struct CollectionAlbumDataSO {
    std::string albumId;
    // Text table term of the album's name.
    std::string albumName;
    // Sprite catalogue key of the thumbnail.
    std::string albumThumb;
    // Null reads as locked, so an album whose condition did not load is never offered.
    std::shared_ptr<BaseAlbumUnlockCondition> unlockCondition;
    std::vector<AlbumCardData> albumCards;
    std::vector<Foundation::RewardData> albumRewards;

    bool IsLocked() const { return !unlockCondition || unlockCondition->IsLocked(); }
    // The first card of the id, or null.
    const AlbumCardData* GetCardData(const std::string& cardId) const;
    void AlbumToastMessage(std::string& text, std::vector<std::string>& parameters) const;
};
MZ_JSON_RECORD(CollectionAlbumDataSO, albumId, albumName, albumThumb, unlockCondition, albumCards, albumRewards)

}  // namespace Orvyn::Collections
