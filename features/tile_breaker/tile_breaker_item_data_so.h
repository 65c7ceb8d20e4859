#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "features/tile_breaker/tile_breaker_data_records.h"

namespace Orvyn::Feature::TileBreaker {

// The catalogue of hidden items (assets/data/tile_breaker/TileBreakerItemData.json).
class TileBreakerItemDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "tile_breaker/TileBreakerItemData";
    std::vector<TileBreakerItemSpaceData> tileBreakerItemSpaceDataList;

    static void RegisterType();
    // The first entry of the id; null without one.
    const TileBreakerItemSpaceData* GetTileBreakerItemSpaceDataById(TileBreakerItemId id) const;
};
MZ_JSON_RECORD(TileBreakerItemDataSO, tileBreakerItemSpaceDataList)

}  // namespace Orvyn::Feature::TileBreaker
