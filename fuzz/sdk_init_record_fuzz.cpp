// The SDK's init text (the identity record "gid|cli|user|company|build|country|day|offset|
// fraction|fractions|experiments", from platform.json or the SDK's answer): any bytes through
// the game's reader. What it keeps for the next start, offered again, keeps the same record,
// and the fractions and experiments it hands on read without a fault.
#include <string>

#include "engine/prefs/preferences.h"
#include "fuzz/fuzz_support.h"
#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "services/sdk_bridge/ts_sdk_experiments.h"

using FuzzSupport::Require;
using Orvyn::TessaraSdk::SdkManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    Engine::PlayerPrefs::Reload();

    SdkManager& sdk = *SdkManager::Instance();
    // After the first objects, so that it runs before the tables they live in go.
    FuzzSupport::ResetEngineAtExit();
    sdk.ApplyInitRecord(FuzzSupport::Text(data, size));
    const std::string stored = SdkManager::StoredInitString();
    const std::int32_t gid = sdk.Gid;
    const std::string user = sdk.UserId;

    // The replay of a returning player's start: the same record, nothing new written.
    sdk.ApplyInitRecord(stored);
    Require(SdkManager::StoredInitString() == stored);
    Require(sdk.Gid == gid && sdk.UserId == user);

    // What the record's tail handed on answers for any name.
    (void)Orvyn::TessaraSdk::Track::TsSdkTracker::Instance()->GetTrackingFractionForName("order_complete");
    (void)Orvyn::TessaraSdk::TsSdkExperiments::Instance().GetHardcodedExperimentVariant("game_it_ads_cd", "");
    return 0;
}
