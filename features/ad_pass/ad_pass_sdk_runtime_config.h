#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/ad_pass/ad_pass_data_so.h"
#include "features/ad_pass/ad_pass_runtime_config_data.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/ab_test.h"

namespace Orvyn::Feature::AdPass {

// The advert pass's configuration by the SDK's experiment "game_ad_pass": the variant "AB<n>"
// names the runtime-data key "game_ad_pass_var<n>", whose value (JSON or colon form) writes the
// roads, cooldowns, milestones, unlock values and product into the data asset. Any failure
// switches the pass off until the next application, with one warning; the control variant has
// no key, so its players never see the pass. A missing product only removes the purchase.
class AdPassSdkRuntimeConfig : public KestrunFramework::CustomBehaviour {
public:
    static constexpr std::size_t kMaxRewardCount = AdPassDataSO::kMaxRewardCount;
    static constexpr const char* kDefaultConfigString =
        "unlockLevel=2:unlockDay=2:isEnable=0:autoOpenCounter=1:iapType=IAP_0_99:rewardRoadItems=4.5_1_1&7.4_1_1&6.4_"
        "1_1&6.1_1_1&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2&6.4_1_2:rewardRoadCooldowns=10&20&30&40&50&60&70&80&90&"
        "100:weeklyAdsMilestones=10$20$30:weeklyAdsRewards=4.5_1_1&7.4_1_1&6.4_1_1";

    std::string adPassABTestId = "game_ad_pass";
    Foundation::ABTestConfigIDType abTestConfigIDType = Foundation::ABTestConfigIDType::TSSDK;
    std::string runtimeConfigKeyPrefix = "game_ad_pass_var";
    std::int32_t editorVariantCount = 3;
    // Kept for authoring; never applied.
    std::string defaultConfigString = kDefaultConfigString;
    // The data of the last successful application.
    AdPassRuntimeConfigData configData;

    // Diagnostics of the last application.
    bool LastApplyUsedSdkData() const { return lastApplyUsedSdkData_; }
    const std::string& LastAppliedSource() const { return lastAppliedSource_; }
    const std::string& LastSelectedVariant() const { return lastSelectedVariant_; }
    const std::string& LastRuntimeConfigKey() const { return lastRuntimeConfigKey_; }
    const std::string& RuntimeConfigKey() const { return lastRuntimeConfigKey_; }

    void ApplyConfig(AdPassDataSO* adPassDataSO);

    // ---- The parts, public for their callers' tests ----
    // "AB<n>" (any case, n > 0) gives the prefix and n; none otherwise.
    static std::optional<std::string> TryGetRuntimeKeyForVariant(const std::string& variant, const std::string& prefix);
    // JSON first, else the colon form; none for a blank or invalid value.
    static std::optional<AdPassRuntimeConfigData> TryParseConfig(const std::string& value);
    static std::optional<AdPassRuntimeConfigData> TryParseColonSeparatedPayload(const std::string& value);
    static bool IsConfigValid(const AdPassRuntimeConfigData& data);
    // The parsed lists into the asset; false (the asset untouched) when a list is empty.
    // The roads held to their ranges over the asset's entries (each refusal logged once).
    static void HoldToRanges(const AdPassDataSO& asset, std::vector<Foundation::RewardData>& rewards,
                             std::vector<std::int32_t>& cooldowns, std::vector<AdPassWeeklyRewardData>& weekly);
    static bool TryApplyConfigData(const AdPassRuntimeConfigData& data, AdPassDataSO& asset);
    // The integers of the list, parts that are none skipped.
    static std::vector<std::int32_t> ParseIntList(const std::string& text, char separator);
    static std::vector<AdPassWeeklyRewardData> GetWeeklyRewardData(const AdPassRuntimeConfigData& data);
    // The data in the colon form, for the log.
    static std::string GetConfigPayload(const AdPassRuntimeConfigData& data);

private:
    std::string ResolveVariant();
    void DisableAdPass(AdPassDataSO& asset, const std::string& message);

    bool lastApplyUsedSdkData_ = false;
    std::string lastAppliedSource_ = "Existing";
    std::string lastSelectedVariant_;
    std::string lastRuntimeConfigKey_;
};

}  // namespace Orvyn::Feature::AdPass
