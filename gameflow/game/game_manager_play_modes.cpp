#include <utility>

#include "engine/scene/game_object.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/game/game_manager.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

bool GameManager::IsInMineBoardGameplay() const {
    return const_cast<GameManager*>(this)->Neighbour<IMineBoardEventManager>().IsGameplayEnabled();
}

void GameManager::SetAreaEditModeActive(bool active) {
    // The edit mode's scene object goes with its collider; a placeholder has no object.
    if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(&Neighbour<IAreaEditMode>()))
        behaviour->gameObject()->SetActive(active);
}

// ---- Entering the merge board ----

void GameManager::StartMergeGamePlay(Action onBoardReady) {
    _currentGamePlay = CORE_GAMEPLAY_ID;
    TraceCall("HomeView.HideView");
    Neighbour<IHomeView>().HideView();
    TraceCall("TransitionView.ShowView");
    Engine::Ref<GameManager> self(this);
    Neighbour<ITransitionView>().ShowView([self, onBoardReady = std::move(onBoardReady)]() mutable {
        if (GameManager* manager = self.get()) manager->OnCurtainShownForMergeBoard(std::move(onBoardReady));
    });
}

void GameManager::OnCurtainShownForMergeBoard(Action onBoardReady) {
    TraceCall("AreaEditMode.DisableAreaCollider");
    SetAreaEditModeActive(false);
    Neighbour<IAreaEditMode>().DisableAreaCollider();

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
    SetCurrentOpenBoard(clone);

    CoreGamePlayManager* root = FindObjectFromLibrary<CoreGamePlayManager>();
    if (!root) root = clone;
    Engine::Ref<GameManager> self(this);
    TraceCall("CoreGamePlayManager.Init");
    root->Init([self, onBoardReady = std::move(onBoardReady)]() mutable {
        GameManager* manager = self.get();
        if (!manager) return;
        manager->TraceCall("TransitionView.HideView");
        manager->Neighbour<ITransitionView>().HideView([self, onBoardReady = std::move(onBoardReady)] {
            GameManager* manager = self.get();
            if (!manager) return;
            manager->TraceCall("TutorialManager.ActiveTutorial");
            if (auto* tutorials = manager->Required<ITutorialManager>("TutorialManager.ActiveTutorial"))
                tutorials->ActiveTutorial(TutorialType::FTUE);
            if (onBoardReady) onBoardReady();
        });
    });
    TraceCall("TessaraSdkAnalyticsHandler.OnPuzzleScreenView");
    Neighbour<ITessaraSdkAnalyticsHandler>().OnPuzzleScreenView();
}

// ---- Entering the map screen ----

void GameManager::StartMetaGamePlay(Action behindCurtain, Action afterCurtain) {
    TraceCall("AutoPopupHandler.SetCanShowAutoOpenPopup false");
    Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(false);
    TraceCall("TessaraSdkAnalyticsHandler.OnHomeScreenView");
    Neighbour<ITessaraSdkAnalyticsHandler>().OnHomeScreenView();

    if (IsInMeta()) {
        LoadMetaGamePlay();
        if (behindCurtain) behindCurtain();
        if (afterCurtain) afterCurtain();
        return;
    }
    _currentGamePlay = META_GAMEPLAY_ID;
    TraceCall("TransitionView.ShowView");
    Engine::Ref<GameManager> self(this);
    Neighbour<ITransitionView>().ShowView(
        [self, behindCurtain = std::move(behindCurtain), afterCurtain = std::move(afterCurtain)]() mutable {
            if (!self) return;
            if (behindCurtain) behindCurtain();
            GameManager* manager = self.get();
            if (!manager) return;
            manager->TraceCall("TransitionView.HideView");
            manager->Neighbour<ITransitionView>().HideView(std::move(afterCurtain));
            manager->LoadMetaGamePlay();
        });
}

void GameManager::GotoMetaGameplay(Action afterCurtain) {
    StartMetaGamePlay(Guarded(&GameManager::DestroyCurrentBoard), std::move(afterCurtain));
}

void GameManager::LoadMetaGamePlay() {
    TraceCall("AutoPopupHandler.RemoveMissingRef");
    Neighbour<IAutoPopupHandler>().RemoveMissingRef();
    TraceCall("SoundHandler.PlayMetaMusic");
    if (auto* sound = Required<UI::SoundHandler>("SoundHandler.PlayMetaMusic")) sound->PlayMetaMusic();
    TraceCall("AreaEditMode.EnableAreaCollider");
    SetAreaEditModeActive(true);
    Neighbour<IAreaEditMode>().EnableAreaCollider();
    TraceCall("HomeView.Init");
    Neighbour<IHomeView>().Init();
    ITopView& topView = Neighbour<ITopView>();
    TraceCall("TopView.SetTopBarButtons");
    topView.SetTopBarButtons(true, true, true, true, true);
    TraceCall("TopView.SetTopBarPlusButtons");
    topView.SetTopBarPlusButtons(true, true, true, true);
    TraceCall("TopView.ResetCanvasLayer");
    topView.ResetCanvasLayer();
    TraceCall("AdPassManager.OnMetaGameplayStart");
    Neighbour<IAdPassManager>().OnMetaGameplayStart();
    TraceCall("MergeManiaEventHandler.WaitAndAddProgress");
    Neighbour<IMergeManiaEventHandler>().WaitAndAddProgress(true, nullptr);
    TraceCall("AutoPopupHandler.SetCanShowAutoOpenPopup true");
    Neighbour<IAutoPopupHandler>().SetCanShowAutoOpenPopup(true);
    TraceCall("FoodTruckEventHandler.CheckForAnnounceEvent");
    Neighbour<IFoodTruckEventHandler>().CheckForAnnounceEvent();
    TraceCall("IAPOfferManager.OnMetaGameplayStart");
    Neighbour<IIAPOfferManager>().OnMetaGameplayStart();
}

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

GameManager::LevelListenerToken GameManager::RegisterCoreGameLevelCompleteAction(LevelAction action,
                                                                                 Engine::SignalKey key) {
    return _onCoreGameLevelChangeAction.Add(std::move(action), key);
}

bool GameManager::DeRegisterCoreGameLevelCompleteAction(Engine::SignalKey key) {
    return _onCoreGameLevelChangeAction.RemoveFirst(key);
}

bool GameManager::DeRegisterCoreGameLevelCompleteAction(LevelListenerToken token) {
    return _onCoreGameLevelChangeAction.Remove(token);
}

void GameManager::UpdateCurrentCoreGameLevel(std::int32_t level) {
    _currentCoreGameLevel = level;
    TraceCall("LevelListeners");
    _onCoreGameLevelChangeAction.Invoke(level);
    TraceCall("RateUsPopupManager.UpdateCompleteLevel");
    if (auto* rateUs = Required<IRateUsPopupManager>("RateUsPopupManager.UpdateCompleteLevel")) rateUs->UpdateCompleteLevel();
}

void GameManager::OnCoreGameLevelChange(std::int32_t level) {
    UpdateCurrentCoreGameLevel(level);
    TraceCall("GameAdManager.OnLevelChange");
    Neighbour<IGameAdManager>().OnLevelChange();
    TraceCall("GameContentHandler.OnLevelComplete");
    Neighbour<IGameContentHandler>().OnLevelComplete(level);
    TraceCall("MergeManiaEventHandler.OnLevelChange");
    Neighbour<IMergeManiaEventHandler>().OnLevelChange(level);
    TraceCall("FoodTruckEventHandler.OnLevelChange");
    Neighbour<IFoodTruckEventHandler>().OnLevelChange(level);
    TraceCall("DogRescueEventHandler.OnLevelChange");
    Neighbour<IDogRescueEventHandler>().OnLevelChange(level);
    TraceCall("DailyRewardManager.OnLevelChange");
    Neighbour<IDailyRewardManager>().OnLevelChange(level);
    TraceCall("BonusBankHandler.OnLevelChange");
    Neighbour<IBonusBankHandler>().OnLevelChange(level);
    TraceCall("TreasureHuntHandler.Init");
    Neighbour<ITreasureHuntHandler>().Init(level);
    TraceCall("BalloonRiseHandler.OnLevelChange");
    Neighbour<IBalloonRiseHandler>().OnLevelChange(level);
    TraceCall("HotPlateManager.OnLevelChange");
    Neighbour<IHotPlateManager>().OnLevelChange(level);
    TraceCall("MiniGridEventManager.OnLevelChange");
    Neighbour<IMiniGridEventManager>().OnLevelChange(level);
    TraceCall("TileBreakerManager.OnLevelChange");
    Neighbour<ITileBreakerManager>().OnLevelChange(level);
    TraceCall("ItemHandler.OnLevelChange");
    Neighbour<IItemHandler>().OnLevelChange(level);
    TraceCall("StarPassHandler.OnLevelComplete");
    Neighbour<IStarPassHandler>().OnLevelComplete(level);
    TraceCall("PoolPartyManager.OnLevelComplete");
    Neighbour<IPoolPartyManager>().OnLevelComplete(level);
    TraceCall("MSBEventManager.OnCoreLevelChange");
    Neighbour<IMSBEventManager>().OnCoreLevelChange(level);
    TraceCall("MineBoardEventManager.OnCoreLevelChange");
    Neighbour<IMineBoardEventManager>().OnCoreLevelChange(level);
    TraceCall("IAPOfferManager.OnLevelComplete");
    Neighbour<IIAPOfferManager>().OnLevelComplete();
    TraceCall("GameContentSourceParser.ApplyPendingRemovals");
    Neighbour<IGameContentSourceParser>().ApplyPendingRemovals();
}

// ---- Board start and exit ----

void GameManager::OnCoreGamePlayStart() {
    TraceCall("FoodTruckEventHandler.OnCoreGamePlayStart");
    Neighbour<IFoodTruckEventHandler>().OnCoreGamePlayStart();
    TraceCall("DogRescueEventHandler.OnCoreGamePlayStart");
    Neighbour<IDogRescueEventHandler>().OnCoreGamePlayStart();
    TraceCall("BalloonRiseHandler.OnCoreGamePlayStart");
    Neighbour<IBalloonRiseHandler>().OnCoreGamePlayStart();
    TraceCall("MiniGridEventManager.OnCoreGamePlayStart");
    Neighbour<IMiniGridEventManager>().OnCoreGamePlayStart();
    TraceCall("PuzzleMasterManager.OnCoreGamePlayStart");
    Neighbour<IPuzzleMasterManager>().OnCoreGamePlayStart();
    TraceCall("SlotMachineEventManager.OnCoreGamePlayStart");
    Neighbour<ISlotMachineEventManager>().OnCoreGamePlayStart();
    TraceCall("DiceRollEventManager.OnCoreGamePlayStart");
    Neighbour<IDiceRollEventManager>().OnCoreGamePlayStart();
    TraceCall("TileBreakerManager.OnCoreGamePlayStart");
    Neighbour<ITileBreakerManager>().OnCoreGamePlayStart();
    TraceCall("GameContentSourceParser.ApplyPendingRemovals");
    Neighbour<IGameContentSourceParser>().ApplyPendingRemovals();
    TraceCall("AnalyticsDataHandler.OnCoreGamePlayStart");
    Neighbour<IAnalyticsDataHandler>().OnCoreGamePlayStart();
    TraceCall("RaveReviewsHandler.OnCoreGamePlayStart");
    Neighbour<IRaveReviewsHandler>().OnCoreGamePlayStart();
    TraceCall("TsSdkLBManager.OnCoreGamePlayStart");
    Neighbour<ITsSdkLBManager>().OnCoreGamePlayStart();
    TraceCall("MSBEventManager.OnCoreGamePlayStart");
    Neighbour<IMSBEventManager>().OnCoreGamePlayStart();
    TraceCall("MineBoardEventManager.OnCoreGamePlayStart");
    Neighbour<IMineBoardEventManager>().OnCoreGamePlayStart();
}

void GameManager::OnCoreGamePlayExit() {
    TraceCall("BalloonRiseHandler.OnCoreGamePlayExit");
    Neighbour<IBalloonRiseHandler>().OnCoreGamePlayExit();
    TraceCall("MiniGridEventManager.OnCoreGamePlayExit");
    Neighbour<IMiniGridEventManager>().OnCoreGamePlayExit();
    TraceCall("PuzzleMasterManager.OnCoreGamePlayExit");
    Neighbour<IPuzzleMasterManager>().OnCoreGamePlayExit();
    TraceCall("SlotMachineEventManager.OnCoreGamePlayExit");
    Neighbour<ISlotMachineEventManager>().OnCoreGamePlayExit();
    TraceCall("DiceRollEventManager.OnCoreGamePlayExit");
    Neighbour<IDiceRollEventManager>().OnCoreGamePlayExit();
    TraceCall("TileBreakerManager.OnCoreGamePlayExit");
    Neighbour<ITileBreakerManager>().OnCoreGamePlayExit();
    TraceCall("WaveRushHandler.OnCoreGamePlayExit");
    Neighbour<IWaveRushHandler>().OnCoreGamePlayExit();
    TraceCall("AnalyticsDataHandler.OnCoreGamePlayExit");
    Neighbour<IAnalyticsDataHandler>().OnCoreGamePlayExit();
    TraceCall("TsSdkLBManager.OnCoreGamePlayExit");
    Neighbour<ITsSdkLBManager>().OnCoreGamePlayExit();
    TraceCall("MSBEventManager.OnCoreGamePlayExit");
    Neighbour<IMSBEventManager>().OnCoreGamePlayExit();
    TraceCall("MineBoardEventManager.OnCoreGamePlayExit");
    Neighbour<IMineBoardEventManager>().OnCoreGamePlayExit();
}

}  // namespace Orvyn::CoreGame
