#pragma once

#include <memory>
#include <vector>

#include "economy/packages/package_purchase_data.h"
#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"

namespace Orvyn::CoreGame::Economy {

// The shop's package list as it ships: which board packages are sold, how many a day, and for
// what. The content payload decides from which level each one shows.
class PackagePurchaseAsset : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "economy/packages";

    std::vector<PackagePurchaseData> normalPackagePurchaseDatas;
    MZ_JSON_RECORD_INTRUSIVE(PackagePurchaseAsset, normalPackagePurchaseDatas)

    static void Register();
    // The shipped list for the purchase handler; an empty list (logged) when the file is missing.
    static std::shared_ptr<PackagePurchaseDataSO> LoadShipped();
};

}  // namespace Orvyn::CoreGame::Economy
