/*
 * Fetches the advert pass's settings for the player's AB-test variant and writes them into the
 * data asset, or switches the pass off when any step fails. ApplyConfig drives it: variant,
 * runtime key, fetched text, parsed record, then the asset. Text is accepted as a JSON object or
 * as "key=value" sections, and both forms must pass IsConfigValid. The lists inside are turned
 * into rewards, cooldowns and milestones only afterwards, and are held to ranges against what the
 * asset still contains, so the asset is written last. The "last..." fields record how the latest
 * run ended.
 */
#include "features/ad_pass/ad_pass_sdk_runtime_config.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>

#include "content/formats/common_reward_parser.h"
#include "content/formats/text_pieces.h"
#include "content/levels/ts_sdk_content.h"
#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "foundation/remote_config/remote_value.h"

namespace Orvyn::Feature::AdPass {

namespace {

namespace Text = CoreGame::TextPieces;

// The text is cut at this separator before keys and values are told apart, so in the colon form no
// value can contain ':'. A value may contain '=', because only the first one in a section divides
// it.
constexpr char kSectionSeparator = ':';
constexpr char kKeyValueSeparator = '=';
constexpr char kRewardSeparator = '&';
constexpr char kCooldownSeparator = '&';
constexpr char kWeeklyMilestoneSeparator = '$';
constexpr std::string_view kVariantPrefix = "AB";
constexpr const char* kLog = "[AdPassSdkRuntimeConfig] ";

// The sizes are compared first because the three-iterator std::equal would otherwise read past the
// end of a shorter b. The casts are needed since std::tolower is undefined for negative char
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const char* IdTypeName(Foundation::ABTestConfigIDType type) {
    return type == Foundation::ABTestConfigIDType::TSSDK ? "TSSDK" : "None";
}

// Blank text gives an empty list, which TryApplyConfigData later treats as an invalid
// configuration.
std::vector<Foundation::RewardData> ParseRewards(const std::string& text) {
    if (Text::IsBlank(text)) return {};
    return CoreGame::CommonRewardParser::ParseRewardStringToList(text, kRewardSeparator, true);
}

// One "key=value" section into the data; false when a number does not read. Unknown keys are
// ignored, so a newer configuration's extra fields do not switch the pass off.
bool TryApplyPayloadField(std::string_view key, std::string_view value, AdPassRuntimeConfigData& data,
                          std::vector<std::string>& seen) {
    // Each table pairs a key with the address of its field in data, so a new number or text field
    // needs a row here besides its member in the record.
    const std::pair<std::string_view, std::int32_t*> numbers[] = {{"unlockLevel", &data.unlockLevel},
                                                                  {"unlockDay", &data.unlockDay},
                                                                  {"isEnable", &data.isEnable},
                                                                  {"autoOpenCounter", &data.autoOpenCounter}};
    for (const auto& [name, field] : numbers) {
        if (!SameIgnoringCase(key, name)) continue;
        const std::optional<std::int32_t> number = Text::ParseInt(value);
        if (!number) return false;
        *field = *number;
        // The table's spelling is recorded, not the payload's, so the exact search for required
        // keys also finds a key written as "UNLOCKLEVEL".
        seen.emplace_back(name);
        return true;
    }
    const std::pair<std::string_view, std::string*> texts[] = {{"iapType", &data.iapType},
                                                               {"rewardRoadItems", &data.rewardRoadItems},
                                                               {"rewardRoadCooldowns", &data.rewardRoadCooldowns},
                                                               {"weeklyAdsMilestones", &data.weeklyAdsMilestones},
                                                               {"weeklyAdsRewards", &data.weeklyAdsRewards}};
    for (const auto& [name, field] : texts) {
        if (!SameIgnoringCase(key, name)) continue;
        *field = std::string(value);
        seen.emplace_back(name);
        return true;
    }
    return true;
}

}  // namespace

// Every exit leaves a consistent outcome: without an asset the source stays "Existing", a failure
// ends in DisableAdPass, and success ends as "SDK". A failed run changes only the enable flag and
// the product selection; the roads and unlock values from before stay in the asset.
void AdPassSdkRuntimeConfig::ApplyConfig(AdPassDataSO* adPassDataSO) {
    lastAppliedSource_ = "Existing";
    lastApplyUsedSdkData_ = false;
    lastSelectedVariant_.clear();
    lastRuntimeConfigKey_.clear();
    if (!adPassDataSO) return;
    AdPassDataSO& asset = *adPassDataSO;
    // Cleared before the first check that can fail, so a pass that ends up disabled keeps no store
    // product from an earlier run.
    asset.ClearSelectedIAPPurchaseDataSO();

    const std::string variant = ResolveVariant();
    lastSelectedVariant_ = variant;
    const std::optional<std::string> key = TryGetRuntimeKeyForVariant(variant, runtimeConfigKeyPrefix);
    if (!key) {
        DisableAdPass(asset, "AdPassSdkRuntimeConfig disabled Ad Pass because variant " + variant +
                                 " has no runtime config key.");
        return;
    }
    lastRuntimeConfigKey_ = *key;

    std::string value;
    try {
        // Without a runtimes component the value stays empty and takes the same path as an empty
        // answer, which disables the pass.
        if (const auto* runtimes = FindOne<CoreGame::ITsSdkRuntimes>()) value = runtimes->GetRuntimeData(*key);
        Engine::Log::Info(std::string(kLog) + "fetched SDK runtime config for key " + *key + ": " + value);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string(kLog) + "failed to fetch SDK runtime config for key " + *key + ": " +
                             error.what());
        // The log call sits inside the try as well, so value may already be filled when an
        // exception arrives; clearing it makes every exception end in the blank check below.
        value.clear();
    }
    if (Text::IsBlank(value)) {
        DisableAdPass(
            asset, "AdPassSdkRuntimeConfig disabled Ad Pass because SDK runtime data is empty for key " + *key + ".");
        return;
    }
    const std::optional<AdPassRuntimeConfigData> parsed = TryParseConfig(value);
    // The order matters: the asset is touched only once the text has parsed, and
    // TryApplyConfigData itself writes nothing when it returns false.
    if (!parsed || !TryApplyConfigData(*parsed, asset)) {
        DisableAdPass(
            asset, "AdPassSdkRuntimeConfig disabled Ad Pass because SDK runtime data is invalid for key " + *key + ".");
        return;
    }
    configData = *parsed;
    lastApplyUsedSdkData_ = true;
    lastAppliedSource_ = "SDK";
    // A configuration with isEnable 0 is valid: its roads are applied and the source reads "SDK",
    // but the pass is off. A colon payload that omits the key ends the same way, as the field
    // starts at 0.
    asset.isEnable = parsed->isEnable == 1;
    Engine::Log::Info(std::string(kLog) + "Applied SDK runtime config for key " + *key + ", AB test [" + variant +
                      "]: " + GetConfigPayload(*parsed));
}

// Returns an empty name without a handler or a test id, which yields no runtime key and so
// switches the pass off.
std::string AdPassSdkRuntimeConfig::ResolveVariant() {
    auto* handler = FindOne<Foundation::IABTestHandler>();
    if (!handler || Text::IsBlank(adPassABTestId)) return {};
    // A test the handler does not know is registered before its type is asked for. With
    // editorVariantCount 3 the variants are None, CONTROL, AB1, AB2 and AB3, each added once.
    if (!handler->HasABTest(adPassABTestId)) {
        Foundation::ABTest test{adPassABTestId, {}};
        const auto add = [&test](const std::string& name) {
            for (const KestrunFramework::ComponentId& known : test.variants)
                if (known.stringId == name) return;
            test.variants.emplace_back(name);
        };
        // These two names carry no "AB" number, so TryGetRuntimeKeyForVariant gives them no key
        // and a player in either has the pass disabled.
        add("None");
        add("CONTROL");
        for (std::int32_t n = 1; n <= editorVariantCount; ++n) add(std::string(kVariantPrefix) + std::to_string(n));
        handler->AddABTest(test);
    }
    const std::string variant = handler->GetABTestType(adPassABTestId, abTestConfigIDType);
    Engine::Log::Info(std::string(kLog) + "AB test [" + variant + "] for id " + adPassABTestId + " using " +
                      IdTypeName(abTestConfigIDType) + ".");
    return variant;
}

// Only the flag is lowered; rewards, cooldowns and milestones stay as they were. A blank message
// disables without a log line.
void AdPassSdkRuntimeConfig::DisableAdPass(AdPassDataSO& asset, const std::string& message) {
    asset.isEnable = false;
    lastAppliedSource_ = "Disabled";
    if (!Text::IsBlank(message)) Engine::Log::Warning(message);
}

// The key is the trimmed prefix followed by the variant's number: variant "ab3" with prefix "Road"
// gives "Road3". "AB" alone, "AB0" and "CONTROL" give none. The number is printed from its parsed
// value, not copied from the text.
std::optional<std::string> AdPassSdkRuntimeConfig::TryGetRuntimeKeyForVariant(const std::string& variant,
                                                                              const std::string& prefix) {
    if (Text::IsBlank(variant) || Text::IsBlank(prefix)) return std::nullopt;
    const std::string_view trimmed = Text::Trim(variant);
    if (trimmed.size() <= kVariantPrefix.size() ||
        !SameIgnoringCase(trimmed.substr(0, kVariantPrefix.size()), kVariantPrefix))
        return std::nullopt;
    const std::optional<std::int32_t> number = Text::ParseInt(trimmed.substr(kVariantPrefix.size()));
    if (!number || *number <= 0) return std::nullopt;
    return std::string(Text::Trim(prefix)) + std::to_string(*number);
}

std::optional<AdPassRuntimeConfigData> AdPassSdkRuntimeConfig::TryParseConfig(const std::string& value) {
    if (Text::IsBlank(value)) return std::nullopt;
    const std::string_view trimmed = Text::Trim(value);
    // Only an object can be the JSON form; the colon form is not tried as JSON, which would log
    // a read error for every ordinary colon payload.
    if (trimmed.front() == '{') {
        std::optional<AdPassRuntimeConfigData> json = Engine::EngineJson::FromJson<AdPassRuntimeConfigData>(trimmed);
        // A JSON object that does not read or breaks a rule falls through to the colon parser,
        // which returns none unless it finds all its required "key=value" sections.
        if (json && IsConfigValid(*json)) return json;
    }
    return TryParseColonSeparatedPayload(std::string(trimmed));
}

// Reads text such as "unlockLevel=5:unlockDay=0:rewardRoadCooldowns=30&60". Malformed sections are
// skipped, whereas a known number field that does not read rejects the whole payload. If a key is
// repeated, its last value stays.
std::optional<AdPassRuntimeConfigData> AdPassSdkRuntimeConfig::TryParseColonSeparatedPayload(const std::string& value) {
    AdPassRuntimeConfigData data;
    std::vector<std::string> seen;
    bool anyPart = false;
    for (std::string_view part : Text::Split(value, kSectionSeparator)) {
        if (part.empty()) continue;
        anyPart = true;
        if (Text::IsBlank(part)) continue;
        const std::size_t equals = part.find(kKeyValueSeparator);
        // Sections with no '=', no key or no value are passed over. "iapType=" therefore leaves
        // the type empty, which is allowed, while "unlockDay=" counts as missing and fails the
        // required check.
        if (equals == std::string_view::npos || equals == 0 || equals == part.size() - 1) continue;
        const std::string_view key = Text::Trim(part.substr(0, equals));
        const std::string_view fieldValue = Text::Trim(part.substr(equals + 1));
        if (key.empty() || fieldValue.empty()) continue;
        if (!TryApplyPayloadField(key, fieldValue, data, seen)) return std::nullopt;
    }
    if (!anyPart) return std::nullopt;
    // Presence is tracked separately because a missing unlockLevel would otherwise look like a
    // deliberate 0. isEnable, autoOpenCounter and iapType are optional and keep their defaults of
    // 0, 1 and empty.
    for (const char* required : {"unlockLevel", "unlockDay", "rewardRoadItems", "rewardRoadCooldowns",
                                 "weeklyAdsMilestones", "weeklyAdsRewards"})
        if (std::find(seen.begin(), seen.end(), required) == seen.end()) return std::nullopt;
    if (!IsConfigValid(data)) return std::nullopt;
    return data;
}

// Checks only number ranges and that the list texts are not blank. Cooldowns given as "x" pass
// here and are refused in TryApplyConfigData, where they parse to an empty list.
bool AdPassSdkRuntimeConfig::IsConfigValid(const AdPassRuntimeConfigData& data) {
    return (data.isEnable == 0 || data.isEnable == 1) && data.unlockLevel >= 0 && data.unlockDay >= 0 &&
           data.autoOpenCounter >= 0 && !Text::IsBlank(data.rewardRoadItems) &&
           !Text::IsBlank(data.rewardRoadCooldowns) && !Text::IsBlank(data.weeklyAdsMilestones) &&
           !Text::IsBlank(data.weeklyAdsRewards);
}

// All or nothing for the configuration's values: everything is parsed into local lists first, and
// both returns of false come before the first change to the asset.
bool AdPassSdkRuntimeConfig::TryApplyConfigData(const AdPassRuntimeConfigData& data, AdPassDataSO& asset) {
    std::vector<Foundation::RewardData> rewards = ParseRewards(data.rewardRoadItems);
    std::vector<std::int32_t> cooldowns = ParseIntList(data.rewardRoadCooldowns, kCooldownSeparator);
    std::vector<AdPassWeeklyRewardData> weekly = GetWeeklyRewardData(data);
    if (rewards.empty() || cooldowns.empty() || weekly.empty()) return false;
    // Must run before the new lists are moved in, because it takes replacements from the lists the
    // asset holds now. Those may come from an earlier successful apply.
    HoldToRanges(asset, rewards, cooldowns, weekly);
    // Checked again since range holding can remove entries: a single reward of quantity 0 against
    // an asset with no rewards leaves an empty road.
    if (rewards.empty() || cooldowns.empty() || weekly.empty()) return false;
    // An unmatched product type does not fail the configuration. The pass still runs, with no
    // product selected and so no purchase offered.
    if (!asset.TrySelectIAPPurchaseDataSO(data.iapType))
        Engine::Log::Warning(
            "AdPassSdkRuntimeConfig disabled Ad Pass IAP button because no configured IAP binding matches IAP type " +
            data.iapType + ".");
    asset.unlockLevel = data.unlockLevel;
    asset.unlockDay = data.unlockDay;
    asset.autoOpenCounter = data.autoOpenCounter;
    // The cap is applied after out-of-range entries were dropped, so those do not use up places.
    // The size test keeps resize from padding a shorter road with empty rewards.
    if (rewards.size() > kMaxRewardCount) rewards.resize(kMaxRewardCount);
    asset.rewards = std::move(rewards);
    asset.adCooldownSeconds = std::move(cooldowns);
    asset.weeklyRewardData = std::move(weekly);
    return true;
}

// Each list is judged on its own and replaced by index. With quantities 5, 0, 7 and a single
// reward in the asset, index 1 has no counterpart, so the road becomes 5, 7 and the last reward
// moves up one place.
void AdPassSdkRuntimeConfig::HoldToRanges(const AdPassDataSO& asset, std::vector<Foundation::RewardData>& rewards,
                                          std::vector<std::int32_t>& cooldowns,
                                          std::vector<AdPassWeeklyRewardData>& weekly) {
    // A reward that grants nothing or hands out the economy, a negative wait and a milestone of
    // no advert each take the asset's entry of their place, or are left out without one.
    const Foundation::RemoteValueRange amount = Foundation::kGrantedAmountRange;
    const auto sound = [&](const Foundation::RewardData& reward) {
        return reward.quantity >= amount.minimum && reward.quantity <= amount.maximum;
    };
    const auto warn = [](const std::string& what, bool kept) {
        Engine::Log::Warning(std::string(kLog) + what + (kept ? "; the data asset's is kept" : "; it is left out"));
    };
    std::vector<Foundation::RewardData> keptRewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (sound(rewards[i])) {
            keptRewards.push_back(rewards[i]);
            continue;
        }
        const bool own = i < asset.rewards.size();
        warn("rewardRoadItems[" + std::to_string(i) + "] gives " + std::to_string(rewards[i].quantity) + " of " +
                 rewards[i].rewardId.stringId + " (from 1 to " + std::to_string(amount.maximum) + ")",
             own);
        if (own) keptRewards.push_back(asset.rewards[i]);
    }
    rewards = std::move(keptRewards);
    std::vector<std::int32_t> keptCooldowns;
    for (std::size_t i = 0; i < cooldowns.size(); ++i) {
        // A cooldown of 0 is accepted and means no wait after that advert.
        if (cooldowns[i] >= 0) {
            keptCooldowns.push_back(cooldowns[i]);
            continue;
        }
        const bool own = i < asset.adCooldownSeconds.size();
        warn("rewardRoadCooldowns[" + std::to_string(i) + "] is " + std::to_string(cooldowns[i]) + " (below 0)", own);
        if (own) keptCooldowns.push_back(asset.adCooldownSeconds[i]);
    }
    cooldowns = std::move(keptCooldowns);
    std::vector<AdPassWeeklyRewardData> keptWeekly;
    for (std::size_t i = 0; i < weekly.size(); ++i) {
        // Milestone and reward are judged as a pair: if either is out of range, both are replaced
        // by the asset's pair of that index, so a milestone is not joined to another entry's
        // reward.
        if (weekly[i].milestone >= 1 && sound(weekly[i].reward)) {
            keptWeekly.push_back(weekly[i]);
            continue;
        }
        const bool own = i < asset.weeklyRewardData.size();
        warn("weekly milestone " + std::to_string(i) + " (" + std::to_string(weekly[i].milestone) + " adverts, " +
                 std::to_string(weekly[i].reward.quantity) + " of " + weekly[i].reward.rewardId.stringId +
                 ") is out of range (1 advert or more, 1 to " + std::to_string(amount.maximum) + " of a reward)",
             own);
        if (own) keptWeekly.push_back(asset.weeklyRewardData[i]);
    }
    weekly = std::move(keptWeekly);
}

// Pieces that do not read as a number are dropped without failing the list: "30&x&60" gives 30 and
// 60. The result can therefore be shorter than the text suggests, or empty.
std::vector<std::int32_t> AdPassSdkRuntimeConfig::ParseIntList(const std::string& text, char separator) {
    std::vector<std::int32_t> numbers;
    if (Text::IsBlank(text)) return numbers;
    for (std::string_view part : Text::Split(text, separator))
        if (const std::optional<std::int32_t> number = Text::ParseInt(part)) numbers.push_back(*number);
    return numbers;
}

// Milestones and rewards are joined by position up to the shorter list, so three milestones with
// two rewards give two entries. They keep the order of the text; nothing is sorted here.
std::vector<AdPassWeeklyRewardData> AdPassSdkRuntimeConfig::GetWeeklyRewardData(const AdPassRuntimeConfigData& data) {
    const std::vector<std::int32_t> milestones = ParseIntList(data.weeklyAdsMilestones, kWeeklyMilestoneSeparator);
    const std::vector<Foundation::RewardData> rewards = ParseRewards(data.weeklyAdsRewards);
    std::vector<AdPassWeeklyRewardData> weekly;
    for (std::size_t i = 0; i < std::min(milestones.size(), rewards.size()); ++i)
        weekly.push_back(
            {milestones[i], Foundation::RewardData(rewards[i].rewardId, rewards[i].quantity, rewards[i].duration)});
    return weekly;
}

// Writes the record back in the colon form for the log, whichever form it arrived in. Empty fields
// are written too, as "iapType=", which the colon parser skips.
std::string AdPassSdkRuntimeConfig::GetConfigPayload(const AdPassRuntimeConfigData& data) {
    const std::pair<const char*, std::string> fields[] = {{"unlockLevel", std::to_string(data.unlockLevel)},
                                                          {"unlockDay", std::to_string(data.unlockDay)},
                                                          {"isEnable", std::to_string(data.isEnable)},
                                                          {"autoOpenCounter", std::to_string(data.autoOpenCounter)},
                                                          {"iapType", data.iapType},
                                                          {"rewardRoadItems", data.rewardRoadItems},
                                                          {"rewardRoadCooldowns", data.rewardRoadCooldowns},
                                                          {"weeklyAdsMilestones", data.weeklyAdsMilestones},
                                                          {"weeklyAdsRewards", data.weeklyAdsRewards}};
    std::string payload;
    for (const auto& [key, value] : fields) {
        if (!payload.empty()) payload += kSectionSeparator;
        payload += std::string(key) + kKeyValueSeparator + value;
    }
    return payload;
}

}  // namespace Orvyn::Feature::AdPass
