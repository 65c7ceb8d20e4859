#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/values/reward_records.h"

namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}

namespace Orvyn::CoreGame::Plugin::Ad {

// The interstitial rules. A new record has every number 0, every flag false and no reward.
struct InterstitialControllerConfigData {
    // Interstitials start once the calendar day count is above this.
    std::int32_t daysToWaitForInterstitial = 0;
    // Pauses, in seconds of real time.
    std::int32_t delayBetweenInterstitialAds = 0;
    std::int32_t delayBetweenRewardedVideoAndInterstitial = 0;
    std::int32_t delayBeforeSessionFirstInterstitial = 0;
    bool triggerMeta = false;
    bool triggerOrderServe = false;
    bool triggerOutOfEnergy = false;
    bool triggerLevelComplete = false;
    // Not read.
    bool canGiveRewardForAD = false;
    // Reward tokens of the advert break.
    std::string rewards;
    // Lowest main-board level for interstitials.
    std::int32_t unlockLevel = 0;
    // Not read.
    bool canDisplayToPayingUser = false;
    bool canDisplayToNonPayingUser = false;
};

// The SDK's runtime data under "game_it_ads_cd": each value is optional.
struct InterstitialAdSdkRuntimeConfigData {
    std::optional<std::int32_t> daysToWaitForInterstitial;
    std::optional<std::int32_t> delayInSecondsBetweenInterstitialAds;
    std::optional<std::int32_t> delayInSecondsBetweenRewardedVideoAndInterstitial;
    std::optional<std::int32_t> delayInSecondsBeforeSessionFirstInterstitial;
    std::optional<bool> triggerMeta;
    std::optional<bool> triggerOrderServe;
    std::optional<bool> triggerOutOfEnergy;
    std::optional<bool> triggerLevelComplete;
    std::optional<std::string> rewards;
    std::optional<std::int32_t> unlockLevel;

    bool HasAnyValue() const;
    // A new rule record with every present value copied in.
    InterstitialControllerConfigData ToConfigData() const;
};

// Reads the interstitial rules from the SDK's runtime data. Until a read succeeds every access
// reads again (the SDK may deliver its data later in the run); after that the rules are fixed.
// Two text forms are accepted: a JSON object of the keys (also nested under the key
// "game_it_ads_cd"), or entries of key=value joined by ':'. Keys match without regard to case.
class InterstitialAdSdkRuntimeConfig {
public:
    static constexpr const char* RuntimeConfigId = "game_it_ads_cd";

    // Reward tokens split by the separator (the content's reward parser, wired by the scene).
    using RewardParser = std::function<std::vector<Foundation::RewardData>(std::string_view text, char separator)>;
    RewardParser rewardParser;

    // The rules and the advert break's reward; `from` finds the A/B handler for the log.
    const InterstitialControllerConfigData& ConfigData(const KestrunFramework::CustomBehaviour& from);
    const std::optional<Foundation::RewardData>& AdRewardData(const KestrunFramework::CustomBehaviour& from);
    bool IsInitialized() const { return _isInitialized; }

    // Either text form; none when no value is present.
    static std::optional<InterstitialAdSdkRuntimeConfigData> Parse(std::string_view text);
    // The first valid reward of the text: split by '#', or by '*' when that gives none.
    std::optional<Foundation::RewardData> FirstReward(std::string_view rewards) const;
    // The rules as JSON, for the log.
    static std::string ToJson(const InterstitialControllerConfigData& data);

private:
    void EnsureRead(const KestrunFramework::CustomBehaviour& from);

    bool _isInitialized = false;
    InterstitialControllerConfigData _configData;
    std::optional<Foundation::RewardData> _adRewardData;
};

}  // namespace Orvyn::CoreGame::Plugin::Ad
