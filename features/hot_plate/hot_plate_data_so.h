#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "features/hot_plate/hot_plate_types.h"

namespace Orvyn::Feature::HotPlate {

// Hot plate's editor data; the remote configuration overwrites the enable flag, unlock level,
// both run prices, the reset hour and the revive prices once at start-up, before the manager
// initialises. The round table is authored as CSV text (`csvRoundData`); an asset without a
// stored round list reads it when it loads.
class HotPlateDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "hot_plate/HotPlateData";

    bool isEnable = false;
    std::int32_t unlockAtLevel = 0;
    // Hour of the day (0-23, game clock) after which the day's free run is available.
    std::int32_t hotplateDayResetHour = 0;
    std::int32_t replayTicketPrice = 1;
    std::int32_t replayGemPrice = 10;
    std::int32_t numberOfSafeRoundsWhenPurchasedUsingTicket = 0;
    std::int32_t numberOfSafeRoundsWhenPurchasedUsingGem = 0;
    std::int32_t minFishCount = 0;
    // Also the counter value at which the fish is forced.
    std::int32_t maxFishCount = 0;
    // The first, second, ... gem revive of a run; the last repeats.
    std::vector<std::int32_t> gemRevivePriceList;
    std::vector<HotPlateRoundData> hotPlateRoundDataList;
    // In priority order; the default stands in when none applies.
    std::vector<HotPlateRewardSetDataSO> _hotPlateRewardSetDataSOs;
    HotPlateRewardSetDataSO _defaultRewardDataSO;
    std::string csvRoundData;

    static void RegisterType();
    void OnLoaded() override;

    // The first row of the round, or null.
    const HotPlateRoundData* GetHotPlateRoundData(std::int32_t roundNumber) const;
    // The first configuration whose condition passes, else the default.
    const HotPlateRewardSetDataSO* GetCurrantEventGoalData() const;
    void ParseCSV();
    static std::vector<HotPlateRoundData> ParseCSV(std::string_view text);
    // "normal", "Lucky", "Safe" and "Final", exactly; anything else is Normal.
    static HotPlateRoundType GetRoundType(std::string_view text);
    std::int32_t GetRandomFishCount(Engine::RandomSource& random) const;
    std::int32_t RoundCount() const { return static_cast<std::int32_t>(hotPlateRoundDataList.size()); }
};
MZ_JSON_RECORD(HotPlateDataSO, isEnable, unlockAtLevel, hotplateDayResetHour, replayTicketPrice, replayGemPrice,
               numberOfSafeRoundsWhenPurchasedUsingTicket, numberOfSafeRoundsWhenPurchasedUsingGem, minFishCount,
               maxFishCount, gemRevivePriceList, hotPlateRoundDataList, _hotPlateRewardSetDataSOs,
               _defaultRewardDataSO, csvRoundData)

}  // namespace Orvyn::Feature::HotPlate
