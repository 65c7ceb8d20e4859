#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::MetaGame {

// One variant of a decor item as the option selection view shows it.
struct OptionData {
    // Sprite id of the thumbnail.
    std::string thumbnail;
};
MZ_JSON_RECORD(OptionData, thumbnail)

// The variants of a decor item with options; element i describes option i.
class DecoreOptionDataSO : public Engine::DataAsset {
public:
    std::vector<OptionData> optionDatas;
    MZ_JSON_RECORD_INTRUSIVE(DecoreOptionDataSO, optionDatas)
};

}  // namespace Orvyn::MetaGame
