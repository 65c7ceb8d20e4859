#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/shop/i_shop_variant.h"
#include "engine/json/json_record.h"
#include "foundation/remote_config/base_config.h"

namespace Orvyn::CoreGame::Economy {

struct ShopConfigData {
    std::string ABTestType = "CONTROL";
};
MZ_JSON_RECORD(ShopConfigData, ABTestType)

// The shop's A/B variant, which decides what every real-money pack holds; other features read
// it too. "CONTROL" until a row has been chosen.
class ShopConfig : public Foundation::BaseConfig, public IShopVariant {
public:
    static constexpr const char* kControl = "CONTROL";

    ShopConfig();

    std::vector<ShopConfigData> _configDataList;
    std::optional<ShopConfigData> _shopConfigData;

    // Rows that cannot be read, or no row at all, leave the control variant (logged).
    void Init(const std::string& value) override;
    std::string ShopConfigType() const override { return _shopConfigData ? _shopConfigData->ABTestType : kControl; }

    // The variant of the shop in the scene library; "CONTROL" without one.
    static std::string CurrentType(const KestrunFramework::CustomBehaviour& from);

    void GenerateJSON();
    void LoadFromJSON();
};

}  // namespace Orvyn::CoreGame::Economy
