#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/items/data/collectable_item_data_so.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame {

// The collectables' quantities as the remote configuration sets them: one entry per level of
// each currency's chain.
struct CollectableItemConfigData {
    std::vector<std::int32_t> coinsQuantity;
    std::vector<std::int32_t> energyQuantity;
    std::vector<std::int32_t> gemsQuantity;
    std::vector<std::int32_t> xpQuantity;
};
MZ_JSON_RECORD(CollectableItemConfigData, coinsQuantity, energyQuantity, gemsQuantity, xpQuantity)

// The remote configuration of the collectables' quantities. A currency whose array does not
// hold exactly one entry per asset keeps the quantities its assets were authored with; a value
// that cannot be read changes nothing; a quantity below 1 is refused with a warning and that
// level keeps its own.
class CollectableItemConfig : public Foundation::BaseConfig {
public:
    static constexpr const char* kDefaultRemoteKey = "CollectableItemConfig";

    CollectableItemConfig() { remoteConfingID = kDefaultRemoteKey; }

    // ---- Editor data ----
    // One asset per chain level, in level order.
    std::vector<Engine::Ref<CollectableItemDataSO>> coinsItemDataSOs;
    std::vector<Engine::Ref<CollectableItemDataSO>> energyItemDataSOs;
    std::vector<Engine::Ref<CollectableItemDataSO>> gemsItemDataSOs;
    std::vector<Engine::Ref<CollectableItemDataSO>> xpItemDataSOs;

    CollectableItemConfigData configData;

    void Init(const std::string& value) override;
    void FillRemoteData();

    // Editor helpers: the assets' quantities as the default text, and back.
    void GenerateJSON();
    void LoadFromJSON();
    // The assets' current quantities as a configuration.
    CollectableItemConfigData AuthoredData() const;
};

}  // namespace Orvyn::CoreGame
