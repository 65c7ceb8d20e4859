#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/fan_out/fan_out.h"
#include "contracts/fan_out/fan_out_order.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/neighbour_placeholders.h"
#include "contracts/seams/update_seams.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "gameflow/game/i_board_manager.h"
#include "gameflow/popups/i_popup_game_manager.h"
#include "ui/guards/i_game_manager.h"
#include "ui/reward_popup/i_play_mode_source.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

// The root component of the main scene. From its creation until every feature runs it drives
// the start of the game as one chain of completion callbacks: input and culture, the language
// choice, a fixed pause, the connectivity gate, the player data, the remote services and the
// update gate, every manager's initialisation in a fixed order, and the entry into the map
// screen or the merge board. Eight of the asynchronous steps are counted and drive the
// loading bar; the loading view hands control back through OnLoadComplete when it is full.
//
// It also owns the play modes, the switches between the two screens behind the transition
// curtain, and the game-wide fan-out of level changes and board start and exit.
//
// The manager names no feature of the fan-out: it publishes the phases of FanOutOrder, each
// component runs the step it registered where it woke (Steps()), a subsystem not built yet
// answers through its placeholder's row (NeighbourPlaceholders), and the manager runs only
// its own rows (its chains and its own state) and says which rows nothing answered.
//
// Every manager is found through the component library when it is needed. The managers of
// subsystems that have not landed yet are reached through the interfaces of
// contracts/neighbours/; while none is registered their placeholder answers.
class GameManager : public KestrunFramework::CustomBehaviour,
                    public UI::IGameManager,
                    public Foundation::ICoreGameLevelSource,
                    public IStartUpGameManager,
                    public IPopupGameManager,
                    public UI::IPlayModeSource,
                    public UI::IGameManagerPlayMode,
                    public IGameManagerFlow,
                    public IFanOutHost {
public:
    using Action = std::function<void()>;
    using LevelListenerToken = Engine::Signal<std::int32_t>::Token;

    static constexpr const char* CORE_ID = "Core";
    static constexpr const char* META_GAMEPLAY_ID = "META";
    static constexpr const char* CORE_GAMEPLAY_ID = "CORE_GAMEPLAY";
    static constexpr const char* kCultureName = "en-In";
    // The pause between the language step and the connectivity gate, in scaled seconds.
    static constexpr float kLoadStartDelay = 1.3f;

    // The counted steps that drive the loading bar.
    static constexpr const char* kStepAreaData = "AreaManager.InitData";
    static constexpr const char* kStepRemoteServices = "OnRemoteServicesInitComplete";
    static constexpr const char* kStepMsbBundle = "MSBEventManager.CheckForUpdateAndLoadThemeBundle";
    static constexpr const char* kStepMineBoardBundle = "MineBoardEventManager.CheckForUpdateAndLoadThemeBundle";
    static constexpr const char* kStepOffers = "IAPOfferManager.ValidateAndLoadOffers";
    static constexpr const char* kStepIap = "OnIAPInitComplete";
    static constexpr const char* kStepAds = "GameAdManager.Init";
    static constexpr const char* kStepCloudSync = "CloudSyncManager.Init";
    static constexpr std::array<const char*, 8> kCountedSteps = {
        kStepAreaData, kStepRemoteServices, kStepMsbBundle, kStepMineBoardBundle,
        kStepOffers,   kStepIap,            kStepAds,       kStepCloudSync};
    static constexpr std::int32_t asyncInitTotalCount = static_cast<std::int32_t>(kCountedSteps.size());

    // ---- Set by the scene builder ----
    // The template of the merge-board root and the parent it is cloned under.
    Engine::Prefab _normalCoreGamePlayManager;
    Engine::Ref<Engine::Transform> _boardManagerParentTransform;
    // The loading view of the loading scene, which is outside this scene's library. While it
    // gives none, the start finishes as soon as the eighth step is counted.
    std::function<ILoadingView*()> loadingViewSource;
    // Diagnostics: told the name of each call of the start-up and fan-out tables as it is
    // made ("Class.Operation").
    std::function<void(std::string_view)> callTrace;

    GameManager();
    ~GameManager() override;

    // The start (step 1): runs when the component is created.
    void Awake() override;

    // ---- Start-up ----
    bool IsAllManagersInitialized() const { return _isAllManagersInitialized; }
    bool IsLoadComplete() const override { return _isLoadComplete; }
    std::int32_t CurrentCoreGameLevel() const override { return _currentCoreGameLevel; }
    // The distinct counted steps so far.
    std::int32_t asyncInitCompleteCount() const { return static_cast<std::int32_t>(_countedSteps.size()); }
    const std::vector<std::string>& CountedSteps() const { return _countedSteps; }

    // The second half of the manager initialisation; the update gate calls it. Runs once.
    void InitManagers() override;
    // The loading view's completion action. Runs once, and only once all eight steps counted.
    void OnLoadComplete();
    // The initialisations behind the curtain of the first entry to the map screen.
    void OnMetaLoaded();
    // Counts one of the eight steps. A step counts once however often its callback arrives,
    // and a name that is not one of the eight counts nothing.
    void SetLoadingBar(const std::string& stepName);
    // Invokes the action (when not empty) after that many seconds of scaled game time.
    void WaitAndCallAction(Action action, float seconds);

    // ---- Play modes ----
    std::string CurrentGamePlay() const override { return _currentGamePlay; }
    void SetCurrentGameplay(std::string gamePlay) { _currentGamePlay = std::move(gamePlay); }
    bool IsInCoreGame() const override { return _currentGamePlay == CORE_GAMEPLAY_ID; }
    bool IsInMeta() const override { return _currentGamePlay == META_GAMEPLAY_ID; }
    // Neither of the two (so also while the mode is still empty during the start).
    bool IsGameplayIsEvent() const { return !IsInCoreGame() && !IsInMeta(); }
    // A look-up of the dig board's manager; it changes nothing.
    bool IsInMineBoardGameplay() const override;

    // The merge board, behind the curtain; the action (or none) runs once the curtain has gone.
    void StartMergeGamePlay(Action onBoardReady) override;
    void StartMergeGamePlay() { StartMergeGamePlay(nullptr); }
    // The map screen; either action may be none.
    void StartMetaGamePlay(Action behindCurtain, Action afterCurtain);
    // Leaves the merge board for the map screen, destroying the board root behind the curtain.
    void GotoMetaGameplay(Action afterCurtain) override;
    void SetCurrentOpenBoard(IBoardManager* board);
    IBoardManager* CurrentOpenBoard() const { return _currentOpenBoard.get(); }
    // Ends the open board's visit; logged and skipped when none is open.
    void DestroyCurrentBoard();
    Engine::Transform* BoardParent() const { return _boardManagerParentTransform.get(); }

    // ---- Fan-out (the merge board root calls these) ----
    void OnCoreGameLevelChange(std::int32_t level);
    // The level, the level listeners, the rate-us count.
    void UpdateCurrentCoreGameLevel(std::int32_t level);
    void OnCoreGamePlayStart();
    void OnCoreGamePlayExit();

    // Level listeners, called in registration order at every level change (duplicates are
    // called twice) while their owners live. Removing by key removes the first listener
    // added with that key.
    LevelListenerToken RegisterCoreGameLevelCompleteAction(const Engine::Object* owner, LevelAction action,
                                                           Engine::SignalKey key = {});
    bool DeRegisterCoreGameLevelCompleteAction(Engine::SignalKey key);
    bool DeRegisterCoreGameLevelCompleteAction(LevelListenerToken token);

    // ---- The fan-out ----
    FanOut& Steps() override { return _fanOut; }

    // ---- Neighbours ----
    // The registered implementation of a neighbour interface, else its placeholder.
    template <class Interface>
    Interface& Neighbour() {
        if (Interface* found = FindOne<Interface>()) return *found;
        return _neighbours->Placeholder<Interface>();
    }
    // The remote-configuration manager the update gate hands the values out through.
    IRemoteConfigManager* RemoteConfigManager() override { return FindOne<IRemoteConfigManager>(); }
    ILoadingView& LoadingView();

    // Tells callTrace of a call of the tables.
    void TraceCall(std::string_view call) const {
        if (callTrace) callTrace(call);
    }
    // A component that must be in the scene; nullptr (logged) when it is not.
    template <class T>
    T* Required(std::string_view call) {
        T* found = FindOne<T>();
        if (!found) Engine::Log::Warning("[GameManager] " + std::string(call) + ": nothing in the scene answers it; skipped");
        return found;
    }

private:
    void InitArabicCalendarCrashFix();
    void InitGame();
    void OnTrackingConsentDone();
    void OnLanguageSelectionDone();
    void OnPrivacyPolicyAccept();
    void OnLoadDelayDone();
    void OnLoadStart();
    // Runs one phase of the fan-out order with the manager's fallbacks.
    void Publish(FanOutOrder::Phase phase, const FanOutContext& context = {});
    // What a row nobody registered does (game_manager_fallbacks.cpp).
    void RunFallback(std::string_view row, const FanOutContext& context);
    void ReadCoreGameLevel();
    // A completion that counts the step on this manager while it lives.
    Action CountStep(const char* step);
    void StartAreaChain();
    void OnRemoteServicesInitComplete();
    void StartPurchaseChain();
    void StartSignInChain();
    void EnterFirstScreen();
    void LoadMetaGamePlay();
    void OnCurtainShownForMergeBoard(Action onBoardReady);
    void SetAreaEditModeActive(bool active);

    Engine::Routine WaitAndCall(Action action, float seconds);
    // A callback that runs on this manager only while it lives.
    Action Guarded(void (GameManager::*step)());

    // Before the placeholders, which register their rows in it.
    FanOut _fanOut;
    std::unique_ptr<NeighbourPlaceholders> _neighbours;
    bool _isAllManagersInitialized = false;
    bool _isLoadComplete = false;
    bool _loadStarted = false;
    bool _remoteServicesReady = false;
    bool _managersInitStarted = false;
    bool _loadCompleteStarted = false;
    std::int32_t _currentCoreGameLevel = 1;
    std::vector<std::string> _countedSteps;

    std::string _currentGamePlay;
    Engine::Ref<IBoardManager> _currentOpenBoard;
    Engine::Signal<std::int32_t> _onCoreGameLevelChangeAction;
};

}  // namespace Orvyn::CoreGame
