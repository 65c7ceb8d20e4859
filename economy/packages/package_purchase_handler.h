#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/neighbours/economy_services.h"
#include "economy/packages/package_purchase_data.h"
#include "engine/core/connection.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame::Economy {

// The daily counts of the shop's packages, saved under "PackagePurchaseData" as a JSON array
// of {itemId, purchaseCount}. They start again on the first start of a day and at every local
// midnight while the game runs.
class PackagePurchaseHandler : public KestrunFramework::CustomBehaviour, public IPackagePurchaseHandler {
public:
    static constexpr std::string_view PrefsKey = "PackagePurchaseData";

    // Registers its fan-out rows.
    void Awake() override;

    std::shared_ptr<PackagePurchaseDataSO> _packagePurchaseDataSO = std::make_shared<PackagePurchaseDataSO>();

    void Init() override;
    // The package's record; a package without one gets a zero record, saved.
    PackagePurchasePlayerData GetPlayerDataAccordingToItem(const std::string& itemId);
    // One more bought today.
    void AddPurchase(const std::string& itemId);
    void SaveData();
    void ResetPlayerData();
    std::shared_ptr<PackagePurchaseDataSO> GetPackageCategoryDataSO() const { return _packagePurchaseDataSO; }
    void OnDayChange() { ResetPlayerData(); }
    const std::vector<PackagePurchasePlayerData>& PlayerDatas() const { return _packagePlayerDatasList; }

    void OnEnable() override;
    void OnDisable() override;

private:
    PackagePurchasePlayerData& RecordOf(const std::string& itemId);

    std::vector<PackagePurchasePlayerData> _packagePlayerDatasList;
    Foundation::PersistantVariable<std::string> _currentPurchaseData{std::string(PrefsKey)};
    Engine::ScopedConnection dayChange_;
};

}  // namespace Orvyn::CoreGame::Economy
