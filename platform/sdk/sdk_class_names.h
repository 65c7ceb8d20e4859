#pragma once

namespace Platform::Sdk::SdkClasses {

// The in-house SDK's classes and callback interfaces, by the names the game's wrappers ask for.
inline constexpr const char* kSdkManager = "com.ads.sdk.SdkManager";
inline constexpr const char* kGameCallbacks = "com.ads.sdk.supplemental.GameCallbacks";
inline constexpr const char* kExperimentManager = "com.ads.sdk.supplemental.experiment.ExperimentManager";
inline constexpr const char* kRuntimes = "com.ads.sdk.supplemental.runtime.Runtimes";
inline constexpr const char* kIapBridge = "com.ads.sdk.iap.IapBridge";
inline constexpr const char* kPuzzleLevelBridge = "com.ads.sdk.puzzleLevel.PuzzleLevelBridge";
inline constexpr const char* kAttributionBridge = "com.ads.sdk.attribution.AttributionBridge";
inline constexpr const char* kMediation = "com.ads.sdk.ads.Mediation";
inline constexpr const char* kMediationCallbacks = "com.ads.sdk.ads.MediationCallbacks";
inline constexpr const char* kTrackerController = "com.ads.sdk.supplemental.track.TrackerController";
inline constexpr const char* kLeaderboard = "com.ads.sdk.impl.leaderboard.Leaderboard";
inline constexpr const char* kPuzzleMaster = "com.ads.sdk.impl.puzzleMaster.PuzzleMaster";
inline constexpr const char* kMainContent = "com.ads.sdk.impl.content.MainContent";
inline constexpr const char* kDailyPuzzle = "com.ads.sdk.impl.content.DailyPuzzle";
inline constexpr const char* kContentCatalog = "com.ads.sdk.impl.content.ContentCatalog";
inline constexpr const char* kHistoricData = "com.ads.sdk.supplemental.historicData.TsSdkHistoricDataBridge";

// The design/resource analytics service's class that takes impression-level advert revenue
// (static methods, two strings each: the SDK version and the impression text).
inline constexpr const char* kAnalyticsRevenueTracker = "com.orvyn.analytics.design.ImpressionRevenue";
inline constexpr const char* kTrackPrimaryImpression = "trackPrimaryMediationImpression";
inline constexpr const char* kTrackSecondaryImpression = "trackSecondaryMediationImpression";

// The two advert mediation platforms the embedded mediation reports revenue as.
inline constexpr const char* kPrimaryMediationPlatform = "embedded_primary";
inline constexpr const char* kSecondaryMediationPlatform = "embedded_secondary";

}  // namespace Platform::Sdk::SdkClasses
