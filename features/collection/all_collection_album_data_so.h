#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "features/collection/collection_album_data_so.h"

namespace Orvyn::Collections {

// The root of the collection's data: the albums in display order, the cost of a wild card and
// where the system unlocks. Read from its shipped JSON and checked when it loads
// (collection_data_check.h).
class AllCollectionAlbumDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "collection/AllCollectionAlbumData";

    std::int32_t wildCardPointCost = 0;
    // "A" followed by the area number.
    std::string unlockAtAreaID;
    // Id of the conversation played before the tutorial's first pack; empty plays none.
    std::string conversationDataSO;
    std::vector<CollectionAlbumDataSO> collectionAlbumsList;

    // The first album of the id, or null.
    const CollectionAlbumDataSO* GetAlbumData(const std::string& albumId) const;
    const std::vector<CollectionAlbumDataSO>& GetAlbumsList() const { return collectionAlbumsList; }

    MZ_JSON_RECORD_INTRUSIVE(AllCollectionAlbumDataSO, wildCardPointCost, unlockAtAreaID, conversationDataSO,
                             collectionAlbumsList)

    static void RegisterType() { Engine::DataAssets::Register<AllCollectionAlbumDataSO>(); }
};

}  // namespace Orvyn::Collections
