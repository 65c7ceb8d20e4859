/*
 * Builds an analytics record out of the separate JSON texts that preferences hold under seven
 * keys. TryMigrateLegacyData starts from a default record and overwrites one part for each key
 * whose text reads, so a bad or absent entry costs only its own part. Deleting the keys is a
 * separate call: CoreGameAnalyticsDataManager::LoadData makes it only after the imported record
 * has been saved and flushed, and until then the import can be repeated.
 */
#include "analytics/data/core_game_analytics_data_migrator.h"

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/json/json_detail.h"
#include "engine/prefs/preferences.h"
#include "foundation/time/custome_timer.h"

namespace Orvyn::Analytics {

std::optional<std::string> CoreGameAnalyticsDataMigrator::ReadLegacyText(std::string_view key) {
    if (!Engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    std::string text = Engine::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    return text;
}

void CoreGameAnalyticsDataMigrator::LogLegacyFailure(std::string_view key, const std::string& reason) {
    Engine::Log::Error(Engine::Culture::Format("Failed to migrate legacy analytics data for {0}: {1}", key, reason));
}

template <class T>
bool CoreGameAnalyticsDataMigrator::TryLoadLegacyData(std::string_view key, T& value) {
    const std::optional<std::string> text = ReadLegacyText(key);
    if (!text) return false;
    std::string parseError;
    // Three outcomes leave `value` untouched: text that does not parse and JSON of the wrong shape
    // are logged, while a literal null counts as nothing stored and is passed over silently.
    const std::optional<Engine::JsonDetail::Json> document = Engine::JsonDetail::TryParse(*text, false, parseError);
    if (!document) {
        LogLegacyFailure(key, parseError);
        return false;
    }
    if (document->is_null()) return false;
    // The read goes into a local and is moved out only when complete, because a failure part way
    // would otherwise leave the caller's value half filled.
    T read{};
    try {
        Engine::FullJsonDetail::ReadContext context;
        Engine::FullJsonDetail::Read(*document, read, context);
    } catch (const Engine::FullJsonDetail::ReadFailure& failure) {
        LogLegacyFailure(key, failure.what());
        return false;
    }
    value = std::move(read);
    return true;
}

// The template's body is visible only in this source file, so callers elsewhere link against these
// four instantiations; a new legacy type needs its own line here.
template bool CoreGameAnalyticsDataMigrator::TryLoadLegacyData(std::string_view, CurrencyDataContainer&);
template bool CoreGameAnalyticsDataMigrator::TryLoadLegacyData(std::string_view, LegacyRewardedAdCountData&);
template bool CoreGameAnalyticsDataMigrator::TryLoadLegacyData(std::string_view, LevelWiseBubbleItemData&);
template bool CoreGameAnalyticsDataMigrator::TryLoadLegacyData(std::string_view, TessaraSDKPlayerData&);

bool CoreGameAnalyticsDataMigrator::TryMigrateLegacyData(std::int32_t currentGems, CoreGameAnalyticsData& data) {
    data = CoreGameAnalyticsData::CreateDefault(currentGems, Foundation::CustomeTimer::GetCurrentTime());
    bool imported = false;
    const auto importCurrencies = [&imported](const char* key, CurrencyQuantities& target) {
        CurrencyDataContainer container;
        if (!TryLoadLegacyData(key, container)) return;
        // The default's map is replaced, not merged. An entry that reads but has no list still
        // counts as imported and leaves the map empty.
        target = ConvertCurrencyContainer(container);
        imported = true;
    };
    importCurrencies(DayAnalyticsDataKey, data.dayCurrencyData);
    importCurrencies(SessionAnalyticsDataKey, data.sessionCurrencyData);
    importCurrencies(LevelAnalyticsDataKey, data.levelCurrencyData);
    importCurrencies(ResourceEventAnalyticsDataKey, data.resourceEventCurrencyData);

    LegacyRewardedAdCountData adCount;
    if (TryLoadLegacyData(LevelWiseImpressionDataKey, adCount)) {
        data.levelWiseRewardedAdCount = adCount.levelWiseRewardedAdCount;
        imported = true;
    }
    LevelWiseBubbleItemData bubbles;
    if (TryLoadLegacyData(LevelWiseBubbleItemDataKey, bubbles)) {
        data.levelWiseBubbleItemData = bubbles;
        imported = true;
    }
    TessaraSDKPlayerData sdk;
    if (TryLoadLegacyData(TessaraSDKPlayerDataKey, sdk)) {
        // The stored tracker state replaces the default whole, so a key it lacks takes the
        // struct's own initial value: a lowest-gem field becomes 0, not currentGems.
        data.tessaraSDKPlayerData = std::move(sdk);
        imported = true;
    }
    data.EnsureData();
    return imported;
}

void CoreGameAnalyticsDataMigrator::DeleteLegacyData() {
    for (const char* key : LegacyKeys) Engine::PlayerPrefs::DeleteKey(key);
    Engine::PlayerPrefs::Save();
}

CurrencyQuantities CoreGameAnalyticsDataMigrator::ConvertCurrencyContainer(
    const std::optional<CurrencyDataContainer>& container) {
    CurrencyQuantities quantities;
    if (!container || !container->currency) return quantities;
    for (const CurrencyData& entry : *container->currency) {
        if (entry.currency.stringId.empty()) continue;
        // Assigned, not summed: if an id is listed twice with 5 and then 7, the result is 7.
        quantities[entry.currency.stringId] = entry.quantity;
    }
    return quantities;
}

}  // namespace Orvyn::Analytics
