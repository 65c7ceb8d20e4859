#include "gameflow/game/game_manager.h"

#include "gameflow/loading/loading_view.h"

#include <algorithm>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/culture/culture.h"
#include "engine/input/input.h"
#include "foundation/analytics/idfa_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

using namespace FanOutOrder;

GameManager::GameManager() : _neighbours(std::make_unique<NeighbourPlaceholders>(_fanOut)) {
    _fanOut.trace = [this](std::string_view row) { TraceCall(row); };
}

GameManager::~GameManager() = default;

GameManager::Action GameManager::Guarded(void (GameManager::*step)()) { return Engine::BindTo(this, step); }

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
    TraceCall(kIDFAManagerShowIDFA);
    Action next = Guarded(&GameManager::OnTrackingConsentDone);
    if (auto* idfa = Required<Foundation::IDFAManager>(kIDFAManagerShowIDFA))
        idfa->ShowIDFA(std::move(next));
    else
        next();
}

void GameManager::OnTrackingConsentDone() {
    TraceCall(kLanguageSelectionViewCheckForLanguagePopUp);
    if (auto* language = Required<ILanguageSelectionView>(kLanguageSelectionViewCheckForLanguagePopUp))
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
    TraceCall(kMiscellaneousAnalyticsHandlerTriggerNetworkCheckEvent);
    if (auto* analytics = Require<IMiscellaneousAnalyticsHandler>()) analytics->TriggerNetworkCheckEvent();
    TraceCall(kLoadingViewInit);
    LoadingView().Init(Guarded(&GameManager::OnLoadComplete));
    TraceCall(kInternetCheckerIsInternetAvailable);
    if (auto* checker = Required<Persistence::InternetChecker>(kInternetCheckerIsInternetAvailable)) {
        checker->IsInternetAvailable(Guarded(&GameManager::OnLoadStart));
    } else {
        Engine::Log::Error("[GameManager] Nothing loads without the connectivity gate; the start stops here");
    }
}

// ---- The fan-out ----

void GameManager::Publish(FanOutOrder::Phase phase, const FanOutContext& context) {
    _fanOut.Publish(phase, context, [this](std::string_view row, const FanOutContext& rowContext) {
        RunFallback(row, rowContext);
    });
}

// ---- The load start table ----

void GameManager::OnLoadStart() {
    // The gate's stored action runs once per success; a second success starts nothing.
    if (_loadStarted) return;
    _loadStarted = true;
    Publish(FanOutOrder::kLoadStart);
}

void GameManager::ReadCoreGameLevel() {
    if (auto* core = Required<Persistence::CoreGamePlayDataManager>(kCoreGamePlayDataManagerGetCoreGameLevelNo))
        _currentCoreGameLevel = core->GetCoreGameLevelNo();
}

void GameManager::StartAreaChain() {
    // A scene without a part of the areas (a test scene) goes on without it, or the bar never
    // fills.
    Action afterSprites = Engine::BindTo(this, [this] {
        TraceCall(kAreaManagerInitData);
        auto done = Engine::BindTo(this, [this] { SetLoadingBar(kStepAreaData); });
        if (auto* areas = Required<IAreaManager>(kAreaManagerInitData))
            areas->InitData(done);
        else
            done();
    });
    Action afterStates = Engine::BindTo(this, [this, afterSprites] {
        TraceCall(kAreaSpriteHandlerInit);
        if (auto* sprites = Required<IAreaSpriteHandler>(kAreaSpriteHandlerInit))
            sprites->Init(afterSprites);
        else
            afterSprites();
    });
    if (auto* states = Required<IAreaAssetStateHandler>(kAreaAssetStateHandlerInit))
        states->Init(afterStates);
    else
        afterStates();
}

// ---- The remote services ready table ----

void GameManager::OnRemoteServicesInitComplete() {
    if (_remoteServicesReady) {
        Engine::Log::Warning("[GameManager] The remote services reported ready again; ignored");
        return;
    }
    _remoteServicesReady = true;

    SetLoadingBar(kStepRemoteServices);
    Publish(FanOutOrder::kRemoteServicesReady);
}

GameManager::Action GameManager::CountStep(const char* step) {
    return Engine::BindTo(this, [this, step] { SetLoadingBar(step); });
}

void GameManager::StartPurchaseChain() {
    auto afterStore = Engine::BindTo(this, [this] {
        SetLoadingBar(kStepIap);
        TraceCall(kRemoveAdIapHandlerInit);
        auto afterRemoveAds = Engine::BindTo(this, [this] {
            // A trace of the chain's progress, not a failure: the log file keeps it.
            Engine::Log::Info(std::string(kRemoveAdIapHandlerInit));
            TraceCall(kGameAdManagerInit);
            // A scene without adverts (a test scene) goes on, or the bar never fills.
            if (auto* ads = Required<IGameAdManager>(kGameAdManagerInit))
                ads->Init(CountStep(kStepAds));
            else
                SetLoadingBar(kStepAds);
        });
        // Before the adverts, which read whether their removal was bought.
        if (auto* removal = Required<IRemoveAdIapHandler>(kRemoveAdIapHandlerInit))
            removal->Init(afterRemoveAds);
        else
            afterRemoveAds();
    });
    // A scene without the store (a test scene) goes on, or the bar never fills.
    if (auto* store = Required<IGameIAPHandler>(kGameIAPHandlerInit))
        store->Init(afterStore);
    else
        afterStore();
}

// ---- The manager initialisation table ----

void GameManager::InitManagers() {
    if (_managersInitStarted) {
        Engine::Log::Warning("[GameManager] InitManagers runs once per start; a second call is ignored");
        return;
    }
    _managersInitStarted = true;
    Publish(FanOutOrder::kManagerInitialisation);
}

void GameManager::StartSignInChain() {
    // A scene without sign-in (a test scene) still counts the step, or the bar never fills.
    auto* login = Required<ILoginManager>(kLoginManagerInit);
    if (!login) {
        SetLoadingBar(kStepCloudSync);
        return;
    }
    login->Init(Engine::BindTo(this, [this] {
        TraceCall(kCloudSyncManagerInit);
        auto* cloudSync = Required<ICloudSyncManager>(kCloudSyncManagerInit);
        if (!cloudSync) {
            SetLoadingBar(kStepCloudSync);
            return;
        }
        cloudSync->Init(CountStep(kStepCloudSync));
    }));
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
    Engine::Log::Info("SetLoadingBar " + stepName + " " + std::to_string(asyncInitCompleteCount()) + " / " +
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

    Publish(FanOutOrder::kLoadComplete);
    _isLoadComplete = true;
    Publish(FanOutOrder::kLoadCompleteFeatures, FanOutContext{_currentCoreGameLevel});
    EnterFirstScreen();
    _isAllManagersInitialized = true;
    Publish(FanOutOrder::kLoadCompleteStore);
}

void GameManager::EnterFirstScreen() {
    TraceCall(kTutorialManagerIsTutorialCompleted);
    // Without the tutorial system there is nothing to teach: the player starts on the map.
    auto* tutorials = Required<ITutorialManager>(kTutorialManagerIsTutorialCompleted);
    if (!tutorials || tutorials->IsTutorialCompleted(TutorialType::FTUE)) {
        StartMetaGamePlay(Guarded(&GameManager::OnMetaLoaded), nullptr);
        return;
    }
    TraceCall(kSoundHandlerPlayCoreBackgroundMusic);
    if (auto* sound = Required<UI::SoundHandler>(kSoundHandlerPlayCoreBackgroundMusic)) sound->PlayCoreBackgroundMusic();
    StartMergeGamePlay(nullptr);
    TraceCall(kAutoPopupHandlerAllowAutoOpen);
    Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(true);
}

// ---- The map screen loaded table ----

void GameManager::OnMetaLoaded() { Publish(FanOutOrder::kMapScreenLoaded); }

}  // namespace Orvyn::CoreGame
