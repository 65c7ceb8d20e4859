#include "gameflow/game/game_manager.h"

#include "gameflow/loading/loading_view.h"

#include <algorithm>
#include <utility>

#include "engine/culture/culture.h"
#include "engine/input/input.h"
#include "foundation/analytics/analytics_service_adapter.h"
#include "foundation/analytics/idfa_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/time/time_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/helpers/camera_view_port_handler.h"
#include "ui/layout/safe_area_bg_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

GameManager::GameManager() : _neighbours(std::make_unique<NeighbourSet>()) {
    // Without an update gate the placeholder remote services go on as a gate that is off.
    _neighbours->Placeholder<IRemoteServicesManager>().initManagers = Guarded(&GameManager::InitManagers);
}

GameManager::~GameManager() = default;

GameManager::Action GameManager::Guarded(void (GameManager::*step)()) {
    Engine::Ref<GameManager> self(this);
    return [self, step] {
        if (GameManager* manager = self.get()) (manager->*step)();
    };
}

ILoadingView& GameManager::LoadingView() {
    if (loadingViewSource) {
        if (ILoadingView* view = loadingViewSource()) return *view;
    } else if (ILoadingView* view = ::Orvyn::CoreGame::LoadingView::Instance()) {
        return *view;
    }
    return _neighbours->Placeholder<ILoadingView>();
}

// ---- Steps 1 to 4 ----

void GameManager::Awake() {
    _isAllManagersInitialized = false;
    Engine::Input::SetMultiTouchEnabled(false);
    InitArabicCalendarCrashFix();
    InitGame();
}

void GameManager::InitArabicCalendarCrashFix() {
    // Every number and date text of the game goes through Engine::Culture, which knows one
    // culture only; a device culture can never take its place, so there is nothing to replace.
    static_assert(Engine::Culture::Name == std::string_view(kCultureName));
}

void GameManager::InitGame() {
    TraceCall("IDFAManager.ShowIDFA");
    Action next = Guarded(&GameManager::OnTrackingConsentDone);
    if (auto* idfa = Required<Foundation::IDFAManager>("IDFAManager.ShowIDFA"))
        idfa->ShowIDFA(std::move(next));
    else
        next();
}

void GameManager::OnTrackingConsentDone() {
    TraceCall("LanguageSelectionView.CheckForLanguagePopUp");
    if (auto* language = Required<ILanguageSelectionView>("LanguageSelectionView.CheckForLanguagePopUp"))
        language->CheckForLanguagePopUp(Guarded(&GameManager::OnLanguageSelectionDone));
    else
        OnLanguageSelectionDone();
}

void GameManager::OnLanguageSelectionDone() { OnPrivacyPolicyAccept(); }

void GameManager::OnPrivacyPolicyAccept() { WaitAndCallAction(Guarded(&GameManager::OnLoadDelayDone), kLoadStartDelay); }

void GameManager::WaitAndCallAction(Action action, float seconds) { StartCoroutine(WaitAndCall(std::move(action), seconds)); }

Engine::Routine GameManager::WaitAndCall(Action action, float seconds) {
    co_await Engine::WaitForSeconds(static_cast<double>(seconds));
    if (action) action();
}

// ---- Step 5 and the connectivity gate ----

void GameManager::OnLoadDelayDone() {
    TraceCall("MiscellaneousAnalyticsHandler.TriggerNetworkCheckEvent");
    Neighbour<IMiscellaneousAnalyticsHandler>().TriggerNetworkCheckEvent();
    TraceCall("LoadingView.Init");
    LoadingView().Init(Guarded(&GameManager::OnLoadComplete));
    TraceCall("InternetChecker.IsInternetAvailable");
    if (auto* checker = Required<Persistence::InternetChecker>("InternetChecker.IsInternetAvailable")) {
        checker->IsInternetAvailable(Guarded(&GameManager::OnLoadStart));
    } else {
        Engine::Log::Error("[GameManager] Nothing loads without the connectivity gate; the start stops here");
    }
}

// ---- The load start table ----

void GameManager::OnLoadStart() {
    // The gate's stored action runs once per success; a second success starts nothing.
    if (_loadStarted) return;
    _loadStarted = true;

    TraceCall("AnalyticsServiceAdapter.Init");
    if (auto* analytics = Required<Foundation::AnalyticsServiceAdapter>("AnalyticsServiceAdapter.Init")) analytics->Init();
    TraceCall("RewardDataManager.Init");
    if (auto* rewards = Required<Persistence::RewardDataManager>("RewardDataManager.Init")) rewards->Init();
    TraceCall("MainDataManager.Init");
    if (auto* data = Required<Persistence::MainDataManager>("MainDataManager.Init")) data->Init();
    TraceCall("CoreGamePlayDataManager.GetCoreGameLevelNo");
    if (auto* core = Required<Persistence::CoreGamePlayDataManager>("CoreGamePlayDataManager.GetCoreGameLevelNo"))
        _currentCoreGameLevel = core->GetCoreGameLevelNo();
    TraceCall("RemoteServicesManager.Init");
    Neighbour<IRemoteServicesManager>().Init(Guarded(&GameManager::OnRemoteServicesInitComplete));
    TraceCall("SpriteHandler.Init");
    Neighbour<ISpriteHandler>().Init();
    StartAreaChain();
}

void GameManager::StartAreaChain() {
    Engine::Ref<GameManager> self(this);
    TraceCall("AreaAssetStateHandler.Init");
    Neighbour<IAreaAssetStateHandler>().Init([self] {
        GameManager* manager = self.get();
        if (!manager) return;
        manager->TraceCall("AreaSpriteHandler.Init");
        manager->Neighbour<IAreaSpriteHandler>().Init([self] {
            GameManager* manager = self.get();
            if (!manager) return;
            manager->TraceCall("AreaManager.InitData");
            manager->Neighbour<IAreaManager>().InitData([self] {
                if (GameManager* manager = self.get()) manager->SetLoadingBar(kStepAreaData);
            });
        });
    });
}

// ---- The remote services ready table ----

void GameManager::OnRemoteServicesInitComplete() {
    if (_remoteServicesReady) {
        Engine::Log::Warning("[GameManager] The remote services reported ready again; ignored");
        return;
    }
    _remoteServicesReady = true;

    SetLoadingBar(kStepRemoteServices);
    StartPurchaseChain();
    TraceCall("TimeHandler.Init");
    if (auto* time = Required<Foundation::TimeHandler>("TimeHandler.Init")) time->Init();

    Engine::Ref<GameManager> self(this);
    auto countStep = [self](const char* step) {
        return [self, step] {
            if (GameManager* manager = self.get()) manager->SetLoadingBar(step);
        };
    };
    TraceCall("MSBEventManager.CheckForUpdateAndLoadThemeBundle");
    Neighbour<IMSBEventManager>().CheckForUpdateAndLoadThemeBundle(countStep(kStepMsbBundle));
    TraceCall("MineBoardEventManager.CheckForUpdateAndLoadThemeBundle");
    Neighbour<IMineBoardEventManager>().CheckForUpdateAndLoadThemeBundle(countStep(kStepMineBoardBundle));
    TraceCall("IAPOfferManager.ValidateAndLoadOffers");
    Neighbour<IIAPOfferManager>().ValidateAndLoadOffers(countStep(kStepOffers));
}

void GameManager::StartPurchaseChain() {
    Engine::Ref<GameManager> self(this);
    TraceCall("GameIAPHandler.Init");
    Neighbour<IGameIAPHandler>().Init([self] {
        GameManager* manager = self.get();
        if (!manager) return;
        manager->SetLoadingBar(kStepIap);
        manager->TraceCall("RemoveAdIapHandler.Init");
        manager->Neighbour<IRemoveAdIapHandler>().Init([self] {
            GameManager* manager = self.get();
            if (!manager) return;
            // A trace of the chain's progress, not a failure.
            Engine::Log::Error("RemoveAdIapHandler.Init");
            manager->TraceCall("GameAdManager.Init");
            manager->Neighbour<IGameAdManager>().Init([self] {
                if (GameManager* manager = self.get()) manager->SetLoadingBar(kStepAds);
            });
        });
    });
}

// ---- The manager initialisation table ----

void GameManager::InitManagers() {
    if (_managersInitStarted) {
        Engine::Log::Warning("[GameManager] InitManagers runs once per start; a second call is ignored");
        return;
    }
    _managersInitStarted = true;

    TraceCall("GameContentHandler.Init");
    Neighbour<IGameContentHandler>().Init();
    StartSignInChain();
    TraceCall("TimeBasedAnalyticsHandler.Init");
    Neighbour<ITimeBasedAnalyticsHandler>().Init();
    TraceCall("DailyDealsDataHandler.Init");
    Neighbour<IDailyDealsDataHandler>().Init();
    TraceCall("AdController.Init");
    Neighbour<IAdController>().Init();
    TraceCall("BubbleAdController.Init");
    Neighbour<IBubbleAdController>().Init();
    TraceCall("GameEnergyHandler.Init");
    Neighbour<IGameEnergyHandler>().Init();
    TraceCall("TutorialManager.Init");
    if (auto* component = Required<ITutorialManager>("TutorialManager.Init")) component->Init();
    TraceCall("DiscoveryHandler.Init");
    Neighbour<IDiscoveryHandler>().Init();
    TraceCall("PackagePurchaseHandler.Init");
    Neighbour<IPackagePurchaseHandler>().Init();
    TraceCall("CoreLevelManager.Init");
    Neighbour<ICoreLevelManager>().Init();
    TraceCall("RaveReviewsHandler.Init");
    Neighbour<IRaveReviewsHandler>().Init();
    TraceCall("FlashSaleHandler.Init");
    Neighbour<IFlashSaleHandler>().Init();
    TraceCall("LocalNotificationManager.Init");
    if (auto* component = Required<ILocalNotificationManager>("LocalNotificationManager.Init")) component->Init();
    TraceCall("InternetChecker.CheckInternet");
    if (auto* checker = Required<Persistence::InternetChecker>("InternetChecker.CheckInternet")) checker->StartInternetCheck();
    TraceCall("TaskEngine.Init");
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->Init();
    else
        Engine::Log::Warning("[GameManager] TaskEngine.Init: there is no task engine; skipped");
    TraceCall("SlotMachineEventManager.CheckForEventInit");
    Neighbour<ISlotMachineEventManager>().CheckForEventInit();
    TraceCall("DiceRollEventManager.Init");
    Neighbour<IDiceRollEventManager>().Init();
    TraceCall("WaveRushHandler.Init");
    Neighbour<IWaveRushHandler>().Init();
    TraceCall("GameContentSourceParser.SyncFromRuntimeAndGrantAtInitManagers");
    Neighbour<IGameContentSourceParser>().SyncFromRuntimeAndGrantAtInitManagers();
}

void GameManager::StartSignInChain() {
    Engine::Ref<GameManager> self(this);
    TraceCall("LoginManager.Init");
    // A scene without sign-in (a test scene) still counts the step, or the bar never fills.
    auto* login = Required<ILoginManager>("LoginManager.Init");
    if (!login) {
        SetLoadingBar(kStepCloudSync);
        return;
    }
    login->Init([self] {
        GameManager* manager = self.get();
        if (!manager) return;
        manager->TraceCall("CloudSyncManager.Init");
        auto* cloudSync = manager->Required<ICloudSyncManager>("CloudSyncManager.Init");
        if (!cloudSync) {
            manager->SetLoadingBar(kStepCloudSync);
            return;
        }
        cloudSync->Init([self] {
            if (GameManager* manager = self.get()) manager->SetLoadingBar(kStepCloudSync);
        });
    });
}

// ---- Counted steps ----

void GameManager::SetLoadingBar(const std::string& stepName) {
    const bool known = std::any_of(kCountedSteps.begin(), kCountedSteps.end(),
                                   [&](const char* step) { return stepName == step; });
    if (!known) {
        Engine::Log::Warning("[GameManager] SetLoadingBar " + stepName + " is not a counted step; ignored");
        return;
    }
    // A callback that arrives twice must not fill the bar while another step is missing.
    if (std::find(_countedSteps.begin(), _countedSteps.end(), stepName) != _countedSteps.end()) {
        Engine::Log::Warning("[GameManager] SetLoadingBar " + stepName + " was counted already; ignored");
        return;
    }
    Engine::Log::Error("SetLoadingBar " + stepName + " " + std::to_string(asyncInitCompleteCount()) + " / " +
                       std::to_string(asyncInitTotalCount));
    _countedSteps.push_back(stepName);
    LoadingView().SetLoadingPercentage(static_cast<float>(asyncInitCompleteCount()) /
                                       static_cast<float>(asyncInitTotalCount));
}

// ---- The load complete table ----

void GameManager::OnLoadComplete() {
    if (_loadCompleteStarted) {
        Engine::Log::Warning("[GameManager] OnLoadComplete runs once per start; a second call is ignored");
        return;
    }
    if (asyncInitCompleteCount() < asyncInitTotalCount) {
        Engine::Log::Error("[GameManager] OnLoadComplete before all counted steps (" +
                           std::to_string(asyncInitCompleteCount()) + " / " + std::to_string(asyncInitTotalCount) +
                           "); ignored");
        return;
    }
    _loadCompleteStarted = true;

    TraceCall("SoundHandler.Init");
    if (auto* sound = Required<UI::SoundHandler>("SoundHandler.Init")) sound->Init();
    TraceCall("GameAdManager.ShowBannerAd");
    Neighbour<IGameAdManager>().ShowBannerAd();
    TraceCall("CameraViewPortHandler.ApplySafeArea");
    if (const auto* handlers = FindObjectsFromLibrary<UI::CameraViewPortHandler>()) {
        // A copy: a handler's work may register another.
        const auto list = *handlers;
        for (const auto& handler : list)
            if (handler) handler->ApplySafeArea();
    }
    TraceCall("SafeAreaBGHandler.SetView");
    if (auto* safeArea = Required<UI::SafeAreaBGHandler>("SafeAreaBGHandler.SetView")) safeArea->SetView();
    TraceCall("TopView.Init");
    Neighbour<ITopView>().Init();
    TraceCall("CoreGamePlayDataManager.GetCoreGameLevelNo");
    if (auto* core = Required<Persistence::CoreGamePlayDataManager>("CoreGamePlayDataManager.GetCoreGameLevelNo"))
        _currentCoreGameLevel = core->GetCoreGameLevelNo();
    _isLoadComplete = true;
    TraceCall("AreaSpriteHandler.EnsureAllAreaSpritesLoaded");
    Neighbour<IAreaSpriteHandler>().EnsureAllAreaSpritesLoaded(nullptr);
    TraceCall("FoodTruckEventHandler.Init");
    Neighbour<IFoodTruckEventHandler>().Init();
    TraceCall("DogRescueEventHandler.Init");
    Neighbour<IDogRescueEventHandler>().Init(_currentCoreGameLevel);
    TraceCall("HotPlateManager.Init");
    Neighbour<IHotPlateManager>().Init();
    TraceCall("Offers.Init");
    Neighbour<IOffers>().Init();
    TraceCall("LongOrderManager.Initialize");
    Neighbour<ILongOrderManager>().Initialize();
    TraceCall("CollectionManager.Initialize");
    Neighbour<ICollectionManager>().Initialize();
    TraceCall("VersionLevelRewardHandler.CheckForGiveReward");
    if (auto* versions = Required<IVersionLevelRewardHandler>("VersionLevelRewardHandler.CheckForGiveReward"))
        versions->CheckForGiveReward();
    TraceCall("DailyRewardManager.Init");
    Neighbour<IDailyRewardManager>().Init();
    TraceCall("BonusBankHandler.Init");
    Neighbour<IBonusBankHandler>().Init();
    TraceCall("WelcomeBackRewardsManager.Init");
    if (auto* component = Required<IWelcomeBackRewardsManager>("WelcomeBackRewardsManager.Init")) component->Init();
    TraceCall("TreasureHuntHandler.Init");
    Neighbour<ITreasureHuntHandler>().Init(_currentCoreGameLevel);
    TraceCall("MergeManiaEventHandler.OnSystemLoaded");
    Neighbour<IMergeManiaEventHandler>().OnSystemLoaded();
    TraceCall("MarketingAnalyticsHandler.Init");
    Neighbour<IMarketingAnalyticsHandler>().Init();
    TraceCall("BalloonRiseHandler.Init");
    Neighbour<IBalloonRiseHandler>().Init();
    TraceCall("DailyPuzzleEventHandler.Init");
    Neighbour<IDailyPuzzleEventHandler>().Init();
    TraceCall("TileBreakerManager.Init");
    Neighbour<ITileBreakerManager>().Init();
    TraceCall("PuzzleMasterManager.Init");
    Neighbour<IPuzzleMasterManager>().Init();
    TraceCall("PoolPartyManager.Init");
    Neighbour<IPoolPartyManager>().Init();
    TraceCall("IAPOfferManager.Initialize");
    Neighbour<IIAPOfferManager>().Initialize();
    TraceCall("PopupLastOpenTracker.LoadPlayerData");
    Neighbour<IPopupLastOpenTracker>().LoadPlayerData();
    TraceCall("PopupLastOpenTracker.RegisterAllPopups");
    Neighbour<IPopupLastOpenTracker>().RegisterAllPopups();
    TraceCall("UtilityManager.OnLoadComplete");
    Neighbour<IUtilityManager>().OnLoadComplete();
    EnterFirstScreen();
    _isAllManagersInitialized = true;
    TraceCall("IAPManager.FetchAllProducts");
    Neighbour<IIAPManager>().FetchAllProducts(nullptr);
}

void GameManager::EnterFirstScreen() {
    TraceCall("TutorialManager.IsTutorialCompleted");
    // Without the tutorial system there is nothing to teach: the player starts on the map.
    auto* tutorials = Required<ITutorialManager>("TutorialManager.IsTutorialCompleted");
    if (!tutorials || tutorials->IsTutorialCompleted(TutorialType::FTUE)) {
        StartMetaGamePlay(Guarded(&GameManager::OnMetaLoaded), nullptr);
        return;
    }
    TraceCall("SoundHandler.PlayCoreBackgroundMusic");
    if (auto* sound = Required<UI::SoundHandler>("SoundHandler.PlayCoreBackgroundMusic")) sound->PlayCoreBackgroundMusic();
    StartMergeGamePlay(nullptr);
    TraceCall("AutoPopupHandler.SetCanShowAutoOpenPopup true");
    Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(true);
}

// ---- The map screen loaded table ----

void GameManager::OnMetaLoaded() {
    TraceCall("MiniGridEventManager.Init");
    Neighbour<IMiniGridEventManager>().Init();
    TraceCall("MSBEventManager.Init");
    Neighbour<IMSBEventManager>().Init();
    TraceCall("MineBoardEventManager.Init");
    Neighbour<IMineBoardEventManager>().Init();
    TraceCall("OneTimeOffer.Init");
    Neighbour<IOneTimeOffer>().Init();
    TraceCall("StarPassHandler.Init");
    Neighbour<IStarPassHandler>().Init();
    TraceCall("AdPassManager.Init");
    Neighbour<IAdPassManager>().Init();
    TraceCall("AutoPopupHandler.SetCanShowAutoOpenPopup true");
    Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(true);
}

}  // namespace Orvyn::CoreGame
