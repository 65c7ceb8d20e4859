#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "features/treasure_hunt/treasure_hunt_data.h"
#include "features/treasure_hunt/treasure_hunt_set_data_so.h"
#include "purchases/purchase_data/base_purchase_data_so.h"
#include "purchases/purchase_data/purchase_data_ref.h"

namespace Orvyn::Feature::TreasureHunt {

// The purchase data of one purchase type: a free, advert, currency or store purchase.
struct TreasureHuntPurchaseData {
    TreasureHuntPurchaseType treasureHuntPurchaseType = TreasureHuntPurchaseType::Free;
    CommonPurchaseSystem::PurchaseDataRef basePurchaseDataSO;
};
MZ_JSON_RECORD(TreasureHuntPurchaseData, treasureHuntPurchaseType, basePurchaseDataSO)

// The treasure hunt's data: the switch, the unlock level and the refresh hour (the remote
// configuration writes these three before the handler starts), the candidate set lists by
// their addresses in priority order with the default list, and the purchase data of each type.
class TreasureHuntAllSetSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "treasure_hunt/TreasureHuntAllSet";

    bool isEnable = false;
    std::int32_t unlockAt = 8;
    // The offer ends, and the next set starts, at this hour after the current day's midnight.
    std::int32_t refreshInterval = 24;
    std::vector<std::string> _treasureHuntSetDataSO;
    std::string _defaultTreasureHuntSetDataSO;
    std::vector<TreasureHuntPurchaseData> treasureHuntPurchaseData;

    // Lists made in code stand before the addresses (a test's own sets).
    std::vector<Engine::Ref<TreasureHuntSetDataSO>> setLists;
    Engine::Ref<TreasureHuntSetDataSO> defaultSetList;

    static void RegisterType();

    // The first candidate whose condition passes, else the default list.
    Engine::Ref<TreasureHuntSetDataSO> GetCurrantEventGoalData() const;
    // The first candidate with the id, else the default list.
    Engine::Ref<TreasureHuntSetDataSO> GetCurrantEventGoalData(const std::string& dataId) const;
    // The purchase data of the first entry of the type; null without one.
    const CommonPurchaseSystem::BasePurchaseDataSO* GetPurchaseDataSO(TreasureHuntPurchaseType type) const;

private:
    std::vector<Engine::Ref<TreasureHuntSetDataSO>> Candidates() const;
    Engine::Ref<TreasureHuntSetDataSO> Default() const;
};
MZ_JSON_RECORD(TreasureHuntAllSetSO, isEnable, unlockAt, refreshInterval, _treasureHuntSetDataSO,
               _defaultTreasureHuntSetDataSO, treasureHuntPurchaseData)

}  // namespace Orvyn::Feature::TreasureHunt
