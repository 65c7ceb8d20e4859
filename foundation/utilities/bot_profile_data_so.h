#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"

namespace Orvyn::Foundation {

// The names and pictures of the bots a player races against. botImages holds sprite ids of the
// sprite registry, by the same index as botNames; the races decide which index is whose.
class BotProfileDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> botNames;
    std::vector<std::string> botImages;

    // Empty when the asset has no entry at the index: a missing name or picture is drawn blank
    // rather than read past the list.
    std::string GetBotName(std::size_t index) const { return index < botNames.size() ? botNames[index] : std::string(); }
    std::string GetBotImage(std::size_t index) const {
        return index < botImages.size() ? botImages[index] : std::string();
    }

    MZ_JSON_RECORD_INTRUSIVE(BotProfileDataSO, botNames, botImages)

    static void RegisterType() { Engine::DataAssets::Register<BotProfileDataSO>(); }
};

}  // namespace Orvyn::Foundation
