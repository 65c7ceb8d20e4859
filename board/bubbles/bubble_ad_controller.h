#pragma once

#include <cstdint>

#include "board/bubbles/bubble_ad_config_data_so.h"
#include "contracts/neighbours/board_services.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"

namespace Orvyn::CoreGame {

// The bubble adverts watched in the current window, kept across restarts.
struct BubbleAdPlayerData {
    std::int32_t dailyBubbleAdsWatched = 0;
    // Start of the window, in Unix seconds of the device's UTC clock; 0 before the first one.
    double adCapStartTime = 0;
};
MZ_JSON_RECORD(BubbleAdPlayerData, dailyBubbleAdsWatched, adCapStartTime)

// Answers which item levels may spawn bubbles and offer bubble adverts for the player's cohort
// (days since the first start, payer or not), and caps the bubble adverts per window of
// adCapDuration minutes; a window that has run out starts again at the next question. One in
// the main scene, initialised by the start-up once the saved data is in.
class BubbleAdController : public KestrunFramework::CustomBehaviour, public IBubbleAdController {
public:
    static constexpr const char* kPrefKey = "BubbleAdDataPrefKey";
    // Minutes of the window when no cohort applies.
    static constexpr float kDefaultAdCapDuration = 24;

    Engine::Ref<BubbleAdConfigDataSO> bubbleAdConfigDataSO;

    void Init() override;

    // None without the data asset.
    const BubbleCohortWiseData* GetCurrentCohortConfig() const;
    // The payer or non-payer limits of the current cohort; none without a cohort.
    const BubbleCohortData* GetCurrentCohortData() const;
    std::int32_t GetDaysSinceInstall() const;
    bool IsPayingUser() const;

    void ResetAdCapIfNeeded();
    bool IsAdCapPeriodOver() const;
    float GetAdCapDuration() const;
    std::int32_t GetRemainingBubbleAds();
    bool IsEligibleForTier(std::int32_t itemTier);
    // False without a cohort: with no cohorts no bubble spawns at all.
    bool CanSpawnBubbleForTier(std::int32_t itemTier) const;
    void OnBubbleAdWatched();
    void SaveData() const;

    const BubbleAdPlayerData& PlayerData() const { return data_; }

private:
    static double NowUnixSeconds();

    Foundation::PersistantVariable<BubbleAdPlayerData> prefs_{kPrefKey, BubbleAdPlayerData{}};
    BubbleAdPlayerData data_;
};

}  // namespace Orvyn::CoreGame
