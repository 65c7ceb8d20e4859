/*
 * Builds one visit to the merge board as a chain of callbacks and takes it down again. Init
 * readies the scene and, after a short wait, leads to FitCamera and from there to BuildBoard,
 * which initialises the board's parts in a fixed order, reports the start, runs the caller's
 * action and queues the entry popups. The caller's action is moved along from step to step. The
 * game manager is looked up afresh at each stage, since time passes between them. SelfDestroy
 * removes the level callback, reports the exit and destroys the root.
 */
#include "gameflow/game/core_game_play_manager.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "foundation/animation/animation_handler.h"
#include "gameflow/game/game_manager.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/levels/xp_data_handler.h"
#include "ui/reward_fx/i_camera_ref_holder.h"

namespace Orvyn::CoreGame {

namespace {

// The key under which a board root's level callback is registered with the level manager.
Engine::SignalKey LevelCallbackKey(const CoreGamePlayManager* board) { return {board, 1}; }

}  // namespace

GameManager* CoreGamePlayManager::Manager() const { return FindOne<GameManager>(); }

void CoreGamePlayManager::Trace(const char* call) const {
    if (GameManager* manager = Manager()) manager->TraceCall(call);
}

Engine::Camera* CoreGamePlayManager::GamePlayCamera() const {
    UI::ICameraRefHolder* holder = FindOne<UI::ICameraRefHolder>();
    return holder ? holder->gameplayCamera() : nullptr;
}

// Without a game manager the build stops here and onBoardReady is not called, so a caller must not
// count on it running.
void CoreGamePlayManager::Init(Action onBoardReady) {
    GameManager* manager = Manager();
    if (!manager) {
        Engine::Log::Error("[CoreGamePlayManager] There is no game manager in the scene; the board is not built");
        return;
    }
    // Traced before the lookup, so the call shows up even when no component answers; Required then
    // logs a warning and returns null, and the step is skipped.
    Trace("TessaraSdkAnalyticsHandler.OnEnterInCoreGame");
    if (auto* sdk = manager->Required<ITessaraSdkAnalyticsHandler>("TessaraSdkAnalyticsHandler.OnEnterInCoreGame"))
        sdk->OnEnterInCoreGame();
    gameObject()->SetActive(true);
    ClearCoreGameNotificationData();
    SetCameraInCanvas();

    // The lambda gives onBoardReady away by move, hence mutable, and is good for one call only: a
    // second one would pass on a moved-from action.
    Action fit = Engine::BindTo(
        this, [this, onBoardReady = std::move(onBoardReady)]() mutable { FitCamera(std::move(onBoardReady)); });
    if (auto* waits = FindOne<Foundation::AnimationHandler>())
        waits->WaitAndCall(kCameraFitDelay, std::move(fit));
    else
        StartCoroutine(WaitThen(kCameraFitDelay, std::move(fit)));
}

// Taken by value: the coroutine keeps its own action over the wait, when the caller's variable is
// already gone.
Engine::Routine CoreGamePlayManager::WaitThen(float seconds, Action action) {
    co_await Engine::WaitForSeconds(static_cast<double>(seconds));
    if (action) action();
}

void CoreGamePlayManager::ClearCoreGameNotificationData() {
    GameManager* manager = Manager();
    if (!manager) return;
    Trace("SourceCoolDownNotification.ClearPrefsData");
    if (auto* coolDowns = manager->Required<ISourceCoolDownNotification>("SourceCoolDownNotification.ClearPrefsData"))
        coolDowns->ClearPrefsData();
    Trace("OrderCompleteNotification.ClearPrefsData");
    if (auto* orders = manager->Required<IOrderCompleteNotification>("OrderCompleteNotification.ClearPrefsData"))
        orders->ClearPrefsData();
}

void CoreGamePlayManager::SetCameraInCanvas() {
    Engine::Camera* camera = GamePlayCamera();
    for (const auto& canvas : _canvas)
        if (canvas) canvas->SetWorldCamera(camera);
}

void CoreGamePlayManager::FitCamera(Action onBoardReady) {
    GameManager* manager = Manager();
    if (!manager) return;
    Trace("CoreGameCameraHelper.SetSize");
    Action build = Engine::BindTo(
        this, [this, onBoardReady = std::move(onBoardReady)]() mutable { BuildBoard(std::move(onBoardReady)); });
    // Without the fit the board is still built, where the camera happens to look.
    if (auto* fit = Require<ICoreGameCameraHelper>())
        fit->SetSize(std::move(build));
    else
        build();
}

// The saved cells are loaded before the board's Init, and OnServableItemUpdate comes after the
// Inits, with the order handler looked up a second time. A part that is not found is passed over
// and the rest still run.
void CoreGamePlayManager::BuildBoard(Action onBoardReady) {
    GameManager* manager = Manager();
    if (!manager) return;
    // The board-ready action may end this manager's scene; the entry popups are queued only while it lives.
    auto queueEntryPopups = Engine::BindTo(this, &CoreGamePlayManager::QueueEntryPopups);
    auto placeOrderStrip = Engine::BindTo(this, [this] {
        Trace("GameOrderView.SetOrderViewPos");
        if (auto* strip = FindOne<IGameOrderView>()) strip->SetOrderViewPos();
    });
    // Unscaled: the strip must land on time whatever the game's time scale.
    Engine::Tweens::DelayedCall(kOrderStripDelay, std::move(placeOrderStrip), true);
    Trace("GameplayView.ShowPopup");
    manager->Neighbour<IGameplayView>().ShowPopup();
    Trace("CoreLevelManager.RegisterOnLevelChangeAction");
    // The callback runs on the game manager, but its key is made from this board root, so
    // SelfDestroy can rebuild the key and remove this entry.
    if (auto* levels = manager->Required<ICoreLevelManager>("CoreLevelManager.RegisterOnLevelChangeAction"))
        levels->RegisterOnLevelChangeAction(this, Engine::BindTo(manager, &GameManager::OnCoreGameLevelChange),
                                            LevelCallbackKey(this));
    Trace("BoardDataHandler.LoadData");
    if (auto* cells = manager->Required<Persistence::BoardDataHandler>("BoardDataHandler.LoadData")) cells->LoadData();
    Trace("BoardManager.Init");
    if (auto* board = Require<IMainBoardManager>()) board->Init();
    Trace("ItemsFactory.Init");
    if (auto* factory = Require<IItemsFactory>()) factory->Init();
    Trace("GameOrderHandler.Init");
    if (auto* orders = Require<IGameOrderHandler>()) orders->Init();
    Trace("GameStorageHandler.Init");
    if (auto* storage = Require<IGameStorageHandler>()) storage->Init();
    Trace("ItemMergeHintManager.Init");
    if (auto* hints = Require<IItemMergeHintManager>()) hints->Init();
    Trace("BoardItemMover.Init");
    if (auto* mover = Require<IBoardItemMover>()) mover->Init();
    Trace("CharacterGiftView.Init");
    if (auto* gifts = Require<ICharacterGiftView>()) gifts->Init();
    Trace("GameOrderHandler.OnServableItemUpdate");
    if (auto* orders = Require<IGameOrderHandler>()) orders->OnServableItemUpdate();
    // The start is reported before the caller's action, which may already end the visit; the exit
    // would otherwise be reported first.
    manager->OnCoreGamePlayStart();
    if (onBoardReady) onBoardReady();
    queueEntryPopups();
}

void CoreGamePlayManager::QueueEntryPopups() {
    // A finished level waiting to be claimed comes first; nothing else is queued over it.
    if (ILevelCompleteView* levelComplete = FindOne<ILevelCompleteView>()) {
        // Cast across to Behaviour to reach the game object. A view that is inactive, or is no
        // Behaviour, does not hold the other popups back.
        auto* view = dynamic_cast<Engine::Behaviour*>(levelComplete);
        if (view && view->gameObject()->activeInHierarchy()) return;
    }
    Trace("XpDataHandler.CheckAutoOpenPopup");
    if (GameManager* manager = Manager())
        if (auto* xp = manager->Required<Persistence::XpDataHandler>("XpDataHandler.CheckAutoOpenPopup")) xp->CheckAutoOpenPopup();
    // Found with FindOne, not Required, so its absence logs no warning here, and the call is
    // traced only when it is made.
    if (auto* multiplier = FindOne<ISourceEnergyMultiplierEventHandler>()) {
        Trace("SourceEnergyMultiplierEventHandler.TryAutoOpenIntroView");
        multiplier->TryAutoOpenIntroView();
    }
}

void CoreGamePlayManager::SelfDestroy() {
    if (GameManager* manager = Manager()) {
        Trace("CoreLevelManager.DeRegisterOnLevelChangeAction");
        // The level callback goes before the exit is reported, and the root is destroyed last, so
        // it still exists while the exit steps run. With no game manager, only the destruction is
        // left to do.
        if (auto* levels = FindOne<ICoreLevelManager>()) levels->DeRegisterOnLevelChangeAction(LevelCallbackKey(this));
        // The heads-up bar is part of the screen, not of this root, so it does not go with
        // the root: it is hidden here instead.
        Trace("GameplayView.HidePopup");
        manager->Neighbour<IGameplayView>().HidePopup();
        manager->OnCoreGamePlayExit();
    }
    Destroy(this, true);
}

}  // namespace Orvyn::CoreGame
