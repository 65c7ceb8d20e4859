#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "features/collection/collection_album_data_so.h"
#include "meta/dialogue/conversation_data_so.h"

namespace Orvyn::Collections {

// The root of the collection's data: the albums in display order, the cost of a wild card and
// where the system unlocks. Read from its shipped JSON (collection_data_loader.h).
struct AllCollectionAlbumDataSO {
    std::int32_t wildCardPointCost = 0;
    // "A" followed by the area number.
    std::string unlockAtAreaID;
    // Played before the tutorial's first pack; null plays none.
    Engine::Ref<MetaGame::DialogSystem::ConversationDataSO> conversationDataSO;
    std::vector<CollectionAlbumDataSO> collectionAlbumsList;

    // The first album of the id, or null.
    const CollectionAlbumDataSO* GetAlbumData(const std::string& albumId) const;
    const std::vector<CollectionAlbumDataSO>& GetAlbumsList() const { return collectionAlbumsList; }
};

}  // namespace Orvyn::Collections
