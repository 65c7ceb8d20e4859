/*
 * Keeps the analytics record's counters and lists, turns some of them into compact texts, and
 * moves the button clicks to and from JSON. The day, session, level and resource event tallies are
 * four maps behind one pair of helpers, so their calls differ only in the map they pass.
 * ButtonNames serves both the click text, which follows its order, and the JSON adapter, which
 * uses its names, so a change to the table can affect both.
 */
#include "analytics/data/core_game_analytics_data.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"

namespace Orvyn::Analytics {

namespace {

// The order fixes each button's place in GetButtonClickCount, and the names are the keys in saved
// JSON. After a rename, a saved old name no longer matches and makes Read refuse the whole map. A
// button without an entry is still saved, under its number, but does not appear in the click text.
constexpr std::array<std::pair<ButtonName, std::string_view>, 8> ButtonNames = {{
    {ButtonName::Store, "Store"},
    {ButtonName::Storage, "Storage"},
    {ButtonName::Meta, "Meta"},
    {ButtonName::Reputation, "Reputation"},
    {ButtonName::Star, "Star"},
    {ButtonName::Energy, "Energy"},
    {ButtonName::Coin, "Coin"},
    {ButtonName::Gem, "Gem"},
}};

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += '_';
        text += name;
    }
    return text;
}

}  // namespace

// Each name is kept once, in the order first seen, which is also its order in the joined text.
void TessaraSDKPlayerData::AddRunningEventBySession(const std::string& eventName) {
    if (std::find(runningEventListBySession.begin(), runningEventListBySession.end(), eventName) ==
        runningEventListBySession.end())
        runningEventListBySession.push_back(eventName);
}

std::string TessaraSDKPlayerData::GetRunningEventNamesBySession() const { return JoinNames(runningEventListBySession); }

std::string TessaraSDKPlayerData::GetRunningEventNamesByNSec() const { return JoinNames(runningEventListByNSec); }

// Finds or creates: a tier not in the list yet gets a new entry at the end, so even asking for a
// tier can change the record. Use the returned reference at once, since a later call may grow the
// list.
CoreGameBubbleItemData& TessaraSDKPlayerData::GetBubbleItemData(std::int32_t itemTier) {
    auto found = std::find_if(nSecBubbleItemDataList.begin(), nSecBubbleItemDataList.end(),
                              [itemTier](const CoreGameBubbleItemData& entry) { return entry.itemTier == itemTier; });
    if (found != nSecBubbleItemDataList.end()) return *found;
    CoreGameBubbleItemData entry;
    entry.itemTier = itemTier;
    return nSecBubbleItemDataList.emplace_back(entry);
}

std::string TessaraSDKPlayerData::GetBubbleItemAdData() {
    std::string text;
    // Every tier writes a pair, so a pair's place in the text tells its tier. With 3 spawned and 1
    // claimed at tier 1, the text starts with "3_1". Tiers not seen before are added on the way,
    // which is why this method is not const.
    for (std::int32_t tier = 1; tier <= BubbleTierCount; ++tier) {
        const CoreGameBubbleItemData& entry = GetBubbleItemData(tier);
        if (!text.empty()) text += '&';
        text += Engine::Culture::FormatInteger(entry.itemSpawnWithAd) + "_" +
                Engine::Culture::FormatInteger(entry.itemClaimWithAd);
    }
    return text;
}

std::string TessaraSDKPlayerData::GetBubbleItemGemData() {
    std::string text;
    // Walks the tiers in the same order as the ad text, so the pair at a given place belongs to
    // the same tier in both.
    for (std::int32_t tier = 1; tier <= BubbleTierCount; ++tier) {
        const CoreGameBubbleItemData& entry = GetBubbleItemData(tier);
        if (!text.empty()) text += '&';
        text += Engine::Culture::FormatInteger(entry.itemSpawnWithGem) + "_" +
                Engine::Culture::FormatInteger(entry.itemClaimWithGem);
    }
    return text;
}

std::string TessaraSDKPlayerData::GetButtonClickCount() const {
    std::string text;
    for (const auto& [button, name] : ButtonNames) {
        (void)name;
        // A button never clicked still writes its 0, so the text always has eight numbers: two
        // clicks on Store alone give "2_0_0_0_0_0_0_0".
        const auto found = buttonClickTracking.find(button);
        if (!text.empty()) text += '_';
        text += Engine::Culture::FormatInteger(found == buttonClickTracking.end() ? 0 : found->second);
    }
    return text;
}

CoreGameAnalyticsData CoreGameAnalyticsData::CreateDefault(std::int32_t gems, Engine::DateTime now) {
    CoreGameAnalyticsData data;
    TessaraSDKPlayerData& sdk = data.tessaraSDKPlayerData;
    sdk.lastCoreGameEntryTime = now;
    sdk.sessionEndTime = now;
    // The lowest marks start at the present balance, so that later spends can only bring them down
    // from there.
    sdk.lowestGemCountByLevel = gems;
    sdk.lowestGemCountBySession = gems;
    sdk.lowestGemCountNsec = gems;
    data.EnsureData();
    return data;
}

std::int32_t CoreGameAnalyticsData::GetCurrencyQuantity(const CurrencyQuantities& data, const std::string& currencyId) {
    if (currencyId.empty()) return 0;
    // Uses find and not operator[], so asking for an unknown currency does not leave a zero entry
    // in the map.
    const auto found = data.find(currencyId);
    return found == data.end() ? 0 : found->second;
}

void CoreGameAnalyticsData::AddCurrency(CurrencyQuantities& data, const std::string& currencyId, std::int32_t quantity) {
    if (currencyId.empty()) return;
    // A currency seen for the first time starts at 0 here, so no table has to be filled
    // beforehand.
    data[currencyId] += quantity;
}

std::int32_t CoreGameAnalyticsData::GetDayCurrencyQuantity(const std::string& id) const {
    return GetCurrencyQuantity(dayCurrencyData, id);
}
std::int32_t CoreGameAnalyticsData::GetSessionCurrencyQuantity(const std::string& id) const {
    return GetCurrencyQuantity(sessionCurrencyData, id);
}
std::int32_t CoreGameAnalyticsData::GetLevelCurrencyQuantity(const std::string& id) const {
    return GetCurrencyQuantity(levelCurrencyData, id);
}
std::int32_t CoreGameAnalyticsData::GetResourceEventCurrencyQuantity(const std::string& id) const {
    return GetCurrencyQuantity(resourceEventCurrencyData, id);
}
void CoreGameAnalyticsData::AddDayCurrency(const std::string& id, std::int32_t quantity) {
    AddCurrency(dayCurrencyData, id, quantity);
}
void CoreGameAnalyticsData::AddSessionCurrency(const std::string& id, std::int32_t quantity) {
    AddCurrency(sessionCurrencyData, id, quantity);
}
void CoreGameAnalyticsData::AddLevelCurrency(const std::string& id, std::int32_t quantity) {
    AddCurrency(levelCurrencyData, id, quantity);
}
void CoreGameAnalyticsData::AddResourceEventCurrency(const std::string& id, std::int32_t quantity) {
    AddCurrency(resourceEventCurrencyData, id, quantity);
}

}  // namespace Orvyn::Analytics

Engine::JsonDetail::Json Engine::FullJsonAdapter<Orvyn::Analytics::ButtonClickCounts>::Write(
    const Orvyn::Analytics::ButtonClickCounts& counts) {
    Engine::JsonDetail::Json object = Engine::JsonDetail::Json::object();
    for (const auto& [button, count] : counts) {
        // Copied in by name: the fuzz build's clang cannot capture a structured binding.
        const auto named = std::find_if(Orvyn::Analytics::ButtonNames.begin(), Orvyn::Analytics::ButtonNames.end(),
                                        [button = button](const auto& entry) { return entry.first == button; });
        // A button outside ButtonNames goes under its number, which Read turns back into the same
        // button.
        const std::string key = named != Orvyn::Analytics::ButtonNames.end()
                                    ? std::string(named->second)
                                    : Engine::Culture::FormatInteger(static_cast<std::int32_t>(button));
        object[key] = count;
    }
    return object;
}

bool Engine::FullJsonAdapter<Orvyn::Analytics::ButtonClickCounts>::Read(const Engine::JsonDetail::Json& json,
                                                                        Orvyn::Analytics::ButtonClickCounts& counts) {
    if (!json.is_object()) return false;
    // Entries are gathered in a local map and moved out at the end, so a false return leaves the
    // caller's counts as they were.
    Orvyn::Analytics::ButtonClickCounts read;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // One bad entry refuses the whole map; a value such as 2.5 or a quoted "3" is enough.
        if (!it.value().is_number_integer()) return false;
        const auto named =
            std::find_if(Orvyn::Analytics::ButtonNames.begin(), Orvyn::Analytics::ButtonNames.end(),
                         [&](const auto& entry) { return entry.second == it.key(); });
        Orvyn::Analytics::ButtonName button;
        if (named != Orvyn::Analytics::ButtonNames.end()) {
            // Names are tried before numbers, and a known button is accepted under either. If both
            // forms occur, the one visited later wins.
            button = named->first;
        } else if (const auto number = Engine::Culture::ParseInt32(it.key())) {
            button = static_cast<Orvyn::Analytics::ButtonName>(*number);
        } else {
            return false;
        }
        // Read as 64 bits first, so that a value such as 3000000000 is refused by the range check
        // and not cut down to a wrong count.
        const auto value = it.value().get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return false;
        read[button] = static_cast<std::int32_t>(value);
    }
    counts = std::move(read);
    return true;
}
