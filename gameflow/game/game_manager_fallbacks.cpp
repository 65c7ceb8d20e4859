#include <string>
#include <unordered_map>

#include "gameflow/game/game_manager.h"

namespace Orvyn::CoreGame {

using namespace FanOutOrder;

// What a row does while no living feature has registered its step: the manager's own rows
// (chains and its own state), and the placeholders of the subsystems not built yet, which a
// built subsystem's component replaces through the library (Neighbour) until it registers.
// A row of a built component that registered nothing has nothing to fall back on.
void GameManager::RunFallback(std::string_view row, const FanOutContext& context) {
    using Fallback = void (*)(GameManager&, const FanOutContext&);
    static const std::unordered_map<std::string_view, Fallback> kFallbacks = {
        // The manager's own rows.
        {kCoreGamePlayDataManagerGetCoreGameLevelNo, [](GameManager& m, const FanOutContext&) { m.ReadCoreGameLevel(); }},
        {kRemoteServicesManagerInit,
         [](GameManager& m, const FanOutContext&) {
             // Without the remote services nothing hands out the values the managers need.
             if (auto* remote = m.Required<IRemoteServicesManager>(kRemoteServicesManagerInit))
                 remote->Init(m.Guarded(&GameManager::OnRemoteServicesInitComplete));
         }},
        {kAreaAssetStateHandlerInit, [](GameManager& m, const FanOutContext&) { m.StartAreaChain(); }},
        {kGameIAPHandlerInit, [](GameManager& m, const FanOutContext&) { m.StartPurchaseChain(); }},
        {kMSBEventManagerCheckForUpdateAndLoadThemeBundle,
         [](GameManager& m, const FanOutContext&) {
             m.Neighbour<IMSBEventManager>().CheckForUpdateAndLoadThemeBundle(m.CountStep(kStepMsbBundle));
         }},
        {kMineBoardEventManagerCheckForUpdateAndLoadThemeBundle,
         [](GameManager& m, const FanOutContext&) {
             m.Neighbour<IMineBoardEventManager>().CheckForUpdateAndLoadThemeBundle(m.CountStep(kStepMineBoardBundle));
         }},
        {kIAPOfferManagerValidateAndLoadOffers,
         [](GameManager& m, const FanOutContext&) {
             // Without offers the step still counts on the loading bar.
             if (auto* offers = m.Required<IIAPOfferManager>(kIAPOfferManagerValidateAndLoadOffers))
                 offers->ValidateAndLoadOffers(m.CountStep(kStepOffers));
             else
                 m.CountStep(kStepOffers)();
         }},
        {kLoginManagerInit, [](GameManager& m, const FanOutContext&) { m.StartSignInChain(); }},
        {kLevelListeners,
         [](GameManager& m, const FanOutContext& c) { m._onCoreGameLevelChangeAction.Invoke(c.level); }},

        // Manager initialisation.
        {kTimeBasedAnalyticsHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             // The only writer of the play counters: without it every start reads as the first.
             if (auto* time = m.Required<ITimeBasedAnalyticsHandler>(kTimeBasedAnalyticsHandlerInit)) time->Init();
         }},
        {kDailyDealsDataHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* deals = m.Required<IDailyDealsDataHandler>("DailyDealsDataHandler.Init")) deals->Init();
         }},
        {kGameEnergyHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* energy = m.Required<IGameEnergyHandler>("GameEnergyHandler.Init")) energy->Init();
         }},
        {kDiscoveryHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* discovery = m.Require<IDiscoveryHandler>()) discovery->Init();
         }},
        {kPackagePurchaseHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* packages = m.Required<IPackagePurchaseHandler>("PackagePurchaseHandler.Init")) packages->Init();
         }},
        {kRaveReviewsHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* reviews = m.Required<IRaveReviewsHandler>(kRaveReviewsHandlerInit)) reviews->Init();
         }},
        {kFlashSaleHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* sale = m.Required<IFlashSaleHandler>("FlashSaleHandler.Init")) sale->Init();
         }},
        {kSlotMachineEventManagerCheckForEventInit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ISlotMachineEventManager>().CheckForEventInit(); }},
        {kDiceRollEventManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IDiceRollEventManager>().Init(); }},
        {kWaveRushHandlerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IWaveRushHandler>().Init(); }},

        // Load complete.
        {kTopViewInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<ITopView>().Init(); }},
        {kAreaSpriteHandlerEnsureAllAreaSpritesLoaded,
         [](GameManager& m, const FanOutContext&) { if (auto* sprites = m.FindOne<IAreaSpriteHandler>()) sprites->EnsureAllAreaSpritesLoaded(nullptr); }},
        {kFoodTruckEventHandlerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IFoodTruckEventHandler>().Init(); }},
        {kDogRescueEventHandlerInit,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IDogRescueEventHandler>().Init(c.level); }},
        {kHotPlateManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IHotPlateManager>().Init(); }},
        {kOffersInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* offers = m.Required<IOffers>("Offers.Init")) offers->Init();
         }},
        {kLongOrderManagerInitialize,
         [](GameManager& m, const FanOutContext&) {
             if (auto* longOrders = m.Require<ILongOrderManager>()) longOrders->Initialize();
         }},
        {kCollectionManagerInitialize,
         [](GameManager& m, const FanOutContext&) {
             if (auto* collection = m.Required<ICollectionManager>(kCollectionManagerInitialize))
                 collection->Initialize();
         }},
        {kDailyRewardManagerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* reward = m.Required<IDailyRewardManager>(kDailyRewardManagerInit)) reward->Init();
         }},
        {kBonusBankHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* bank = m.Required<IBonusBankHandler>(kBonusBankHandlerInit)) bank->Init();
         }},
        {kTreasureHuntHandlerInit,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<ITreasureHuntHandler>().Init(c.level); }},
        {kMergeManiaEventHandlerOnSystemLoaded,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMergeManiaEventHandler>().OnSystemLoaded(); }},
        {kMarketingAnalyticsHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* marketing = m.Require<IMarketingAnalyticsHandler>()) marketing->Init();
         }},
        {kBalloonRiseHandlerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IBalloonRiseHandler>().Init(); }},
        {kDailyPuzzleEventHandlerInit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IDailyPuzzleEventHandler>().Init(); }},
        {kTileBreakerManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<ITileBreakerManager>().Init(); }},
        {kPuzzleMasterManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IPuzzleMasterManager>().Init(); }},
        {kPoolPartyManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IPoolPartyManager>().Init(); }},
        {kIAPOfferManagerInitialize,
         [](GameManager& m, const FanOutContext&) {
             if (auto* offers = m.Required<IIAPOfferManager>(kIAPOfferManagerInitialize)) offers->Initialize();
         }},
        {kPopupLastOpenTrackerLoadPlayerData,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IPopupLastOpenTracker>().LoadPlayerData(); }},
        {kPopupLastOpenTrackerRegisterAllPopups,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IPopupLastOpenTracker>().RegisterAllPopups(); }},
        {kUtilityManagerOnLoadComplete,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IUtilityManager>().OnLoadComplete(); }},
        {kIAPManagerFetchAllProducts,
         [](GameManager& m, const FanOutContext&) {
             if (auto* store = m.Required<IIAPManager>(kIAPManagerFetchAllProducts)) store->FetchAllProducts(nullptr);
         }},

        // The map screen.
        {kMiniGridEventManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IMiniGridEventManager>().Init(); }},
        {kMSBEventManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IMSBEventManager>().Init(); }},
        {kMineBoardEventManagerInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IMineBoardEventManager>().Init(); }},
        {kOneTimeOfferInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* offer = m.Required<IOneTimeOffer>("OneTimeOffer.Init")) offer->Init();
         }},
        {kStarPassHandlerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* pass = m.Required<IStarPassHandler>(kStarPassHandlerInit)) pass->Init();
         }},
        {kAdPassManagerInit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* pass = m.Required<IAdPassManager>(kAdPassManagerInit)) pass->Init();
         }},
        {kAutoPopupHandlerAllowAutoOpen,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(true); }},
        {kAutoPopupHandlerBlockAutoOpen,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(false); }},
        {kTessaraSdkAnalyticsHandlerOnHomeScreenView,
         [](GameManager& m, const FanOutContext&) {
             if (auto* sdk = m.Required<ITessaraSdkAnalyticsHandler>(kTessaraSdkAnalyticsHandlerOnHomeScreenView))
                 sdk->OnHomeScreenView();
         }},
        {kAutoPopupHandlerRemoveMissingRef,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IAutoPopupHandler>().RemoveMissingRef(); }},
        {kAreaEditModeEnableAreaCollider,
         [](GameManager& m, const FanOutContext&) {
             m.SetAreaEditModeActive(true);
             if (auto* editMode = m.FindOne<IAreaEditMode>()) editMode->EnableAreaCollider();
         }},
        {kHomeViewInit, [](GameManager& m, const FanOutContext&) { m.Neighbour<IHomeView>().Init(); }},
        {kTopViewSetTopBarButtons,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITopView>().SetTopBarButtons(true, true, true, true, true); }},
        {kTopViewSetTopBarPlusButtons,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITopView>().SetTopBarPlusButtons(true, true, true, true); }},
        {kTopViewResetCanvasLayer, [](GameManager& m, const FanOutContext&) { m.Neighbour<ITopView>().ResetCanvasLayer(); }},
        {kAdPassManagerOnMetaGameplayStart,
         [](GameManager& m, const FanOutContext&) {
             if (auto* pass = m.Required<IAdPassManager>(kAdPassManagerOnMetaGameplayStart)) pass->OnMetaGameplayStart();
         }},
        {kMergeManiaEventHandlerWaitAndAddProgress,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMergeManiaEventHandler>().WaitAndAddProgress(true, nullptr); }},
        {kFoodTruckEventHandlerCheckForAnnounceEvent,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IFoodTruckEventHandler>().CheckForAnnounceEvent(); }},
        {kIAPOfferManagerOnMetaGameplayStart,
         [](GameManager& m, const FanOutContext&) {
             if (auto* offers = m.Required<IIAPOfferManager>(kIAPOfferManagerOnMetaGameplayStart))
                 offers->OnMetaGameplayStart();
         }},

        // Level change.
        {kMergeManiaEventHandlerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IMergeManiaEventHandler>().OnLevelChange(c.level); }},
        {kFoodTruckEventHandlerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IFoodTruckEventHandler>().OnLevelChange(c.level); }},
        {kDogRescueEventHandlerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IDogRescueEventHandler>().OnLevelChange(c.level); }},
        {kDailyRewardManagerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) {
             if (auto* reward = m.Required<IDailyRewardManager>(kDailyRewardManagerOnLevelChange))
                 reward->OnLevelChange(c.level);
         }},
        {kBonusBankHandlerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) {
             if (auto* bank = m.Required<IBonusBankHandler>(kBonusBankHandlerOnLevelChange)) bank->OnLevelChange(c.level);
         }},
        {kBalloonRiseHandlerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IBalloonRiseHandler>().OnLevelChange(c.level); }},
        {kHotPlateManagerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IHotPlateManager>().OnLevelChange(c.level); }},
        {kMiniGridEventManagerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IMiniGridEventManager>().OnLevelChange(c.level); }},
        {kTileBreakerManagerOnLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<ITileBreakerManager>().OnLevelChange(c.level); }},
        {kStarPassHandlerOnLevelComplete,
         [](GameManager& m, const FanOutContext& c) {
             if (auto* pass = m.Required<IStarPassHandler>(kStarPassHandlerOnLevelComplete))
                 pass->OnLevelComplete(c.level);
         }},
        {kPoolPartyManagerOnLevelComplete,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IPoolPartyManager>().OnLevelComplete(c.level); }},
        {kMSBEventManagerOnCoreLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IMSBEventManager>().OnCoreLevelChange(c.level); }},
        {kMineBoardEventManagerOnCoreLevelChange,
         [](GameManager& m, const FanOutContext& c) { m.Neighbour<IMineBoardEventManager>().OnCoreLevelChange(c.level); }},
        {kIAPOfferManagerOnLevelComplete,
         [](GameManager& m, const FanOutContext&) {
             if (auto* offers = m.Required<IIAPOfferManager>(kIAPOfferManagerOnLevelComplete)) offers->OnLevelComplete();
         }},

        // Board start.
        {kFoodTruckEventHandlerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IFoodTruckEventHandler>().OnCoreGamePlayStart(); }},
        {kDogRescueEventHandlerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IDogRescueEventHandler>().OnCoreGamePlayStart(); }},
        {kBalloonRiseHandlerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IBalloonRiseHandler>().OnCoreGamePlayStart(); }},
        {kMiniGridEventManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMiniGridEventManager>().OnCoreGamePlayStart(); }},
        {kPuzzleMasterManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IPuzzleMasterManager>().OnCoreGamePlayStart(); }},
        {kSlotMachineEventManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ISlotMachineEventManager>().OnCoreGamePlayStart(); }},
        {kDiceRollEventManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IDiceRollEventManager>().OnCoreGamePlayStart(); }},
        {kTileBreakerManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITileBreakerManager>().OnCoreGamePlayStart(); }},
        {kAnalyticsDataHandlerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) {
             if (auto* analytics = m.Required<IAnalyticsDataHandler>("AnalyticsDataHandler.OnCoreGamePlayStart"))
                 analytics->OnCoreGamePlayStart();
         }},
        {kRaveReviewsHandlerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) {
             if (auto* reviews = m.Required<IRaveReviewsHandler>(kRaveReviewsHandlerOnCoreGamePlayStart))
                 reviews->OnCoreGamePlayStart();
         }},
        {kTsSdkLBManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITsSdkLBManager>().OnCoreGamePlayStart(); }},
        {kMSBEventManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMSBEventManager>().OnCoreGamePlayStart(); }},
        {kMineBoardEventManagerOnCoreGamePlayStart,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMineBoardEventManager>().OnCoreGamePlayStart(); }},

        // Board exit.
        {kBalloonRiseHandlerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IBalloonRiseHandler>().OnCoreGamePlayExit(); }},
        {kMiniGridEventManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMiniGridEventManager>().OnCoreGamePlayExit(); }},
        {kPuzzleMasterManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IPuzzleMasterManager>().OnCoreGamePlayExit(); }},
        {kSlotMachineEventManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ISlotMachineEventManager>().OnCoreGamePlayExit(); }},
        {kDiceRollEventManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IDiceRollEventManager>().OnCoreGamePlayExit(); }},
        {kTileBreakerManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITileBreakerManager>().OnCoreGamePlayExit(); }},
        {kWaveRushHandlerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IWaveRushHandler>().OnCoreGamePlayExit(); }},
        {kAnalyticsDataHandlerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) {
             if (auto* analytics = m.Required<IAnalyticsDataHandler>("AnalyticsDataHandler.OnCoreGamePlayExit"))
                 analytics->OnCoreGamePlayExit();
         }},
        {kTsSdkLBManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<ITsSdkLBManager>().OnCoreGamePlayExit(); }},
        {kMSBEventManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMSBEventManager>().OnCoreGamePlayExit(); }},
        {kMineBoardEventManagerOnCoreGamePlayExit,
         [](GameManager& m, const FanOutContext&) { m.Neighbour<IMineBoardEventManager>().OnCoreGamePlayExit(); }},
    };
    if (auto found = kFallbacks.find(row); found != kFallbacks.end()) {
        found->second(*this, context);
        return;
    }
    Engine::Log::Warning("[GameManager] " + std::string(row) + ": nothing in the scene answers it; skipped");
}

}  // namespace Orvyn::CoreGame
