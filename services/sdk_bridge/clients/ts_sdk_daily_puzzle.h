#pragma once

#include <cstdint>
#include <string>

#include "services/sdk_bridge/native_singleton.h"

namespace Orvyn::TessaraSdk {

class TsSdkDailyPuzzleAndroid {
public:
    static TsSdkDailyPuzzleAndroid& Instance();  // Static: native calls, no component.
    // "" when the SDK cannot answer.
    std::string GetDailyPuzzleData(bool useUtc);

private:
    TsSdkDailyPuzzleAndroid();
    NativeSingleton native_;
};

// The day's puzzle definition from the SDK, asked once a day (local or UTC, as the caller
// says) and kept in the preferences; an empty answer is kept too but asked again.
class TsSdkDailyPuzzle {
public:
    static constexpr const char* kDataKey = "TSSdk_DailyPuzzleData";
    static constexpr const char* kDateKey = "TSSdk_DailyPuzzleDate";

    static TsSdkDailyPuzzle& Instance();  // Static: the SDK clients are plain code.
    std::string GetDailyPuzzle(bool useUtc);
};

class TsSdkContentCatalogAndroid {
public:
    static TsSdkContentCatalogAndroid& Instance();  // Static: native calls, no component.
    std::string GetCatalogItem(const std::string& key, std::int32_t index);

private:
    TsSdkContentCatalogAndroid();
    NativeSingleton native_;
};

// One item of a named content catalogue of the SDK, asked each time.
class TsSdkContentCatalog {
public:
    static TsSdkContentCatalog& Instance();  // Static: the SDK clients are plain code.
    std::string GetCatalogItem(const std::string& key, std::int32_t index);
};

}  // namespace Orvyn::TessaraSdk
