/*
 * Carries pool party's settings between configuration text and the data asset. Init reads the rows
 * of the remote string, chooses one as configData and has SetEventConfigData parse its packed
 * texts and write the result to the asset. LoadFromSO goes the other way, from the asset into
 * configData. GenerateJSON and LoadFromJSON convert the default rows to text and back, apart from
 * the chosen row.
 */
#include "features/pool_party/pool_party_remote_config.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "features/event_kit/event_remote_value.h"

namespace Orvyn::Feature::PoolParty {

namespace {

// A whole number as the format has always read one: surrounding blanks allowed, a sign, digits
// only, within 32 bits.
std::optional<std::int32_t> ParseWhole(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error catches text without digits and values beyond 32 bits, such
    // as 3000000000, while the end position catches trailing characters, as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "1__2" split at '_' gives "1", "" and "2", and a text without the
// separator comes back whole. The parts are views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

void Warn(std::string_view key, const std::string& what) {
    Engine::Log::Warning(std::string(PoolPartyRemoteConfig::kFeature) + ": \"" + std::string(key) + "\" " + what);
}

// At least `low`; a lower value is told and replaced by the fallback.
std::int32_t AtLeast(std::string_view key, std::int32_t value, std::int32_t low, std::int32_t fallback) {
    // The fallback is returned as given, without a check against `low`, so callers must pass one
    // that is itself in range.
    if (value >= low) return value;
    Warn(key, "is " + std::to_string(value) + ", below " + std::to_string(low) + "; " + std::to_string(fallback) +
                  " is used");
    return fallback;
}

// A winner count is a number of the 100 players.
Foundation::MinMax WinnerRange(std::string_view key, const std::string& text) {
    Foundation::MinMax range = PoolPartyRemoteConfig::ApplyWinnerRange(text);
    const auto inside = [](float value) { return std::clamp(value, 0.0f, 100.0f); };
    // Clamping changes only a value outside the limits, so the comparison doubles as the range
    // test: "-5_120" is reported and becomes 0 to 100.
    if (inside(range.min) != range.min || inside(range.max) != range.max) {
        Warn(key, "\"" + text + "\" lies outside 0 to 100; it is held within");
        range = Foundation::MinMax(inside(range.min), inside(range.max));
    }
    return range;
}

}  // namespace

// "20_30" gives 20 to 30, and parts after the second are ignored. If either number is unreadable
// the whole range falls back to a default MinMax, so one good half is not used alone.
Foundation::MinMax PoolPartyRemoteConfig::ApplyWinnerRange(const std::string& text) {
    if (text.empty()) return {};
    const std::vector<std::string_view> parts = Split(text, '_');
    if (parts.size() < 2) return {};
    const std::optional<std::int32_t> first = ParseWhole(parts[0]);
    const std::optional<std::int32_t> second = ParseWhole(parts[1]);
    if (!first || !second) return {};
    return Foundation::MinMax(static_cast<float>(*first), static_cast<float>(*second));
}

// "1_2&3" gives the groups {1, 2} and {3}. An empty group is skipped, but one with no readable
// number is still added, without tiers: "1_2&x&3" gives three groups.
std::vector<OrderTierData> PoolPartyRemoteConfig::ParseOrderTiers(const std::string& text) {
    std::vector<OrderTierData> groups;
    if (text.empty()) return groups;
    for (std::string_view group : Split(text, '&')) {
        if (group.empty()) continue;
        OrderTierData tiers;
        for (std::string_view part : Split(group, '_'))
            if (const std::optional<std::int32_t> tier = ParseWhole(part)) tiers.itemTierNumbers.push_back(*tier);
        groups.push_back(std::move(tiers));
    }
    return groups;
}

// Unreadable parts are dropped and later values move up: "5&x&10" split at '&' gives {5, 10}, so a
// value's index can differ from its place in the text.
std::vector<std::int32_t> PoolPartyRemoteConfig::ParseIntList(const std::string& text, char separator) {
    std::vector<std::int32_t> values;
    if (text.empty()) return values;
    for (std::string_view part : Split(text, separator))
        if (const std::optional<std::int32_t> value = ParseWhole(part)) values.push_back(*value);
    return values;
}

void PoolPartyRemoteConfig::Init(const std::string& configString) {
    std::string failure;
    if (const auto rows =
            MetaGame::EventKit::EventRemoteValue::ReadRows<PoolPartyRemoteConfigData>(configString, failure)) {
        // Cleared only once the new rows have been read, so a string that fails to parse leaves
        // the earlier list in place.
        configDataList.clear();
        for (const auto& row : *rows) configDataList.push_back(row.value);
    }
    const std::optional<MetaGame::EventKit::RemoteRow<PoolPartyRemoteConfigData>> chosen =
        MetaGame::EventKit::EventRemoteValue::ChooseRow<PoolPartyRemoteConfigData>(
            configString, kFeature, ABTestHandler(), ABTestId, GetABTestConfigIDType(),
            MetaGame::EventKit::VariantFallback::FirstRow,
            [](const PoolPartyRemoteConfigData& row) { return row.ABTestType; });
    // With no row chosen, configData and the asset keep their earlier values.
    if (!chosen) return;
    configData = chosen->value;
    SetEventConfigData();
}

void PoolPartyRemoteConfig::SetEventConfigData() {
    if (!configData) return;
    if (!_poolPartyDataSO) {
        Engine::Log::Warning(std::string(kFeature) + ": no data asset to configure; pool party keeps no configuration");
        return;
    }
    const PoolPartyRemoteConfigData& row = *configData;
    PoolPartyDataSO& asset = *_poolPartyDataSO;
    asset.isEnable = row.isEnabled;
    asset.unlockAtLevel = row.unlockLevel;
    asset.unlockAtDay = row.unlockDay;
    // A duration below 1 falls back to the default of a fresh row, while the other checked numbers
    // fall back to 0.
    asset.durationHours = AtLeast("durationInHour", row.durationInHour, 1, PoolPartyRemoteConfigData{}.durationInHour);
    asset.energyRewardCount = AtLeast("energyRewardCount", row.energyRewardCount, 0, 0);
    asset.payingUserWinnerRange = WinnerRange("pWinner", row.pWinner);
    asset.nonPayingUserWinnerRange = WinnerRange("npWinner", row.npWinner);
    asset.payingUserOrderTierData = ParseOrderTiers(row.pUserTier);
    asset.nonPayingUserOrderTierData = ParseOrderTiers(row.npUserTier);
    // The two lists use different separators, '&' here and '_' for autoTriggerLevels. With the
    // wrong one "5_10" stays a single part, which ParseWhole refuses, and the list ends up empty.
    asset.orderTimeMinutes = ParseIntList(row.ordersTime, '&');
    asset.announcementHour = AtLeast("countdownTimer", row.countdownTimer, 0, 0);
    asset.eventGapHours = AtLeast("cooldownHours", row.cooldownHours, 0, 0);
    asset.autoTriggerMileStoneIndex = ParseIntList(row.autoTriggerLevels, '_');
    asset.autoTriggerdaySpendEnergy = AtLeast("autoTriggerDayEnergy", row.autoTriggerDayEnergy, 0, 0);
}

void PoolPartyRemoteConfig::GenerateJSON() {
    defaultConfigString = Engine::FullJson::ToJson(defaultConfigDataList);
    Engine::Log::Info(defaultConfigString);
}

void PoolPartyRemoteConfig::LoadFromJSON() {
    // Cleared before the text is looked at, so an empty or unreadable string leaves no default
    // rows, unlike Init, which keeps its list.
    defaultConfigDataList.clear();
    if (defaultConfigString.empty()) {
        Engine::Log::Warning("Default config string is empty. Cannot load from JSON.");
        return;
    }
    std::string failure;
    if (const auto rows =
            MetaGame::EventKit::EventRemoteValue::ReadRows<PoolPartyRemoteConfigData>(defaultConfigString, failure))
        for (const auto& row : *rows) defaultConfigDataList.push_back(row.value);
}

void PoolPartyRemoteConfig::LoadFromSO() {
    if (!_poolPartyDataSO) return;
    // An existing row is updated in place: fields not assigned below, such as pUserTier and
    // ordersTime, keep what they held.
    if (!configData) configData.emplace();
    const PoolPartyDataSO& asset = *_poolPartyDataSO;
    // Writes the form ApplyWinnerRange reads; the casts drop any fraction, so 20.7 to 30 becomes
    // "20_30".
    const auto range = [](const Foundation::MinMax& winners) {
        return std::to_string(static_cast<std::int32_t>(winners.min)) + "_" +
               std::to_string(static_cast<std::int32_t>(winners.max));
    };
    PoolPartyRemoteConfigData& row = *configData;
    row.isEnabled = asset.isEnable;
    row.unlockLevel = asset.unlockAtLevel;
    row.unlockDay = asset.unlockAtDay;
    row.durationInHour = asset.durationHours;
    row.energyRewardCount = asset.energyRewardCount;
    row.pWinner = range(asset.payingUserWinnerRange);
    row.npWinner = range(asset.nonPayingUserWinnerRange);
    row.cooldownHours = asset.eventGapHours;
    row.countdownTimer = asset.announcementHour;
    std::string levels;
    // Joined with the '_' that SetEventConfigData splits at: {2, 4} becomes "2_4", and an empty
    // list gives an empty text.
    for (std::int32_t level : asset.autoTriggerMileStoneIndex)
        levels += (levels.empty() ? "" : "_") + std::to_string(level);
    row.autoTriggerLevels = levels;
    row.autoTriggerDayEnergy = asset.autoTriggerdaySpendEnergy;
}

}  // namespace Orvyn::Feature::PoolParty
