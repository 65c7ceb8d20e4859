/*
 * Fetches the daily puzzle and catalogue items from the SDK as text. Each request goes from a
 * game-facing class to an Android class that makes the guarded native call and gives an empty
 * string on failure. The puzzle is kept in PlayerPrefs for the day, while catalogue items are
 * asked for anew each time.
 */
#include "services/sdk_bridge/clients/ts_sdk_daily_puzzle.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/util.h"

namespace Orvyn::TessaraSdk {

using Engine::PlayerPrefs;

TsSdkDailyPuzzleAndroid& TsSdkDailyPuzzleAndroid::Instance() {
    static TsSdkDailyPuzzleAndroid instance;
    return instance;
}

TsSdkDailyPuzzleAndroid::TsSdkDailyPuzzleAndroid() : native_(Platform::Sdk::SdkClasses::kDailyPuzzle) {}

std::string TsSdkDailyPuzzleAndroid::GetDailyPuzzleData(bool useUtc) {
    return GuardedNativeCall("TessaraSDK: Kivra: GetDailyPuzzleData: Android Exception: ",
                             "TessaraSDK: Kivra: GetDailyPuzzleData: Exception: ", std::string(),
                             [&] { return native_.Call<std::string>("getDailyPuzzleData", {useUtc}); });
}

TsSdkDailyPuzzle& TsSdkDailyPuzzle::Instance() {
    static TsSdkDailyPuzzle instance;
    return instance;
}

// The first call of a day asks the SDK and stores the answer with the date; later calls that day
// return the stored text, until the date string no longer matches.
std::string TsSdkDailyPuzzle::GetDailyPuzzle(bool useUtc) {
    const std::string today = Util::GetMidnightDateInYYYYMMDD(useUtc);
    if (PlayerPrefs::HasKey(kDateKey) && PlayerPrefs::GetString(kDateKey, "") == today && PlayerPrefs::HasKey(kDataKey)) {
        std::string stored = PlayerPrefs::GetString(kDataKey, "");
        // An empty stored text counts as no answer, so a failed fetch is tried again on the next
        // call and does not block the whole day.
        if (!stored.empty()) return stored;
    }
    std::string answer = TsSdkDailyPuzzleAndroid::Instance().GetDailyPuzzleData(useUtc);
    Engine::Log::Info("TessaraSDK: Kivra: TsSdkDailyPuzzle: GetDailyPuzzle: " + today + " " + answer);
    // The text and its date belong together: the date alone decides whether the text is still
    // current, so both are set before the one Save.
    PlayerPrefs::SetString(kDataKey, answer);
    PlayerPrefs::SetString(kDateKey, today);
    PlayerPrefs::Save();
    return answer;
}

TsSdkContentCatalogAndroid& TsSdkContentCatalogAndroid::Instance() {
    static TsSdkContentCatalogAndroid instance;
    return instance;
}

TsSdkContentCatalogAndroid::TsSdkContentCatalogAndroid() : native_(Platform::Sdk::SdkClasses::kContentCatalog) {}

// The empty fallback means a caller cannot tell a failed call from an item the SDK returned as
// empty.
std::string TsSdkContentCatalogAndroid::GetCatalogItem(const std::string& key, std::int32_t index) {
    return GuardedNativeCall("TessaraSDK: Kivra: GetCatalogItem: Android Exception: ",
                             "TessaraSDK: Kivra: GetCatalogItem: Exception: ", std::string(),
                             [&] { return native_.Call<std::string>("getCatalogItem", {key, index}); });
}

TsSdkContentCatalog& TsSdkContentCatalog::Instance() {
    static TsSdkContentCatalog instance;
    return instance;
}

std::string TsSdkContentCatalog::GetCatalogItem(const std::string& key, std::int32_t index) {
    std::string answer = TsSdkContentCatalogAndroid::Instance().GetCatalogItem(key, index);
    Engine::Log::Info("TessaraSDK: Kivra: TsSdkContentCatalog: GetCatalogItem: " + key + " " + std::to_string(index) +
                      " " + answer);
    return answer;
}

}  // namespace Orvyn::TessaraSdk
