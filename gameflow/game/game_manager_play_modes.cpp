/*
 * Switches the game between the merge board and the map, and passes level and board events on as
 * published fan-out rows. Both switches set _currentGamePlay, ask the transition view to cover the
 * screen and do the heavy work in its callback, so boards are made and removed out of sight. The
 * board made on the way in is kept in _currentOpenBoard, which the way back uses to end it.
 * Callbacks go through BindTo or Guarded because the manager may be gone by the time a transition
 * reports back.
 */
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/game/game_manager.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

using namespace FanOutOrder;

bool GameManager::IsInMineBoardGameplay() const {
    // Neighbour is called on a non-const manager, so this const query casts its own constness
    // away.
    return const_cast<GameManager*>(this)->Neighbour<IMineBoardEventManager>().IsGameplayEnabled();
}

void GameManager::SetAreaEditModeActive(bool active) {
    // The edit mode's scene object goes with its collider; a placeholder has no object.
    if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(FindOne<IAreaEditMode>()))
        behaviour->gameObject()->SetActive(active);
    // The map's decor goes with it: the board is drawn in the same world.
    if (auto* areas = FindOne<IAreaManager>()) areas->SetAreasShown(active);
}

// ---- Entering the merge board ----

void GameManager::StartMergeGamePlay(Action onBoardReady) {
    // The mode changes before the curtain has closed, so whatever reads _currentGamePlay during
    // the transition already sees the board's id.
    _currentGamePlay = CORE_GAMEPLAY_ID;
    TraceCall(kHomeViewHideView);
    Neighbour<IHomeView>().HideView();
    TraceCall(kTransitionViewShowView);
    // The callback moves onBoardReady onward, hence mutable; it is good for one run, as a second
    // would pass on a moved-from action.
    Neighbour<ITransitionView>().ShowView(Engine::BindTo(this, [this, onBoardReady = std::move(onBoardReady)]() mutable {
        OnCurtainShownForMergeBoard(std::move(onBoardReady));
    }));
}

// Runs once the curtain covers the screen: it puts the map away, clones the board template,
// initialises the board and lifts the curtain. Without a template or a clone it logs an error and
// returns, and onBoardReady is not called.
void GameManager::OnCurtainShownForMergeBoard(Action onBoardReady) {
    TraceCall(kAreaEditModeDisableAreaCollider);
    SetAreaEditModeActive(false);
    if (auto* editMode = FindOne<IAreaEditMode>()) editMode->DisableAreaCollider();

    if (!_normalCoreGamePlayManager) {
        Engine::Log::Error("[GameManager] There is no merge board template; the merge board cannot open");
        return;
    }
    CoreGamePlayManager* clone =
        Instantiate<CoreGamePlayManager>(_normalCoreGamePlayManager, _boardManagerParentTransform.get());
    if (!clone) {
        Engine::Log::Error("[GameManager] The merge board template has no board root; the merge board cannot open");
        return;
    }
    // Recorded before Init, so DestroyCurrentBoard can already find the board while it is still
    // initialising.
    SetCurrentOpenBoard(clone);

    // Init goes to the manager the lookup finds; the fresh clone is used directly only when the
    // lookup finds none.
    CoreGamePlayManager* root = FindOne<CoreGamePlayManager>();
    if (!root) root = clone;
    TraceCall(kCoreGamePlayManagerInit);
    // Three steps nest here: Init finishes, then the curtain lifts, then the tutorial starts and
    // onBoardReady runs. The tutorial therefore starts on a visible board.
    root->Init(Engine::BindTo(this, [this, onBoardReady = std::move(onBoardReady)]() mutable {
        TraceCall(kTransitionViewHideView);
        Neighbour<ITransitionView>().HideView(Engine::BindTo(this, [this, onBoardReady = std::move(onBoardReady)] {
            TraceCall(kTutorialManagerActiveTutorial);
            if (auto* tutorials = Required<ITutorialManager>(kTutorialManagerActiveTutorial))
                tutorials->ActiveTutorial(TutorialType::FTUE);
            if (onBoardReady) onBoardReady();
        }));
    }));
    // Sent as soon as Init returns; it does not wait for Init's callback or for the curtain to
    // lift.
    TraceCall(kTessaraSdkAnalyticsHandlerOnPuzzleScreenView);
    if (auto* sdk = Required<ITessaraSdkAnalyticsHandler>(kTessaraSdkAnalyticsHandlerOnPuzzleScreenView)) sdk->OnPuzzleScreenView();
}

// ---- Entering the map screen ----

void GameManager::StartMetaGamePlay(Action behindCurtain, Action afterCurtain) {
    // Published ahead of the mode check, so these rows run even when the map is already the
    // current mode.
    Publish(FanOutOrder::kMetaGameplayStart);

    // Already on the map, no curtain is shown: the load rows run first, then both actions at once,
    // in order. On the way from the board, behindCurtain runs before the load rows instead.
    if (IsInMeta()) {
        LoadMetaGamePlay();
        if (behindCurtain) behindCurtain();
        if (afterCurtain) afterCurtain();
        return;
    }
    _currentGamePlay = META_GAMEPLAY_ID;
    TraceCall(kTransitionViewShowView);
    Neighbour<ITransitionView>().ShowView(Engine::BindTo(
        this, [this, behindCurtain = std::move(behindCurtain), afterCurtain = std::move(afterCurtain)]() mutable {
            // The work behind the curtain may end this manager's scene; the curtain lifts only while it lives.
            auto lift = Engine::BindTo(this, [this, &afterCurtain] {
                TraceCall(kTransitionViewHideView);
                Neighbour<ITransitionView>().HideView(std::move(afterCurtain));
                LoadMetaGamePlay();
            });
            // lift holds afterCurtain by reference, which works because it is called here, before
            // the enclosing lambda returns. Storing lift for later would leave that reference
            // dangling.
            if (behindCurtain) behindCurtain();
            lift();
        }));
}

// The board is destroyed as the behind-curtain step, so the player does not see it vanish. If the
// map is already the mode, the step runs immediately and logs an error when no board is open.
void GameManager::GotoMetaGameplay(Action afterCurtain) {
    StartMetaGamePlay(Guarded(&GameManager::DestroyCurrentBoard), std::move(afterCurtain));
}

void GameManager::LoadMetaGamePlay() { Publish(FanOutOrder::kMapScreenLoad); }

// ---- The open board ----

void GameManager::SetCurrentOpenBoard(IBoardManager* board) { _currentOpenBoard = board; }

void GameManager::DestroyCurrentBoard() {
    IBoardManager* board = _currentOpenBoard.get();
    if (!board) {
        Engine::Log::Error("[GameManager] DestroyCurrentBoard: no board is open");
        return;
    }
    board->SelfDestroy();
}

// ---- Level change ----

GameManager::LevelListenerToken GameManager::RegisterCoreGameLevelCompleteAction(const Engine::Object* owner,
                                                                                 LevelAction action,
                                                                                 Engine::SignalKey key) {
    // Listeners join the level change signal, whatever the method's name says. RunFallback invokes
    // that signal with the context's level for the kLevelListeners row.
    return _onCoreGameLevelChangeAction.Add(owner, std::move(action), key);
}

bool GameManager::DeRegisterCoreGameLevelCompleteAction(Engine::SignalKey key) {
    return _onCoreGameLevelChangeAction.RemoveFirst(key);
}

bool GameManager::DeRegisterCoreGameLevelCompleteAction(LevelListenerToken token) {
    return _onCoreGameLevelChangeAction.Remove(token);
}

// The level is stored before publishing, so a row that reads it back from the manager gets the new
// number.
void GameManager::UpdateCurrentCoreGameLevel(std::int32_t level) {
    _currentCoreGameLevel = level;
    Publish(FanOutOrder::kCoreLevelUpdate, FanOutContext{level});
}

// For level 12, the field becomes 12, the kCoreLevelUpdate rows run with 12, and then the
// kCoreLevelChange rows run with 12.
void GameManager::OnCoreGameLevelChange(std::int32_t level) {
    UpdateCurrentCoreGameLevel(level);
    Publish(FanOutOrder::kCoreLevelChange, FanOutContext{level});
}

// ---- Board start and exit ----

void GameManager::OnCoreGamePlayStart() { Publish(FanOutOrder::kCoreGameplayStart); }

void GameManager::OnCoreGamePlayExit() { Publish(FanOutOrder::kCoreGameplayExit); }

}  // namespace Orvyn::CoreGame
