/*
 * Turns the SDK's runtime text into the interstitial rules and the advert break's reward. Both
 * accessors go through EnsureRead, which fetches the text, has Parse fill a record of optional
 * values, drops negative numbers, and only then fills the gaps with defaults and picks the reward.
 * One key table drives both text readers, the presence test and the range check, so they agree on
 * names and types. The first successful read fixes the result; until then each access fetches
 * again and leaves the default rules, which keep every trigger off.
 */
#include "purchases/adverts/interstitial_ad_sdk_runtime_config.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/remote_config/ab_test.h"
#include "foundation/remote_config/remote_value.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"

namespace Orvyn::CoreGame::Plugin::Ad {

namespace {

using Engine::JsonDetail::Json;
using Data = InterstitialAdSdkRuntimeConfigData;

constexpr std::string_view kLogPrefix = "[InterstitialAdSdkRuntimeConfig] ";

// One key of the runtime data and how its value is read.
struct Key {
    std::string_view name;
    // Exactly one of these three member pointers is set per row, and it decides the value's type.
    // The code tests number, then flag, and takes the remainder as text, so a row with none set
    // would go through a null member pointer.
    std::optional<std::int32_t> Data::*number = nullptr;
    std::optional<bool> Data::*flag = nullptr;
    std::optional<std::string> Data::*text = nullptr;
};

// The array size must equal the number of rows, since a spare slot would have an empty name and no
// member pointer. A new key also needs its line in ToConfigData, or its value is read and then
// dropped.
const std::array<Key, 10> kKeys{{
    {"daysToWaitForInterstitial", &Data::daysToWaitForInterstitial},
    {"delayInSecondsBetweenInterstitialAds", &Data::delayInSecondsBetweenInterstitialAds},
    {"delayInSecondsBetweenRewardedVideoAndInterstitial", &Data::delayInSecondsBetweenRewardedVideoAndInterstitial},
    {"delayInSecondsBeforeSessionFirstInterstitial", &Data::delayInSecondsBeforeSessionFirstInterstitial},
    {"triggerMeta", nullptr, &Data::triggerMeta},
    {"triggerOrderServe", nullptr, &Data::triggerOrderServe},
    {"triggerOutOfEnergy", nullptr, &Data::triggerOutOfEnergy},
    {"triggerLevelComplete", nullptr, &Data::triggerLevelComplete},
    {"rewards", nullptr, nullptr, &Data::rewards},
    {"unlockLevel", &Data::unlockLevel},
}};

// Lengths must match too, so "unlock" does not find "unlockLevel". The characters arrive as
// unsigned char because std::tolower is undefined for the negative values a signed char can hold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The result is a view into the caller's text, so it must not outlive that text. Text made only of
// blanks becomes empty.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Only the two words count, in either case: "TRUE" gives true, while "1" gives none and leaves the
// flag absent.
std::optional<bool> ParseFlag(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// A value of the wrong JSON type leaves its field absent instead of failing the whole read. The
// string "true" is not taken for a flag here, although the key=value form accepts that word.
void ReadJsonValue(const Key& key, const Json& value, Data& data) {
    if (key.number) {
        if (auto number = Engine::JsonDetail::ToInteger<std::int32_t>(value)) data.*key.number = *number;
    } else if (key.flag) {
        if (value.is_boolean()) data.*key.flag = value.get<bool>();
    } else if (value.is_string()) {
        data.*key.text = value.get<std::string>();
    }
}

void ReadTextValue(const Key& key, std::string_view value, Data& data) {
    if (key.number) {
        if (auto number = Engine::JsonDetail::ParseInteger<std::int32_t>(value)) data.*key.number = *number;
    } else if (key.flag) {
        if (auto flag = ParseFlag(value)) data.*key.flag = *flag;
    } else {
        data.*key.text = std::string(value);
    }
}

const Key* FindKey(std::string_view name) {
    for (const Key& key : kKeys)
        if (EqualsIgnoringCase(key.name, name)) return &key;
    return nullptr;
}

Data FromJsonObject(const Json& object) {
    Data data;
    // The loop walks the table, not the object, so unknown keys in the object are ignored.
    for (const Key& key : kKeys)
        if (const Json* value = Engine::JsonDetail::FindKey(object, key.name, true)) ReadJsonValue(key, *value, data);
    return data;
}

// key=value entries joined by ':'; an entry without '=', or with '=' first or last, is skipped.
Data FromKeyValueText(std::string_view text) {
    // When a key is repeated, the last readable value wins: "unlockLevel=3:unlockLevel=x" keeps 3,
    // because a failed parse writes nothing.
    Data data;
    while (!text.empty()) {
        // Without a further ':' the find gives npos, and the minimum turns that into the rest of
        // the text; the same guard below keeps remove_prefix within bounds. From "unlockLevel =
        // 7:triggerMeta=TRUE" the first pass reads 7, the second reads true and empties the text.
        const std::size_t end = std::min(text.find(':'), text.size());
        const std::string_view entry = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = entry.find('=');
        // The entry is already trimmed, so "rewards= " ends in '=' and is skipped, and a value
        // that gets past here is not blank. The split is at the first '='; later ones stay in the
        // value.
        if (entry.empty() || equals == std::string_view::npos || equals == 0 || equals + 1 == entry.size()) continue;
        if (const Key* key = FindKey(Trimmed(entry.substr(0, equals))))
            ReadTextValue(*key, Trimmed(entry.substr(equals + 1)), data);
    }
    return data;
}

// Every number of the rules is a count of days or seconds or a level: a negative one would
// show interstitials back to back or before any wait; it reads as absent (0), with a warning.
void HoldToRanges(Data& data) {
    for (const Key& key : kKeys) {
        if (!key.number || !(data.*key.number) || *(data.*key.number) >= 0) continue;
        Engine::Log::Warning(std::string(kLogPrefix) + std::string(key.name) + " is " +
                             std::to_string(*(data.*key.number)) + " (below 0); the default 0 is kept");
        (data.*key.number).reset();
    }
}

// The variant only goes into the log line of EnsureRead and does not choose the rules. No handler,
// an empty answer and "None" all read as "CONTROL".
std::string Variant(const KestrunFramework::CustomBehaviour& from) {
    auto* abTests = from.FindOne<Foundation::IABTestHandler>();
    if (!abTests) return "CONTROL";
    std::string variant =
        abTests->GetABTestType(InterstitialAdSdkRuntimeConfig::RuntimeConfigId, Foundation::ABTestConfigIDType::TSSDK);
    return variant.empty() || variant == "None" ? "CONTROL" : variant;
}

}  // namespace

// Presence counts, not content: a lone triggerMeta of false is enough for a read to succeed.
bool InterstitialAdSdkRuntimeConfigData::HasAnyValue() const {
    return std::ranges::any_of(kKeys, [this](const Key& key) {
        if (key.number) return (this->*key.number).has_value();
        if (key.flag) return (this->*key.flag).has_value();
        return (this->*key.text).has_value();
    });
}

InterstitialControllerConfigData InterstitialAdSdkRuntimeConfigData::ToConfigData() const {
    InterstitialControllerConfigData rules;
    rules.daysToWaitForInterstitial = daysToWaitForInterstitial.value_or(0);
    rules.delayBetweenInterstitialAds = delayInSecondsBetweenInterstitialAds.value_or(0);
    rules.delayBetweenRewardedVideoAndInterstitial = delayInSecondsBetweenRewardedVideoAndInterstitial.value_or(0);
    rules.delayBeforeSessionFirstInterstitial = delayInSecondsBeforeSessionFirstInterstitial.value_or(0);
    rules.triggerMeta = triggerMeta.value_or(false);
    rules.triggerOrderServe = triggerOrderServe.value_or(false);
    rules.triggerOutOfEnergy = triggerOutOfEnergy.value_or(false);
    rules.triggerLevelComplete = triggerLevelComplete.value_or(false);
    rules.rewards = rewards.value_or("");
    rules.unlockLevel = unlockLevel.value_or(0);
    return rules;
}

std::optional<InterstitialAdSdkRuntimeConfigData> InterstitialAdSdkRuntimeConfig::Parse(std::string_view text) {
    std::string error;
    Data data;
    if (std::optional<Json> json = Engine::JsonDetail::TryParse(text, false, error)) {
        const Json* object = &*json;
        if (object->is_object()) {
            // When the nested object exists, it alone is read and keys beside it are ignored. The
            // pointer stays inside the parsed JSON, which lives until the end of this branch, and
            // the values are copied out before then.
            if (const Json* nested = Engine::JsonDetail::FindKey(*object, RuntimeConfigId, false);
                nested && nested->is_object())
                object = nested;
            data = FromJsonObject(*object);
        }
    } else {
        data = FromKeyValueText(text);
        // Plain key=value text ends up here after failing as JSON, so the JSON error is reported
        // only when the second form yields nothing either.
        if (!data.HasAnyValue())
            Engine::Log::Warning(std::string(kLogPrefix) + "SDK runtime parse exception: " + error);
    }
    if (!data.HasAnyValue()) return std::nullopt;
    return data;
}

std::optional<Foundation::RewardData> InterstitialAdSdkRuntimeConfig::FirstReward(std::string_view rewards) const {
    if (!rewardParser || rewards.empty()) return std::nullopt;
    // Only the front entry of each split is considered. If '#' yields an unusable one, the whole
    // text is split again by '*'; later entries of a list are not tried.
    for (const char separator : {'#', '*'}) {
        const std::vector<Foundation::RewardData> list = rewardParser(rewards, separator);
        if (list.empty()) continue;
        const Foundation::RewardData& first = list.front();
        // An amount above the maximum ends the search at once, without trying '*', and is not cut
        // down to the limit.
        if (first.quantity > Foundation::kGrantedAmountRange.maximum) {
            Engine::Log::Warning(std::string(kLogPrefix) + "the advert break's reward gives " +
                                 std::to_string(first.quantity) + " of " + first.rewardId.stringId + " (above " +
                                 std::to_string(Foundation::kGrantedAmountRange.maximum) + "); no reward is given");
            return std::nullopt;
        }
        if (!first.rewardId.stringId.empty() && first.rewardId.stringId != "Default" && first.quantity > 0)
            return first;
    }
    return std::nullopt;
}

// These are the names of the rule record, not the SDK's: delayBetweenInterstitialAds here is
// delayInSecondsBetweenInterstitialAds in the runtime data.
std::string InterstitialAdSdkRuntimeConfig::ToJson(const InterstitialControllerConfigData& data) {
    Json json = Json::object();
    json["daysToWaitForInterstitial"] = data.daysToWaitForInterstitial;
    json["delayBetweenInterstitialAds"] = data.delayBetweenInterstitialAds;
    json["delayBetweenRewardedVideoAndInterstitial"] = data.delayBetweenRewardedVideoAndInterstitial;
    json["delayBeforeSessionFirstInterstitial"] = data.delayBeforeSessionFirstInterstitial;
    json["triggerMeta"] = data.triggerMeta;
    json["triggerOrderServe"] = data.triggerOrderServe;
    json["triggerOutOfEnergy"] = data.triggerOutOfEnergy;
    json["triggerLevelComplete"] = data.triggerLevelComplete;
    json["canGiveRewardForAD"] = data.canGiveRewardForAD;
    json["rewards"] = data.rewards;
    json["unlockLevel"] = data.unlockLevel;
    json["canDisplayToPayingUser"] = data.canDisplayToPayingUser;
    json["canDisplayToNonPayingUser"] = data.canDisplayToNonPayingUser;
    return Engine::JsonDetail::Dump(json, -1);
}

void InterstitialAdSdkRuntimeConfig::EnsureRead(const KestrunFramework::CustomBehaviour& from) {
    if (_isInitialized) return;
    const std::string key = RuntimeConfigId;
    const std::string variant = Variant(from);
    const std::string text = TessaraSdk::TsSdkRuntimes::Instance().GetRuntimeData(key);
    Engine::Log::Info(std::string(kLogPrefix) + "runtimeConfigString " + text);
    std::optional<Data> data;
    if (text.empty())
        Engine::Log::Warning(std::string(kLogPrefix) + "SDK runtime data is empty for key " + key + ".");
    else
        data = Parse(text);
    // One readable key settles the rules for good: {"unlockLevel":7} gives level 7, all triggers
    // off and no more reads.
    if (data) {
        // Must come before ToConfigData, which copies numbers unchecked: an unlockLevel of -5 is
        // cleared here and becomes 0 there.
        HoldToRanges(*data);
        _configData = data->ToConfigData();
        // The reward is worked out only in this one successful read, so rewardParser must be set
        // before it; a parser set afterwards is not consulted and the reward stays none.
        _adRewardData = FirstReward(_configData.rewards);
        _isInitialized = true;
        Engine::Log::Info(std::string(kLogPrefix) + "Loaded SDK runtime config from key " + key + ".");
    } else {
        if (!text.empty())
            Engine::Log::Warning(std::string(kLogPrefix) + "Failed to parse SDK runtime data for key " + key + ".");
        _configData = InterstitialControllerConfigData{};
        _adRewardData.reset();
    }
    Engine::Log::Info(std::string(kLogPrefix) + "Init " + (_isInitialized ? "complete" : "pending retry") +
                      " for key " + key + ", AB test [" + variant + "]: " + ToJson(_configData));
}

// The reference points at the member itself, so before a successful read a later access rewrites
// the record behind it.
const InterstitialControllerConfigData& InterstitialAdSdkRuntimeConfig::ConfigData(
    const KestrunFramework::CustomBehaviour& from) {
    EnsureRead(from);
    return _configData;
}

const std::optional<Foundation::RewardData>& InterstitialAdSdkRuntimeConfig::AdRewardData(
    const KestrunFramework::CustomBehaviour& from) {
    EnsureRead(from);
    return _adRewardData;
}

}  // namespace Orvyn::CoreGame::Plugin::Ad
