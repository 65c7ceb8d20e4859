/*
 * Fixes the row names and the phases they run in as compile-time tables that FanOut reads. A
 * string constant is the row's identity: FanOut keys registrations by it, the phase arrays set the
 * running order, and IsStep and IsManagerDriven decide whether a component may register under it.
 * A name becomes a row only by standing in an array that kPhases lists. Registrations go by name
 * and not by phase, so a name listed in two phases runs the same steps in both. The arrays have
 * static storage, so a Phase span over them stays valid for the whole run.
 */
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

// The order in which the game manager tells the features about the start and the game-wide
// moments. Each step is named "Class.Operation", the name the call trace shows; each phase
// lists its steps in the order they run. A feature registers its step under one of these
// names (FanOut), so adding a feature never changes the manager's code, and the trace can
// never drift from the call because both come from the same row.
namespace Orvyn::CoreGame::FanOutOrder {

using Phase = std::span<const std::string_view>;

// ---- The steps ----

// The start before the connectivity gate; a chain of callbacks.
inline constexpr std::string_view kIDFAManagerShowIDFA = "IDFAManager.ShowIDFA";
// Like the rest of this group, the name stands in no phase: IsStep answers false for it, Register
// refuses a step under it with the "is no step" line, and Publish does not meet it while walking
// these tables. The constant only gives the step one spelling.
inline constexpr std::string_view kLanguageSelectionViewCheckForLanguagePopUp = "LanguageSelectionView.CheckForLanguagePopUp";
inline constexpr std::string_view kMiscellaneousAnalyticsHandlerTriggerNetworkCheckEvent =
    "MiscellaneousAnalyticsHandler.TriggerNetworkCheckEvent";
inline constexpr std::string_view kLoadingViewInit = "LoadingView.Init";
inline constexpr std::string_view kInternetCheckerIsInternetAvailable = "InternetChecker.IsInternetAvailable";

// Load start and its area chain.
inline constexpr std::string_view kAnalyticsServiceAdapterInit = "AnalyticsServiceAdapter.Init";
inline constexpr std::string_view kRewardDataManagerInit = "RewardDataManager.Init";
inline constexpr std::string_view kMainDataManagerInit = "MainDataManager.Init";
// Listed in kLoadStart and again as the last row of kLoadComplete, so the trace names it once for
// each. It is in kManagerDriven as well, so no component can register under it, and both times
// Publish hands it to the fallback.
inline constexpr std::string_view kCoreGamePlayDataManagerGetCoreGameLevelNo = "CoreGamePlayDataManager.GetCoreGameLevelNo";
// Manager-driven, and followed in kLoadStart by kSpriteHandlerInit and kAreaAssetStateHandlerInit.
// Publish waits only for the fallback to return, not for a callback the chain delivers later, so
// those rows cannot count on the remote services being ready. A step that needs them belongs in
// kRemoteServicesReady.
inline constexpr std::string_view kRemoteServicesManagerInit = "RemoteServicesManager.Init";
inline constexpr std::string_view kSpriteHandlerInit = "SpriteHandler.Init";
inline constexpr std::string_view kAreaAssetStateHandlerInit = "AreaAssetStateHandler.Init";
// This name and kAreaManagerInitData stand in no phase, so neither can be registered. The row of
// the same class that a component can take is kAreaSpriteHandlerEnsureAllAreaSpritesLoaded, first
// in kLoadCompleteFeatures.
inline constexpr std::string_view kAreaSpriteHandlerInit = "AreaSpriteHandler.Init";
inline constexpr std::string_view kAreaManagerInitData = "AreaManager.InitData";

// Remote services ready and its purchase chain.
inline constexpr std::string_view kGameIAPHandlerInit = "GameIAPHandler.Init";
inline constexpr std::string_view kRemoveAdIapHandlerInit = "RemoveAdIapHandler.Init";
inline constexpr std::string_view kGameAdManagerInit = "GameAdManager.Init";
// The one row of kRemoteServicesReady that is open to components; the other four are in
// kManagerDriven. It comes second, after the fallback for kGameIAPHandlerInit has returned and
// before the two theme bundle rows.
inline constexpr std::string_view kTimeHandlerInit = "TimeHandler.Init";
inline constexpr std::string_view kMSBEventManagerCheckForUpdateAndLoadThemeBundle =
    "MSBEventManager.CheckForUpdateAndLoadThemeBundle";
inline constexpr std::string_view kMineBoardEventManagerCheckForUpdateAndLoadThemeBundle =
    "MineBoardEventManager.CheckForUpdateAndLoadThemeBundle";
// Manager-driven, but only under this exact name. The Initialize, OnMetaGameplayStart and
// OnLevelComplete rows of the same class are not in kManagerDriven and take registered steps.
inline constexpr std::string_view kIAPOfferManagerValidateAndLoadOffers = "IAPOfferManager.ValidateAndLoadOffers";

// Manager initialisation and its sign-in chain.
inline constexpr std::string_view kGameContentHandlerInit = "GameContentHandler.Init";
// Manager-driven and second in kManagerInitialisation. The rows after it run once its fallback
// returns, whether or not the sign-in has finished, so a step further down that needs its result
// has to check for it. kCloudSyncManagerInit below stands in no phase and cannot be registered.
inline constexpr std::string_view kLoginManagerInit = "LoginManager.Init";
inline constexpr std::string_view kCloudSyncManagerInit = "CloudSyncManager.Init";
inline constexpr std::string_view kTimeBasedAnalyticsHandlerInit = "TimeBasedAnalyticsHandler.Init";
inline constexpr std::string_view kDailyDealsDataHandlerInit = "DailyDealsDataHandler.Init";
inline constexpr std::string_view kAdControllerInit = "AdController.Init";
inline constexpr std::string_view kBubbleAdControllerInit = "BubbleAdController.Init";
inline constexpr std::string_view kGameEnergyHandlerInit = "GameEnergyHandler.Init";
// The only one of the three TutorialManager names that stands in a phase. A step offered under
// kTutorialManagerIsTutorialCompleted or kTutorialManagerActiveTutorial is refused.
inline constexpr std::string_view kTutorialManagerInit = "TutorialManager.Init";
inline constexpr std::string_view kDiscoveryHandlerInit = "DiscoveryHandler.Init";
inline constexpr std::string_view kPackagePurchaseHandlerInit = "PackagePurchaseHandler.Init";
inline constexpr std::string_view kCoreLevelManagerInit = "CoreLevelManager.Init";
inline constexpr std::string_view kRaveReviewsHandlerInit = "RaveReviewsHandler.Init";
inline constexpr std::string_view kFlashSaleHandlerInit = "FlashSaleHandler.Init";
inline constexpr std::string_view kLocalNotificationManagerInit = "LocalNotificationManager.Init";
inline constexpr std::string_view kInternetCheckerCheckInternet = "InternetChecker.CheckInternet";
inline constexpr std::string_view kTaskEngineInit = "TaskEngine.Init";
inline constexpr std::string_view kSlotMachineEventManagerCheckForEventInit = "SlotMachineEventManager.CheckForEventInit";
inline constexpr std::string_view kDiceRollEventManagerInit = "DiceRollEventManager.Init";
inline constexpr std::string_view kWaveRushHandlerInit = "WaveRushHandler.Init";
// Last of the twenty rows of kManagerInitialisation, so the steps of the other nineteen have
// returned when it runs. A row appended to the array would run after it and take that place.
inline constexpr std::string_view kGameContentSourceParserSyncFromRuntimeAndGrantAtInitManagers =
    "GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers";

// Load complete and the entry.
inline constexpr std::string_view kSoundHandlerInit = "SoundHandler.Init";
inline constexpr std::string_view kGameAdManagerShowBannerAd = "GameAdManager.ShowBannerAd";
inline constexpr std::string_view kCameraViewPortHandlerApplySafeArea = "CameraViewPortHandler.ApplySafeArea";
inline constexpr std::string_view kSafeAreaBGHandlerSetView = "SafeAreaBGHandler.SetView";
inline constexpr std::string_view kTopViewInit = "TopView.Init";
inline constexpr std::string_view kAreaSpriteHandlerEnsureAllAreaSpritesLoaded = "AreaSpriteHandler.EnsureAllAreaSpritesLoaded";
inline constexpr std::string_view kFoodTruckEventHandlerInit = "FoodTruckEventHandler.Init";
inline constexpr std::string_view kDogRescueEventHandlerInit = "DogRescueEventHandler.Init";
inline constexpr std::string_view kHotPlateManagerInit = "HotPlateManager.Init";
inline constexpr std::string_view kOffersInit = "Offers.Init";
inline constexpr std::string_view kLongOrderManagerInitialize = "LongOrderManager.Initialize";
inline constexpr std::string_view kCollectionManagerInitialize = "CollectionManager.Initialize";
inline constexpr std::string_view kVersionLevelRewardHandlerCheckForGiveReward = "VersionLevelRewardHandler.CheckForGiveReward";
inline constexpr std::string_view kDailyRewardManagerInit = "DailyRewardManager.Init";
inline constexpr std::string_view kBonusBankHandlerInit = "BonusBankHandler.Init";
inline constexpr std::string_view kWelcomeBackRewardsManagerInit = "WelcomeBackRewardsManager.Init";
// Stands in kLoadCompleteFeatures and in kCoreLevelChange, so its step runs at the start and again
// on a level change. One owner can register a single step for the row, and the context carries
// only the level, so the step is not told which phase called it and has to bear running
// repeatedly.
inline constexpr std::string_view kTreasureHuntHandlerInit = "TreasureHuntHandler.Init";
inline constexpr std::string_view kMergeManiaEventHandlerOnSystemLoaded = "MergeManiaEventHandler.OnSystemLoaded";
inline constexpr std::string_view kMarketingAnalyticsHandlerInit = "MarketingAnalyticsHandler.Init";
inline constexpr std::string_view kBalloonRiseHandlerInit = "BalloonRiseHandler.Init";
inline constexpr std::string_view kDailyPuzzleEventHandlerInit = "DailyPuzzleEventHandler.Init";
inline constexpr std::string_view kTileBreakerManagerInit = "TileBreakerManager.Init";
inline constexpr std::string_view kPuzzleMasterManagerInit = "PuzzleMasterManager.Init";
inline constexpr std::string_view kPoolPartyManagerInit = "PoolPartyManager.Init";
inline constexpr std::string_view kIAPOfferManagerInitialize = "IAPOfferManager.Initialize";
inline constexpr std::string_view kPopupLastOpenTrackerLoadPlayerData = "PopupLastOpenTracker.LoadPlayerData";
inline constexpr std::string_view kPopupLastOpenTrackerRegisterAllPopups = "PopupLastOpenTracker.RegisterAllPopups";
inline constexpr std::string_view kUtilityManagerOnLoadComplete = "UtilityManager.OnLoadComplete";
inline constexpr std::string_view kTutorialManagerIsTutorialCompleted = "TutorialManager.IsTutorialCompleted";
inline constexpr std::string_view kSoundHandlerPlayCoreBackgroundMusic = "SoundHandler.PlayCoreBackgroundMusic";
inline constexpr std::string_view kIAPManagerFetchAllProducts = "IAPManager.FetchAllProducts";

// The map screen: first load, every entry and every load.
inline constexpr std::string_view kMiniGridEventManagerInit = "MiniGridEventManager.Init";
inline constexpr std::string_view kMSBEventManagerInit = "MSBEventManager.Init";
inline constexpr std::string_view kMineBoardEventManagerInit = "MineBoardEventManager.Init";
inline constexpr std::string_view kOneTimeOfferInit = "OneTimeOffer.Init";
inline constexpr std::string_view kStarPassHandlerInit = "StarPassHandler.Init";
inline constexpr std::string_view kAdPassManagerInit = "AdPassManager.Init";
// The name holds the argument after a space because this row and the next name one operation with
// opposite values and need separate keys. Lookup compares the whole string, so
// "AutoPopupHandler.SetCanShowAutoOpenPopup" without "true" or "false" is no step. This row stands
// in both kMapScreenLoaded and kMapScreenLoad, and a step registered under it runs in both.
inline constexpr std::string_view kAutoPopupHandlerAllowAutoOpen = "AutoPopupHandler.SetCanShowAutoOpenPopup true";
// First row of kMetaGameplayStart. The matching allow row comes tenth of twelve in kMapScreenLoad,
// behind the home view and top bar rows, so moving it up would allow automatic popups before those
// views are set.
inline constexpr std::string_view kAutoPopupHandlerBlockAutoOpen = "AutoPopupHandler.SetCanShowAutoOpenPopup false";
inline constexpr std::string_view kTessaraSdkAnalyticsHandlerOnHomeScreenView = "TessaraSdkAnalyticsHandler.OnHomeScreenView";
inline constexpr std::string_view kTransitionViewShowView = "TransitionView.ShowView";
inline constexpr std::string_view kTransitionViewHideView = "TransitionView.HideView";
// First row of kMapScreenLoad, ahead of the row that allows automatic popups again, so the cleanup
// step has returned before a popup may open.
inline constexpr std::string_view kAutoPopupHandlerRemoveMissingRef = "AutoPopupHandler.RemoveMissingRef";
inline constexpr std::string_view kSoundHandlerPlayMetaMusic = "SoundHandler.PlayMetaMusic";
// In kMapScreenLoad but manager-driven, whereas its counterpart kAreaEditModeDisableAreaCollider
// is in no phase. Register refuses both, with different log lines: this one "starts a chain of the
// game manager", the other "is no step of the fan-out order".
inline constexpr std::string_view kAreaEditModeEnableAreaCollider = "AreaEditMode.EnableAreaCollider";
inline constexpr std::string_view kHomeViewInit = "HomeView.Init";
inline constexpr std::string_view kTopViewSetTopBarButtons = "TopView.SetTopBarButtons";
inline constexpr std::string_view kTopViewSetTopBarPlusButtons = "TopView.SetTopBarPlusButtons";
inline constexpr std::string_view kTopViewResetCanvasLayer = "TopView.ResetCanvasLayer";
inline constexpr std::string_view kAdPassManagerOnMetaGameplayStart = "AdPassManager.OnMetaGameplayStart";
inline constexpr std::string_view kMergeManiaEventHandlerWaitAndAddProgress = "MergeManiaEventHandler.WaitAndAddProgress";
inline constexpr std::string_view kFoodTruckEventHandlerCheckForAnnounceEvent = "FoodTruckEventHandler.CheckForAnnounceEvent";
inline constexpr std::string_view kIAPOfferManagerOnMetaGameplayStart = "IAPOfferManager.OnMetaGameplayStart";

// The merge board: entry behind the curtain.
inline constexpr std::string_view kHomeViewHideView = "HomeView.HideView";
inline constexpr std::string_view kAreaEditModeDisableAreaCollider = "AreaEditMode.DisableAreaCollider";
// The whole group of the board entry stands outside the phases, so a feature has no row to
// register here. A step for the start of the board goes under a row of kCoreGameplayStart.
inline constexpr std::string_view kCoreGamePlayManagerInit = "CoreGamePlayManager.Init";
inline constexpr std::string_view kTutorialManagerActiveTutorial = "TutorialManager.ActiveTutorial";
inline constexpr std::string_view kTessaraSdkAnalyticsHandlerOnPuzzleScreenView = "TessaraSdkAnalyticsHandler.OnPuzzleScreenView";

// Level change.
inline constexpr std::string_view kLevelListeners = "LevelListeners";
// Second row of kCoreLevelUpdate and the only one there that a component can take, since
// kLevelListeners is manager-driven. A step here also runs when that phase is published alone, so
// work that should happen only with the full level change goes under a row of kCoreLevelChange.
inline constexpr std::string_view kRateUsPopupManagerUpdateCompleteLevel = "RateUsPopupManager.UpdateCompleteLevel";
inline constexpr std::string_view kGameAdManagerOnLevelChange = "GameAdManager.OnLevelChange";
inline constexpr std::string_view kGameContentHandlerOnLevelComplete = "GameContentHandler.OnLevelComplete";
inline constexpr std::string_view kMergeManiaEventHandlerOnLevelChange = "MergeManiaEventHandler.OnLevelChange";
inline constexpr std::string_view kFoodTruckEventHandlerOnLevelChange = "FoodTruckEventHandler.OnLevelChange";
inline constexpr std::string_view kDogRescueEventHandlerOnLevelChange = "DogRescueEventHandler.OnLevelChange";
inline constexpr std::string_view kDailyRewardManagerOnLevelChange = "DailyRewardManager.OnLevelChange";
inline constexpr std::string_view kBonusBankHandlerOnLevelChange = "BonusBankHandler.OnLevelChange";
inline constexpr std::string_view kBalloonRiseHandlerOnLevelChange = "BalloonRiseHandler.OnLevelChange";
inline constexpr std::string_view kHotPlateManagerOnLevelChange = "HotPlateManager.OnLevelChange";
inline constexpr std::string_view kMiniGridEventManagerOnLevelChange = "MiniGridEventManager.OnLevelChange";
inline constexpr std::string_view kTileBreakerManagerOnLevelChange = "TileBreakerManager.OnLevelChange";
inline constexpr std::string_view kItemHandlerOnLevelChange = "ItemHandler.OnLevelChange";
inline constexpr std::string_view kStarPassHandlerOnLevelComplete = "StarPassHandler.OnLevelComplete";
inline constexpr std::string_view kPoolPartyManagerOnLevelComplete = "PoolPartyManager.OnLevelComplete";
inline constexpr std::string_view kMSBEventManagerOnCoreLevelChange = "MSBEventManager.OnCoreLevelChange";
inline constexpr std::string_view kMineBoardEventManagerOnCoreLevelChange = "MineBoardEventManager.OnCoreLevelChange";
inline constexpr std::string_view kIAPOfferManagerOnLevelComplete = "IAPOfferManager.OnLevelComplete";
// Listed last in kCoreLevelChange and ninth of fourteen in kCoreGameplayStart. At a level change
// the other features' steps have therefore returned before the pending removals are applied. At a
// board start eight event rows come before it, while kAnalyticsDataHandlerOnCoreGamePlayStart and
// the rows behind that one come after the removals.
inline constexpr std::string_view kGameContentSourceParserApplyPendingRemovals = "GameContentSourceParser.ApplyPendingRemovals";

// Board start and exit.
inline constexpr std::string_view kFoodTruckEventHandlerOnCoreGamePlayStart = "FoodTruckEventHandler.OnCoreGamePlayStart";
inline constexpr std::string_view kDogRescueEventHandlerOnCoreGamePlayStart = "DogRescueEventHandler.OnCoreGamePlayStart";
inline constexpr std::string_view kBalloonRiseHandlerOnCoreGamePlayStart = "BalloonRiseHandler.OnCoreGamePlayStart";
inline constexpr std::string_view kMiniGridEventManagerOnCoreGamePlayStart = "MiniGridEventManager.OnCoreGamePlayStart";
inline constexpr std::string_view kPuzzleMasterManagerOnCoreGamePlayStart = "PuzzleMasterManager.OnCoreGamePlayStart";
inline constexpr std::string_view kSlotMachineEventManagerOnCoreGamePlayStart = "SlotMachineEventManager.OnCoreGamePlayStart";
inline constexpr std::string_view kDiceRollEventManagerOnCoreGamePlayStart = "DiceRollEventManager.OnCoreGamePlayStart";
inline constexpr std::string_view kTileBreakerManagerOnCoreGamePlayStart = "TileBreakerManager.OnCoreGamePlayStart";
inline constexpr std::string_view kAnalyticsDataHandlerOnCoreGamePlayStart = "AnalyticsDataHandler.OnCoreGamePlayStart";
// Has no exit row, and neither do FoodTruckEventHandler and DogRescueEventHandler. A step here
// that sets something up for the board gets no matching call from kCoreGameplayExit to undo it.
inline constexpr std::string_view kRaveReviewsHandlerOnCoreGamePlayStart = "RaveReviewsHandler.OnCoreGamePlayStart";
inline constexpr std::string_view kTsSdkLBManagerOnCoreGamePlayStart = "TsSdkLBManager.OnCoreGamePlayStart";
inline constexpr std::string_view kMSBEventManagerOnCoreGamePlayStart = "MSBEventManager.OnCoreGamePlayStart";
inline constexpr std::string_view kMineBoardEventManagerOnCoreGamePlayStart = "MineBoardEventManager.OnCoreGamePlayStart";
inline constexpr std::string_view kBalloonRiseHandlerOnCoreGamePlayExit = "BalloonRiseHandler.OnCoreGamePlayExit";
inline constexpr std::string_view kMiniGridEventManagerOnCoreGamePlayExit = "MiniGridEventManager.OnCoreGamePlayExit";
inline constexpr std::string_view kPuzzleMasterManagerOnCoreGamePlayExit = "PuzzleMasterManager.OnCoreGamePlayExit";
inline constexpr std::string_view kSlotMachineEventManagerOnCoreGamePlayExit = "SlotMachineEventManager.OnCoreGamePlayExit";
inline constexpr std::string_view kDiceRollEventManagerOnCoreGamePlayExit = "DiceRollEventManager.OnCoreGamePlayExit";
inline constexpr std::string_view kTileBreakerManagerOnCoreGamePlayExit = "TileBreakerManager.OnCoreGamePlayExit";
// An exit row without a counterpart in kCoreGameplayStart, so its step cannot assume that a board
// start call reached the same feature first.
inline constexpr std::string_view kWaveRushHandlerOnCoreGamePlayExit = "WaveRushHandler.OnCoreGamePlayExit";
inline constexpr std::string_view kAnalyticsDataHandlerOnCoreGamePlayExit = "AnalyticsDataHandler.OnCoreGamePlayExit";
inline constexpr std::string_view kTsSdkLBManagerOnCoreGamePlayExit = "TsSdkLBManager.OnCoreGamePlayExit";
inline constexpr std::string_view kMSBEventManagerOnCoreGamePlayExit = "MSBEventManager.OnCoreGamePlayExit";
inline constexpr std::string_view kMineBoardEventManagerOnCoreGamePlayExit = "MineBoardEventManager.OnCoreGamePlayExit";

// ---- The phases ----

// After the connectivity gate opened: player data and the three chains. The level read,
// the remote services and the area chain are the manager's own (see kManagerDriven).
inline constexpr std::array kLoadStart = {
    kAnalyticsServiceAdapterInit, kRewardDataManagerInit, kMainDataManagerInit,
    kCoreGamePlayDataManagerGetCoreGameLevelNo, kRemoteServicesManagerInit, kSpriteHandlerInit,
    kAreaAssetStateHandlerInit,
};

// Once the remote configuration was handed out (after its counted step).
inline constexpr std::array kRemoteServicesReady = {
    kGameIAPHandlerInit, kTimeHandlerInit, kMSBEventManagerCheckForUpdateAndLoadThemeBundle,
    kMineBoardEventManagerCheckForUpdateAndLoadThemeBundle, kIAPOfferManagerValidateAndLoadOffers,
};

// The second half of the start, which the update gate releases.
inline constexpr std::array kManagerInitialisation = {
    kGameContentHandlerInit,
    kLoginManagerInit,
    kTimeBasedAnalyticsHandlerInit,
    kDailyDealsDataHandlerInit,
    kAdControllerInit,
    kBubbleAdControllerInit,
    kGameEnergyHandlerInit,
    kTutorialManagerInit,
    kDiscoveryHandlerInit,
    kPackagePurchaseHandlerInit,
    kCoreLevelManagerInit,
    kRaveReviewsHandlerInit,
    kFlashSaleHandlerInit,
    kLocalNotificationManagerInit,
    kInternetCheckerCheckInternet,
    kTaskEngineInit,
    kSlotMachineEventManagerCheckForEventInit,
    kDiceRollEventManagerInit,
    kWaveRushHandlerInit,
    kGameContentSourceParserSyncFromRuntimeAndGrantAtInitManagers,
};

// Load complete, in three parts: the screen and the level (the load counts as complete
// after it), the features (then the entry into the first screen), and the store.
inline constexpr std::array kLoadComplete = {
    kSoundHandlerInit, kGameAdManagerShowBannerAd, kCameraViewPortHandlerApplySafeArea,
    kSafeAreaBGHandlerSetView, kTopViewInit, kCoreGamePlayDataManagerGetCoreGameLevelNo,
};
inline constexpr std::array kLoadCompleteFeatures = {
    kAreaSpriteHandlerEnsureAllAreaSpritesLoaded,
    kFoodTruckEventHandlerInit,
    kDogRescueEventHandlerInit,
    kHotPlateManagerInit,
    kOffersInit,
    kLongOrderManagerInitialize,
    kCollectionManagerInitialize,
    kVersionLevelRewardHandlerCheckForGiveReward,
    kDailyRewardManagerInit,
    kBonusBankHandlerInit,
    kWelcomeBackRewardsManagerInit,
    kTreasureHuntHandlerInit,
    kMergeManiaEventHandlerOnSystemLoaded,
    kMarketingAnalyticsHandlerInit,
    kBalloonRiseHandlerInit,
    kDailyPuzzleEventHandlerInit,
    kTileBreakerManagerInit,
    kPuzzleMasterManagerInit,
    kPoolPartyManagerInit,
    kIAPOfferManagerInitialize,
    kPopupLastOpenTrackerLoadPlayerData,
    kPopupLastOpenTrackerRegisterAllPopups,
    kUtilityManagerOnLoadComplete,
};
// A phase of its own with a single row, which lets the manager publish the store request apart
// from the features. One string_view in braces still deduces an array of size 1, so it converts to
// a Phase like the longer lists.
inline constexpr std::array kLoadCompleteStore = {kIAPManagerFetchAllProducts};

// Behind the curtain of the first entry to the map screen.
inline constexpr std::array kMapScreenLoaded = {
    kMiniGridEventManagerInit, kMSBEventManagerInit, kMineBoardEventManagerInit, kOneTimeOfferInit,
    kStarPassHandlerInit,      kAdPassManagerInit,   kAutoPopupHandlerAllowAutoOpen,
};

// Every switch to the map screen, before the curtain.
inline constexpr std::array kMetaGameplayStart = {kAutoPopupHandlerBlockAutoOpen, kTessaraSdkAnalyticsHandlerOnHomeScreenView};

// Every load of the map screen.
inline constexpr std::array kMapScreenLoad = {
    kAutoPopupHandlerRemoveMissingRef,
    kSoundHandlerPlayMetaMusic,
    kAreaEditModeEnableAreaCollider,
    kHomeViewInit,
    kTopViewSetTopBarButtons,
    kTopViewSetTopBarPlusButtons,
    kTopViewResetCanvasLayer,
    kAdPassManagerOnMetaGameplayStart,
    kMergeManiaEventHandlerWaitAndAddProgress,
    kAutoPopupHandlerAllowAutoOpen,
    kFoodTruckEventHandlerCheckForAnnounceEvent,
    kIAPOfferManagerOnMetaGameplayStart,
};

// A new core level: first the level's own listeners and the rate-us count (also run alone
// by UpdateCurrentCoreGameLevel), then every feature.
inline constexpr std::array kCoreLevelUpdate = {kLevelListeners, kRateUsPopupManagerUpdateCompleteLevel};
// All nineteen rows are open to components. The rows of kCoreLevelUpdate are not repeated here, so
// publishing this phase by itself reaches neither the level listeners nor the rate-us count.
inline constexpr std::array kCoreLevelChange = {
    kGameAdManagerOnLevelChange,
    kGameContentHandlerOnLevelComplete,
    kMergeManiaEventHandlerOnLevelChange,
    kFoodTruckEventHandlerOnLevelChange,
    kDogRescueEventHandlerOnLevelChange,
    kDailyRewardManagerOnLevelChange,
    kBonusBankHandlerOnLevelChange,
    kTreasureHuntHandlerInit,
    kBalloonRiseHandlerOnLevelChange,
    kHotPlateManagerOnLevelChange,
    kMiniGridEventManagerOnLevelChange,
    kTileBreakerManagerOnLevelChange,
    kItemHandlerOnLevelChange,
    kStarPassHandlerOnLevelComplete,
    kPoolPartyManagerOnLevelComplete,
    kMSBEventManagerOnCoreLevelChange,
    kMineBoardEventManagerOnCoreLevelChange,
    kIAPOfferManagerOnLevelComplete,
    kGameContentSourceParserApplyPendingRemovals,
};

// Moving a row across kGameContentSourceParserApplyPendingRemovals changes whether its step runs
// before or after the pending removals are applied.
inline constexpr std::array kCoreGameplayStart = {
    kFoodTruckEventHandlerOnCoreGamePlayStart,     kDogRescueEventHandlerOnCoreGamePlayStart,
    kBalloonRiseHandlerOnCoreGamePlayStart,        kMiniGridEventManagerOnCoreGamePlayStart,
    kPuzzleMasterManagerOnCoreGamePlayStart,       kSlotMachineEventManagerOnCoreGamePlayStart,
    kDiceRollEventManagerOnCoreGamePlayStart,      kTileBreakerManagerOnCoreGamePlayStart,
    kGameContentSourceParserApplyPendingRemovals,  kAnalyticsDataHandlerOnCoreGamePlayStart,
    kRaveReviewsHandlerOnCoreGamePlayStart,        kTsSdkLBManagerOnCoreGamePlayStart,
    kMSBEventManagerOnCoreGamePlayStart,           kMineBoardEventManagerOnCoreGamePlayStart,
};

// The features shared with kCoreGameplayStart keep the same relative order here, not the reverse:
// BalloonRiseHandler is the first of them in both lists and MineBoardEventManager the last. An
// exit step therefore cannot rely on the features started after its own having been told of the
// exit already.
inline constexpr std::array kCoreGameplayExit = {
    kBalloonRiseHandlerOnCoreGamePlayExit,   kMiniGridEventManagerOnCoreGamePlayExit,
    kPuzzleMasterManagerOnCoreGamePlayExit,  kSlotMachineEventManagerOnCoreGamePlayExit,
    kDiceRollEventManagerOnCoreGamePlayExit, kTileBreakerManagerOnCoreGamePlayExit,
    kWaveRushHandlerOnCoreGamePlayExit,      kAnalyticsDataHandlerOnCoreGamePlayExit,
    kTsSdkLBManagerOnCoreGamePlayExit,       kMSBEventManagerOnCoreGamePlayExit,
    kMineBoardEventManagerOnCoreGamePlayExit,
};

// Every phase a feature can register a step in.
inline constexpr std::array<Phase, 13> kPhases = {
    Phase(kLoadStart),           Phase(kRemoteServicesReady), Phase(kManagerInitialisation),
    Phase(kLoadComplete),        Phase(kLoadCompleteFeatures), Phase(kLoadCompleteStore),
    Phase(kMapScreenLoaded),     Phase(kMetaGameplayStart),   Phase(kMapScreenLoad),
    Phase(kCoreLevelUpdate),     Phase(kCoreLevelChange),     Phase(kCoreGameplayStart),
    Phase(kCoreGameplayExit),
};

// Rows the manager runs itself: they start a chain of callbacks, or write the manager's own
// state (the level, the level listeners, the map's edit mode beside the play mode). A
// component cannot take them over (its step would lose the chain's continuation).
inline constexpr std::array kManagerDriven = {
    kCoreGamePlayDataManagerGetCoreGameLevelNo, kRemoteServicesManagerInit, kAreaAssetStateHandlerInit,
    kGameIAPHandlerInit, kMSBEventManagerCheckForUpdateAndLoadThemeBundle,
    kMineBoardEventManagerCheckForUpdateAndLoadThemeBundle, kIAPOfferManagerValidateAndLoadOffers,
    kLoginManagerInit, kLevelListeners, kAreaEditModeEnableAreaCollider,
};

// A row of some phase.
constexpr bool IsStep(std::string_view name) {
    // Compares the whole name, case included, with the rows of each phase, so "LevelListeners" is
    // a step while "AreaManager.InitData", a constant above but in no phase, is not. kPhases has
    // to list a phase for its rows to count: an array left out of it can still be published, yet
    // Register refuses the names that stand only there. The count 13 in kPhases is written by
    // hand, and a fourteenth entry does not compile until it is raised.
    return std::any_of(kPhases.begin(), kPhases.end(),
                       [&](Phase phase) { return std::find(phase.begin(), phase.end(), name) != phase.end(); });
}

constexpr bool IsManagerDriven(std::string_view name) {
    return std::find(kManagerDriven.begin(), kManagerDriven.end(), name) != kManagerDriven.end();
}

}  // namespace Orvyn::CoreGame::FanOutOrder
