#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "platform/http/http_types.h"

// The start-up's call tables and what the start-up tests read from a call trace, shared by
// the boot through the registered scenes and the start-up of a hand-built main scene.
namespace StartUpTables {

using Trace = std::vector<std::string>;

inline const Engine::DateTime kServerNow(2026, 3, 2, 9, 30, 0, Engine::DateTimeKind::Utc);
inline constexpr const char* kServerDate = "Mon, 02 Mar 2026 09:30:00 GMT";
inline constexpr const char* kEndpoint = "https://connectivity.example.test/check";

// The connectivity endpoint's two answers: up with the server's date, or refused.
inline Platform::HttpResponse Online() { return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", kServerDate}}); }
inline Platform::HttpResponse Offline() { return Platform::HttpResponse::ConnectionFailure("connection refused"); }

inline const Trace kLoadStart = {
    "AnalyticsServiceAdapter.Init", "RewardDataManager.Init",      "MainDataManager.Init",
    "CoreGamePlayDataManager.GetCoreGameLevelNo", "RemoteServicesManager.Init", "SpriteHandler.Init",
    "AreaAssetStateHandler.Init",
};
inline const Trace kRemoteServicesReady = {
    "GameIAPHandler.Init", "TimeHandler.Init", "MSBEventManager.CheckForUpdateAndLoadThemeBundle",
    "MineBoardEventManager.CheckForUpdateAndLoadThemeBundle", "IAPOfferManager.ValidateAndLoadOffers",
};
inline const Trace kInitManagers = {
    "GameContentHandler.Init",
    "LoginManager.Init",
    "TimeBasedAnalyticsHandler.Init",
    "DailyDealsDataHandler.Init",
    "AdController.Init",
    "BubbleAdController.Init",
    "GameEnergyHandler.Init",
    "TutorialManager.Init",
    "DiscoveryHandler.Init",
    "PackagePurchaseHandler.Init",
    "CoreLevelManager.Init",
    "RaveReviewsHandler.Init",
    "FlashSaleHandler.Init",
    "LocalNotificationManager.Init",
    "InternetChecker.CheckInternet",
    "TaskEngine.Init",
    "SlotMachineEventManager.CheckForEventInit",
    "DiceRollEventManager.Init",
    "WaveRushHandler.Init",
    "GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers",
};
// Rows 1 to 29 of the load complete table, then the entry; the last two rows follow.
// The level lookup also runs at load start, so read these from "SoundHandler.Init" on.
inline const Trace kLoadComplete = {
    "SoundHandler.Init",
    "GameAdManager.ShowBannerAd",
    "CameraViewPortHandler.ApplySafeArea",
    "SafeAreaBGHandler.SetView",
    "TopView.Init",
    "CoreGamePlayDataManager.GetCoreGameLevelNo",
    "AreaSpriteHandler.EnsureAllAreaSpritesLoaded",
    "FoodTruckEventHandler.Init",
    "DogRescueEventHandler.Init",
    "HotPlateManager.Init",
    "Offers.Init",
    "LongOrderManager.Initialize",
    "CollectionManager.Initialize",
    "VersionLevelRewardHandler.CheckForGiveReward",
    "DailyRewardManager.Init",
    "BonusBankHandler.Init",
    "WelcomeBackRewardsManager.Init",
    "TreasureHuntHandler.Init",
    "MergeManiaEventHandler.OnSystemLoaded",
    "MarketingAnalyticsHandler.Init",
    "BalloonRiseHandler.Init",
    "DailyPuzzleEventHandler.Init",
    "TileBreakerManager.Init",
    "PuzzleMasterManager.Init",
    "PoolPartyManager.Init",
    "IAPOfferManager.Initialize",
    "PopupLastOpenTracker.LoadPlayerData",
    "PopupLastOpenTracker.RegisterAllPopups",
    "UtilityManager.OnLoadComplete",
    "TutorialManager.IsTutorialCompleted",
};
inline const Trace kMetaLoaded = {
    "MiniGridEventManager.Init", "MSBEventManager.Init", "MineBoardEventManager.Init", "OneTimeOffer.Init",
    "StarPassHandler.Init",      "AdPassManager.Init",
};

// The calls of the trace that are named in the table, in trace order.
inline Trace Filtered(const Trace& trace, const Trace& table) {
    Trace calls;
    for (const auto& line : trace)
        if (std::find(table.begin(), table.end(), line) != table.end()) calls.push_back(line);
    return calls;
}
// The first calls of the trace named in the table, as many as the table has rows.
inline Trace FirstOf(const Trace& trace, const Trace& table) {
    Trace calls = Filtered(trace, table);
    calls.resize(std::min(calls.size(), table.size()));
    return calls;
}
inline long Count(const Trace& trace, const std::string& call) { return std::count(trace.begin(), trace.end(), call); }
// The position of the first occurrence at or after `from`; -1 when there is none.
inline long IndexOf(const Trace& trace, const std::string& call, long from = 0) {
    for (long i = from; i < static_cast<long>(trace.size()); ++i)
        if (trace[i] == call) return i;
    return -1;
}
// The trace from the first occurrence of `call` on.
inline Trace From(const Trace& trace, const std::string& call) {
    const long start = IndexOf(trace, call);
    return start < 0 ? Trace{} : Trace(trace.begin() + start, trace.end());
}

// Frames of `dt` until `seconds` of virtual time have passed.
inline void RunFor(double seconds, double dt) {
    for (double t = 0; t < seconds - 1e-9; t += dt) Engine::Step(dt);
}

}  // namespace StartUpTables
