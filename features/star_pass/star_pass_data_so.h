#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "features/star_pass/star_pass_remote_dates_config.h"
#include "features/star_pass/star_pass_slot_data_so.h"
#include "foundation/values/reward_records.h"
#include "purchases/purchase_data/iap_purchase_data_ref.h"

namespace Orvyn::Feature::StarPass {

// The star pass's tunables: the ladders by pass id, the chef pass product with the extra
// rewards its purchase grants, and the switch, unlock level and schedule, which the remote
// configuration (StarPassConfig) replaces at start-up before the pass starts.
class StarPassDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "star_pass/StarPassData";

    std::vector<StarPassSlotDataSo> starPassSlotDataSos;
    CommonPurchaseSystem::IAPPurchaseDataRef iAPPurchaseDataSO;
    std::vector<Foundation::RewardData> iapRewardData;
    bool isEnable = false;
    std::int32_t unlockLevel = 0;
    // In priority order: the first entry running now is the pass.
    std::vector<DailyTask::StarPassRemoteDatesConfig> starPassRemoteDatesConfigs;

    // The first ladder whose id equals passId exactly, or none.
    const StarPassSlotDataSo* GetPassSlotDataSo(const std::string& passId) const;
    // That ladder's cards, or none without such a ladder.
    const std::vector<StarPassCardData>* GetStarPassCardDatas(const std::string& passId) const;

    MZ_JSON_RECORD_INTRUSIVE(StarPassDataSO, starPassSlotDataSos, iAPPurchaseDataSO, iapRewardData, isEnable,
                             unlockLevel, starPassRemoteDatesConfigs)

    static void RegisterType() { Engine::DataAssets::Register<StarPassDataSO>(); }
};

}  // namespace Orvyn::Feature::StarPass
