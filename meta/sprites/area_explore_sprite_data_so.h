#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::MetaGame {

// One area's pictures for the area list, the area-unlock view, the to-do popup and the
// completion popup, downloaded at the area id followed by "ExploreSpriteData". The sprites
// are ids of the sprite catalogue. areaName is authored but not shown: the views show the
// localised term AreaSpriteHandler::GetAreaName gives.
class AreaExploreSpriteDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kTypeTag = "AreaExploreSpriteDataSO";

    std::string areaName;
    // The area before restoration, and restored.
    std::string areaEmptySprite;
    std::string areaCompleteSprite;

    MZ_JSON_RECORD_INTRUSIVE(AreaExploreSpriteDataSO, areaName, areaEmptySprite, areaCompleteSprite)

    static void RegisterType();
};

}  // namespace Orvyn::MetaGame
