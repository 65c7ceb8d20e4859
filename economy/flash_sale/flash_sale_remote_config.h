#pragma once

#include <string>
#include <vector>

#include "economy/flash_sale/flash_sale_records.h"
#include "engine/core/ref.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::DailyDeals {

class FlashSaleDataSelector;

// The flash sale's A/B test ("None", "Control", "AB1") and the order-driven variant's settings
// (one JSON object). Init hands both to the sale's selector: the player's variant, and the
// settings, which the selector checks again before it builds from them.
class FlashSaleRemoteConfig : public Foundation::BaseConfig {
public:
    FlashSaleRemoteConfig();

    FlashSaleAB1Data flashSaleAB1Data;
    // The selector to configure; the scene's one when none is set.
    Engine::Ref<FlashSaleDataSelector> selector;

    // A text that is not such an object keeps the settings as they were, with an error line; a
    // price or stock below 1 is refused with a warning and the default text's entry used;
    // settings that do not fit are kept, with a warning, and the variant falls back to control
    // at each draw.
    void Init(const std::string& configString) override;
    static std::vector<std::string> GetABTestType() { return {"None", "Control", "AB1"}; }

    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame::DailyDeals
